/*
 * Builds the `score` command: it reads the turning points of a price file and prints one
 * tab-separated row of figures for each focal date command. RunScore works on a copy of the
 * arguments. It first strips `--command` and `--tolerance` from that copy, and only then hands the
 * rest to ReadZigzagInput, which rejects any argument it does not know. ScoreTimeWindows scores
 * every chosen command against the pivots, and ScoreFigures turns each score into the columns
 * after the command's name.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/date_command_names.h"
#include "cli/zigzag_input.h"
#include "quotes/quotes_reader.h"
#include "turns/score_figures.h"
#include "turns/window_score.h"

namespace tarnvik::cli {

namespace {

constexpr std::string_view kUsageHead =
    "tarnvik-cli score FILE --zigzag PCT [--tolerance K] [--command NAME ...] "
    "[--period day|week|month] [--adjust none|forward|back --events EVENTS] [--unit 0.01|0.001]\n"
    "  How well the time windows of the focal date commands met the turning points of a\n"
    "  price-data file (those of turns FILE --zigzag PCT). Every turning point is a focal; each\n"
    "  projected date later than it gives a window of K bars either side, beginning after the\n"
    "  bar that confirmed the turn. One line per command, separated by tabs: command, focals,\n"
    "  turns (after the first confirmation), hits (turns in a window), hit rate %, coverage %\n"
    "  (the share of days in a window: the hit rate of days picked at random), lift (hit rate /\n"
    "  coverage) and p-value (the chance of as many hits by luck); - where it cannot be computed.\n"
    "  --zigzag     the reversal in percent, above 0 and below 100\n"
    "  --tolerance  bars either side of a projected date, a whole number (default 2)\n";
constexpr std::string_view kUsageTail =
    "  --unit       the yuan a day file's whole numbers count (default: from the file name)\n"
    "  --period, --adjust, --events  the bars as quotes gives them\n";

constexpr int kDefaultTolerance = 2;

// Every --command takes the names after it up to the next option.
std::vector<DateCommand> TakeCommands(std::vector<std::string>& rest) {
    std::vector<DateCommand> commands;
    // Each pass starts searching at the position erase returned. For example, {F, --command, a, b,
    // --zigzag, 5} takes a and b and leaves {F, --zigzag, 5}, and the search resumes at --zigzag.
    for (auto it = std::find(rest.begin(), rest.end(), "--command"); it != rest.end();
         it = std::find(it, rest.end(), "--command")) {
        auto last = std::next(it);
        // Any token starting with "--" ends the name list, so a name can never begin with two
        // dashes.
        while (last != rest.end() && !last->starts_with("--"))
            ++last;
        // A `--command` directly followed by another option, or at the very end, has no names and
        // is refused.
        if (last == std::next(it)) throw UsageError("option --command needs a name");
        for (auto name = std::next(it); name != last; ++name) {
            const DateCommand named = FocalCommandNamed(*name);
            // Duplicates are caught across separate `--command` options too, since `commands`
            // gathers all of them.
            if (std::find(commands.begin(), commands.end(), named) != commands.end())
                throw UsageError("command '" + *name + "' named twice");
            commands.push_back(named);
        }
        // Erasing the option and its names keeps them from reaching ReadZigzagInput as unexpected
        // arguments.
        it = rest.erase(it, last);
    }
    // With no `--command` at all, every focal command is scored, in the order of
    // kFocalDateCommands.
    if (commands.empty())
        commands.assign(std::begin(kFocalDateCommands), std::end(kFocalDateCommands));
    return commands;
}

// A whole number of bars, 0 or more; any number of digits (beyond the series it is all one).
int TakeTolerance(std::vector<std::string>& rest) {
    std::string text;
    if (!TakeOption(rest, "--tolerance", text)) return kDefaultTolerance;
    // Only ASCII digits pass, so signs, spaces and an empty value are refused: "-1" and "+2" both
    // fail, while "007" reads as 7.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        throw UsageError("--tolerance must be a whole number of bars, 0 or more, not '" + text +
                         "'");
    int tolerance = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), tolerance);
    // With digits only, from_chars can fail only by overflow. A value such as "99999999999" then
    // becomes the largest int instead of an error.
    return error == std::errc() ? tolerance : std::numeric_limits<int>::max();
}

}  // namespace

const std::string& ScoreUsage() {
    // Built once, on the first call, and reused afterwards.
    static const std::string kUsage = std::string(kUsageHead) + "  --command    one or more of " +
                                      DateCommandNames(true, ", ", ", ") +
                                      " (default: all,\n               in this order)\n" +
                                      std::string(kUsageTail);
    return kUsage;
}

CommandResult RunScore(Arguments arguments) {
    // A mutable copy is needed because the option parsers below erase what they take.
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    const std::vector<DateCommand> commands = TakeCommands(rest);
    // Both must run before ReadZigzagInput, or their options would reach it as unexpected
    // arguments.
    const int tolerance = TakeTolerance(rest);
    const ZigzagRead read = ReadZigzagInput(std::move(rest));
    // A file that cannot be read ends the command with the reader's result, and no lines are
    // printed.
    if (read.failure.exitCode != 0) return read.failure;

    const std::vector<CommandScore> scores =
        ScoreTimeWindows(read.input.series.bars, read.input.zigzag.pivots, tolerance, commands)
            .value();

    CommandResult result;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        std::string line(scores[i].command->name);
        for (const std::string& figure : ScoreFigures(scores[i]))
            line += "\t" + figure;
        result.lines.push_back(std::move(line));
    }
    // The note is attached only on success, after every line has been built.
    result.message = SkippedBarsNote(read.input.series);
    return result;
}

}  // namespace tarnvik::cli
