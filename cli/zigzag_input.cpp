#include "cli/zigzag_input.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "quotes/price_unit.h"
#include "quotes/quotes_reader.h"

namespace tarnvik::cli {

double ParseReversal(const std::string& text) {
    double percent = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, percent, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !(percent > 0 && percent < 100))
        throw UsageError("--zigzag must be a percentage above 0 and below 100, not '" + text + "'");
    return percent / 100;
}

ZigzagRead ReadZigzagInput(std::vector<std::string> rest) {
    std::string percentText, unitText;
    if (!TakeOption(rest, "--zigzag", percentText)) throw UsageError("missing --zigzag PCT");
    const double fraction = ParseReversal(percentText);
    std::optional<PriceUnit> unit;
    if (TakeOption(rest, "--unit", unitText)) {
        unit = ParsePriceUnit(unitText);
        if (!unit) throw UsageError("--unit must be 0.01 or 0.001, not '" + unitText + "'");
    }
    if (rest.empty()) throw UsageError("missing FILE");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    const std::string& file = rest.front();

    ZigzagRead read;
    QuotesReadResult quotes = ReadQuotesFile(file, unit);
    if (!quotes.ok()) {
        read.failure.exitCode = 1;
        read.failure.message = QuotesFileMessage(file, quotes.error);
        return read;
    }
    read.input.series = std::move(quotes.series);
    read.input.zigzag = FindTurningPoints(read.input.series.bars, fraction);
    return read;
}

std::string BarDateText(const DailyBar& bar) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", bar.date.year, bar.date.month, bar.date.day);
    return text;
}

}  // namespace tarnvik::cli
