/*
 * Parses the shared `--zigzag` reversal and reads the price file that `turns` and `score` both
 * use. ReadZigzagInput takes `--zigzag`, then the bar options, and requires exactly one argument
 * left: the file. It reads the bars and runs FindTurningPoints on them with the reversal as a
 * fraction.
 */
#include "cli/zigzag_input.h"

#include <charconv>
#include <optional>

#include "cli/bar_options.h"
#include "platform/date_format.h"

namespace tarnvik::cli {

double ParseReversal(const std::string& text) {
    double percent = 0;
    const char* end = text.data() + text.size();
    // The fixed format rejects exponents such as "1e1", and `stop != end` rejects a trailing "%".
    // The range test is negated so that NaN fails too. For example, "10" returns 0.1.
    const auto [stop, error] = std::from_chars(text.data(), end, percent, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !(percent > 0 && percent < 100))
        throw UsageError("--zigzag must be a percentage above 0 and below 100, not '" + text + "'");
    return percent / 100;
}

ZigzagRead ReadZigzagInput(std::vector<std::string> rest) {
    std::string percentText;
    // `--zigzag` is required. Once it and the bar options are taken, only FILE may remain.
    if (!TakeOption(rest, "--zigzag", percentText)) throw UsageError("missing --zigzag PCT");
    const double fraction = ParseReversal(percentText);
    const BarOptions options = TakeBarOptions(rest);
    if (rest.empty()) throw UsageError("missing FILE");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    const std::string& file = rest.front();

    ZigzagRead read;
    BarsRead bars = ReadBars(file, options);
    // A read failure is passed back as is, with the input left empty and no zigzag computed.
    if (!bars.ok()) {
        read.failure = std::move(bars.failure);
        return read;
    }
    read.input.series = std::move(bars.shown.series);

    read.input.zigzag = FindTurningPoints(read.input.series.bars, fraction);
    return read;
}

std::string BarDateText(const DailyBar& bar) {
    return IsoDate(bar.date);
}

}  // namespace tarnvik::cli
