/*
 * Runs the project command: one date projection from kDateCommands, printed as lines, an iCalendar
 * document or CSV. The usage text is built from the same table: Forms merges neighbouring rows
 * with equal date arguments into one form, and Captions wraps name and caption pairs at 84
 * columns. RunProject first removes the flags and checks how they combine. It then looks up the
 * command by the first word left, requires exactly its number of dates, parses them, and picks the
 * output by flag.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/date_command_names.h"
#include "cli/output.h"
#include "projections/date_commands.h"
#include "projections/time_window_export.h"

namespace tarnvik::cli {
namespace {

// One form per run of neighbouring commands that read the same dates:
// "tarnvik-cli project fibonacci|lucas|... FOCAL".
std::string Forms() {
    std::string forms;
    // `i` advances only inside the inner loop, so each pass starts a new group at the first row
    // not yet used. Equal rows merge only when adjacent: two FOCAL rows with a two-date row
    // between them give two forms.
    for (std::size_t i = 0; i < std::size(kDateCommands);) {
        const std::vector<std::string_view> dates = DateArgumentNames(kDateCommands[i]);
        std::string form = "tarnvik-cli project " + std::string(kDateCommands[i].name);
        for (++i; i < std::size(kDateCommands) && DateArgumentNames(kDateCommands[i]) == dates; ++i)
            form += "|" + std::string(kDateCommands[i].name);
        for (const std::string_view date : dates)
            form += " " + std::string(date);
        forms += form + "\n";
    }
    return forms;
}

// "  index: 大盘推演  stock: 个股推演 ...", the focal commands from a line of their own, no line
// wider than a terminal's 84 columns.
std::string Captions() {
    constexpr std::size_t kWidth = 84;
    std::string text, line;
    bool focal = false;
    // A line break comes before the first focal row, or when the next entry would push the line
    // past 84 terminal columns.
    for (const DateCommandRow& row : kDateCommands) {
        const std::string entry = "  " + std::string(row.name) + ": " + std::string(row.caption);
        // True only for the first focal row; `focal` stays true afterwards.
        const bool startsFocal = row.kind == DateCommandKind::kFocal && !focal;
        focal = focal || row.kind == DateCommandKind::kFocal;
        if (!line.empty() &&
            (startsFocal || TerminalColumns(line) + TerminalColumns(entry) > kWidth)) {
            text += line + "\n";
            line.clear();
        }
        line += entry;
    }
    return text + line + "\n";
}

// The first occurrence is removed; a second one anywhere is a usage error.
bool TakeFlag(std::vector<std::string>& arguments, std::string_view flag) {
    const auto it = std::find(arguments.begin(), arguments.end(), flag);
    if (it == arguments.end()) return false;
    arguments.erase(it);
    if (std::find(arguments.begin(), arguments.end(), flag) != arguments.end())
        throw UsageError(std::string(flag) + " given twice");
    return true;
}

// arguments[0] is the command name, and the caller has already refused an empty list.
void ExpectDates(const std::vector<std::string>& arguments, const DateCommandRow& row) {
    const std::size_t count = static_cast<std::size_t>(row.dateCount);
    // Too few dates: the message names every date the command reads, joined by " and ", not only
    // the missing ones.
    if (arguments.size() - 1 < count) {
        std::string what;
        for (const std::string_view date : DateArgumentNames(row))
            what += (what.empty() ? "" : " and ") + std::string(date);
        throw UsageError("missing " + what);
    }
    if (arguments.size() - 1 > count)
        throw UsageError("unexpected argument '" + arguments[count + 1] + "'");
}

}  // namespace

// Built once, on the first call.
const std::string& ProjectUsage() {
    static const std::string kUsage =
        Forms() +
        "tarnvik-cli project COMMAND ARGS... --ics [--remind]\n"
        "tarnvik-cli project COMMAND ARGS... --csv\n" +
        Captions() +
        "  DATE is YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS; the time of day counts.\n"
        "  1582-10-05 to 1582-10-14 did not exist.\n"
        "  --ics     the projected dates as an iCalendar file: one all-day event per printed date\n"
        "  --remind  with --ics: each event reminds one day before\n"
        "  --csv     the projected dates as CSV (UTF-8 with byte-order mark): date, lunar date,\n"
        "            weekday, command, label\n"
        "  Dates the command moves off the weekend are exported moved, as printed.\n";
    return kUsage;
}

CommandResult RunProject(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    const bool ics = TakeFlag(rest, "--ics");
    const bool csv = TakeFlag(rest, "--csv");
    const bool remind = TakeFlag(rest, "--remind");
    // Checked after all three flags are taken, so the flags may sit anywhere among the arguments.
    if (ics && csv) throw UsageError("--ics and --csv exclude each other");
    if (remind && !ics) throw UsageError("--remind needs --ics");
    if (rest.empty())
        throw UsageError("missing the projection: " + DateCommandNames(false, ", ", " or "));
    const std::optional<DateCommand> command = FindDateCommand(rest[0]);
    if (!command) throw UsageError("unknown projection '" + rest[0] + "'");

    // A DateCommand points at a table row, so the second dereference gives the row that
    // ExpectDates checks.
    ExpectDates(rest, **command);
    DateCommandRun run{*command};
    // The calendar skipped ten days in 1582; the pickers cannot pick them either.
    if ((*command)->dateCount >= 1) run.first = ParseCalendarDateArgument(rest[1]);
    if ((*command)->dateCount >= 2) run.second = ParseCalendarDateArgument(rest[2]);

    CommandResult result;
    // The exporters take a list of runs, so the single run is wrapped in a one-element array.
    const DateCommandRun runs[] = {run};
    if (ics)
        result.document = TimeWindowsICalendar(runs, remind);
    else if (csv)
        result.document = TimeWindowsCsv(runs);
    else
        result.lines = DateCommandLines(run);
    return result;
}

}  // namespace tarnvik::cli
