/*
 * Builds the `turns` command: it lists the confirmed zigzag pivots of a price file. All argument
 * handling and reading is delegated to ReadZigzagInput, because this command has no options of its
 * own. Each pivot holds bar indices, which are looked up in the shown series. Each pivot becomes a
 * line with the pivot bar's date, its turn letter, its price in shortest decimal form and the
 * confirming bar's date.
 */
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/zigzag_input.h"
#include "platform/number_format.h"
#include "quotes/quotes_reader.h"

namespace tarnvik::cli {

const std::string_view kTurnsUsage =
    "tarnvik-cli turns FILE --zigzag PCT [--period day|week|month] [--adjust "
    "none|forward|back --events EVENTS] [--unit 0.01|0.001]\n"
    "  The turning points of a price-data file (read as quotes reads it): the zigzag's highs\n"
    "  and lows, each reported once price has turned from it by PCT percent, one line each in\n"
    "  date order: date, H or L, price, date of the bar that confirmed it, separated by tabs.\n"
    "  The last high or low, not yet confirmed, is not listed.\n"
    "  --zigzag  the reversal in percent, above 0 and below 100 (5.00 to 5.50 is 10 percent)\n"
    "  --unit    the yuan a day file's whole numbers count (default: from the file name)\n"
    "  --period, --adjust, --events  the bars as quotes gives them\n";

CommandResult RunTurns(Arguments arguments) {
    // The whole argument list goes to ReadZigzagInput unchanged, so any unknown argument is
    // reported there.
    const ZigzagRead read = ReadZigzagInput({arguments.begin(), arguments.end()});
    if (read.failure.exitCode != 0) return read.failure;
    const std::vector<DailyBar>& bars = read.input.series.bars;

    CommandResult result;
    for (const TurningPoint& pivot : read.input.zigzag.pivots)
        result.lines.push_back(BarDateText(bars[static_cast<std::size_t>(pivot.bar)]) + "\t" +
                               TurnLetter(pivot.kind) + "\t" + ShortestDecimal(pivot.price) + "\t" +
                               BarDateText(bars[static_cast<std::size_t>(pivot.confirmedBy)]));
    // The skipped-bars note travels with the output instead of being one of its lines.
    result.message = SkippedBarsNote(read.input.series);
    return result;
}

}  // namespace tarnvik::cli
