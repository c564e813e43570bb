/*
 * Runs the quotes command: it prints the bars of one price file as tab-separated lines within an
 * inclusive date range. The options are taken first, and the range defaults to every date from
 * kMinYear to kMaxYear. ReadBars reads the file with the bar options, and each bar in range goes
 * to the LineSink as it is reached. The skipped-bars note becomes the result's message.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cli/bar_options.h"
#include "cli/commands.h"
#include "platform/date_format.h"
#include "platform/date_value.h"
#include "platform/number_format.h"
#include "quotes/price_unit.h"
#include "quotes/quotes_reader.h"

namespace tarnvik::cli {

const std::string_view kQuotesUsage =
    "tarnvik-cli quotes FILE [--from DATE] [--to DATE] [--period day|week|month] "
    "[--adjust none|forward|back --events EVENTS] [--unit 0.01|0.001]\n"
    "  The daily bars of a price-data file as the chart window reads it (a terminal's .day file,\n"
    "  or CSV, tab-, semicolon- or space-separated text with a Chinese or English header, UTF-8\n"
    "  or GBK), one line per bar in date order: date, open, high, low, close, volume, separated\n"
    "  by tabs. Bad bars are skipped and counted on standard error.\n"
    "  --from, --to  only the bars from / up to this date, both included (a week's or month's\n"
    "                bar is dated by its last day)\n"
    "  --period      day (default), week (ISO weeks, Monday to Sunday) or month\n"
    "  --adjust      none (default), forward (前复权) or back (后复权), from the ex-rights events\n"
    "                of EVENTS: a CSV, tab- or semicolon-separated table with the columns\n"
    "                日期, 派息, 送股, 配股, 配股价 (date, cash, bonus, rights, rights_price), "
    "the\n"
    "                last four per 10 shares, an empty cell 0\n"
    "  --unit        what a day file's whole numbers count, in yuan (default: 0.001 for funds,\n"
    "                Shanghai B shares and bonds by the code in the file name, else 0.01)\n";

namespace {

// Tuples compare year, then month, then day: 2024-02-29 comes before 2024-03-01.
auto DateKey(const CivilDate& date) {
    return std::make_tuple(date.year, date.month, date.day);
}

std::string BarLine(const DailyBar& bar) {
    return IsoDate(bar.date) + "\t" + ShortestDecimal(bar.open) + "\t" + ShortestDecimal(bar.high) +
           "\t" + ShortestDecimal(bar.low) + "\t" + ShortestDecimal(bar.close) + "\t" +
           ShortestDecimal(bar.volume);
}

}  // namespace

CommandResult RunQuotes(Arguments arguments, LineSink& lines) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    std::string fromText, toText;
    const bool hasFrom = TakeOption(rest, "--from", fromText);
    const bool hasTo = TakeOption(rest, "--to", toText);
    const BarOptions barOptions = TakeBarOptions(rest);
    // An omitted bound stays at the widest date, so it filters nothing out.
    CivilDate from{kMinYear, 1, 1}, to{kMaxYear, 12, 31};
    // Only the day part of the parsed argument is used; any time of day is dropped.
    if (hasFrom) from = DecodeDate(ParseDateArgument(fromText).day);
    if (hasTo) to = DecodeDate(ParseDateArgument(toText).day);
    // The range is checked before the file is opened.
    if (DateKey(from) > DateKey(to))
        throw UsageError("--from " + fromText + " is after --to " + toText);
    if (rest.empty()) throw UsageError("missing FILE");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    const std::string& file = rest.front();

    CommandResult result;
    const BarsRead read = ReadBars(file, barOptions);
    // A failed read returns the reader's own result unchanged, with no lines.
    if (!read.ok()) return read.failure;
    // Bars are handed out in the series' order. Both bounds are compared inclusively, and the loop
    // does not stop at the first bar past `to`.
    for (const DailyBar& bar : read.shown.series.bars)
        if (DateKey(bar.date) >= DateKey(from) && DateKey(bar.date) <= DateKey(to))
            lines.Add(BarLine(bar));
    // The note is set whether or not any bar matched the range.
    result.message = SkippedBarsNote(read.shown.series);
    return result;
}

}  // namespace tarnvik::cli
