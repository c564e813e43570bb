/*
 * Reads the bar options from the command line and turns a price-data file into the bars a command
 * shows. TakeBarOptions removes and checks the options. ReadBars reads the quotes file and passes
 * its series to PrepareBars. PrepareBars reads the events file only when one was given, builds the
 * shown bars, and turns each failure into a message with exit code 1.
 */
#include "cli/bar_options.h"

#include "cli/cli.h"
#include "quotes/quotes_reader.h"
#include "series/events_reader.h"

namespace tarnvik::cli {

BarOptions TakeBarOptions(std::vector<std::string>& arguments) {
    BarOptions options;
    std::string text;
    if (TakeOption(arguments, "--period", text)) {
        const auto period = PeriodFromKey(text);
        // Any period key that PeriodFromKey does not know is bad usage, and the text is quoted
        // back.
        if (!period) throw UsageError("--period must be day, week or month, not '" + text + "'");
        options.period = *period;
    }
    if (TakeOption(arguments, "--adjust", text)) {
        const auto adjustment = AdjustmentFromKey(text);
        if (!adjustment)
            throw UsageError("--adjust must be none, forward or back, not '" + text + "'");
        options.adjustment = *adjustment;
    }
    if (TakeOption(arguments, "--events", text)) options.eventsFile = text;
    if (TakeOption(arguments, "--unit", text)) {
        // An unrecognised unit leaves the optional empty, which is what is tested next.
        options.unit = ParsePriceUnit(text);
        if (!options.unit) throw UsageError("--unit must be 0.01 or 0.001, not '" + text + "'");
    }
    // Checked once all options are taken, so --adjust and --events may come in either order.
    if (options.adjustment != Adjustment::kNone && !options.eventsFile)
        throw UsageError("--adjust " + std::string(AdjustmentKey(options.adjustment)) +
                         " needs --events EVENTS");
    return options;
}

ShownBars PrepareBars(const BarSeries& series, const BarOptions& options) {
    EventsReadResult events;
    if (options.eventsFile) {
        // A failed read returns ShownBars holding only the error.
        events = ReadExRightsEventsFile(*options.eventsFile);
        if (!events.ok()) {
            ShownBars failed;
            failed.error = EventsFileMessage(*options.eventsFile, events.error);
            return failed;
        }
    }
    // Without --events, the default result holds no events.
    ShownBars shown = PrepareShownBars(series, events.events, options.adjustment, options.period);
    // Only an event can be refused, so there is an events file to name.
    if (!shown.ok()) shown.error = EventsFileMessage(options.eventsFile.value_or(""), shown.error);
    return shown;
}

BarsRead ReadBars(const std::string& file, const BarOptions& options) {
    BarsRead read;
    // An empty unit lets the reader take the one the file name implies.
    const QuotesReadResult quotes = ReadQuotesFile(file, options.unit);
    if (!quotes.ok()) {
        read.failure.exitCode = 1;
        read.failure.message = QuotesFileMessage(file, quotes.error);
        return read;
    }
    read.shown = PrepareBars(quotes.series, options);
    // Preparation errors already carry their message, so it is passed on as it is.
    if (!read.shown.ok()) {
        read.failure.exitCode = 1;
        read.failure.message = read.shown.error;
        return read;
    }
    return read;
}

}  // namespace tarnvik::cli
