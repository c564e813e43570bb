#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "projections/projected_dates.h"
#include "projections/time_window_export.h"

namespace tarnvik::cli {

const std::string_view kProjectUsage =
    "tarnvik-cli project index\n"
    "tarnvik-cli project stock DATE\n"
    "tarnvik-cli project wave START END\n"
    "tarnvik-cli project fibonacci|lucas|spiral|carolan|solar-month FOCAL\n"
    "tarnvik-cli project COMMAND ARGS... --ics [--remind]\n"
    "tarnvik-cli project COMMAND ARGS... --csv\n"
    "  index: 大盘推演  stock: 个股推演  wave: 波浪推演\n"
    "  fibonacci: 斐波那契推演  lucas: 鲁卡斯  spiral: 螺旋时间推演  carolan: 嘉路兰螺旋\n"
    "  solar-month: 节月系推演\n"
    "  DATE is YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS; the time of day counts.\n"
    "  1582-10-05 to 1582-10-14 did not exist.\n"
    "  --ics     the projected dates as an iCalendar file: one all-day event per printed date\n"
    "  --remind  with --ics: each event reminds one day before\n"
    "  --csv     the projected dates as CSV (UTF-8 with byte-order mark): date, lunar date,\n"
    "            weekday, command, label\n"
    "  Dates the command moves off the weekend are exported moved, as printed.\n";

namespace {

bool TakeFlag(std::vector<std::string>& arguments, std::string_view flag) {
    const auto it = std::find(arguments.begin(), arguments.end(), flag);
    if (it == arguments.end()) return false;
    arguments.erase(it);
    if (std::find(arguments.begin(), arguments.end(), flag) != arguments.end())
        throw UsageError(std::string(flag) + " given twice");
    return true;
}

void ExpectDates(const std::vector<std::string>& arguments, std::size_t count,
                 std::string_view what) {
    if (arguments.size() - 1 < count) throw UsageError("missing " + std::string(what));
    if (arguments.size() - 1 > count)
        throw UsageError("unexpected argument '" + arguments[count + 1] + "'");
}

std::string_view DatesNamed(DateCommand command) {
    switch (command) {
        case DateCommand::kIndex:
            return "";
        case DateCommand::kStock:
            return "DATE";
        case DateCommand::kWave:
            return "START and END";
        default:
            return "FOCAL";
    }
}

}  // namespace

CommandResult RunProject(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    const bool ics = TakeFlag(rest, "--ics");
    const bool csv = TakeFlag(rest, "--csv");
    const bool remind = TakeFlag(rest, "--remind");
    if (ics && csv) throw UsageError("--ics and --csv exclude each other");
    if (remind && !ics) throw UsageError("--remind needs --ics");
    if (rest.empty())
        throw UsageError(
            "missing the projection: index, stock, wave, fibonacci, lucas, spiral, "
            "carolan or solar-month");
    const std::optional<DateCommand> command = DateCommandFromKey(rest[0]);
    if (!command) throw UsageError("unknown projection '" + rest[0] + "'");

    const int count = DateCommandInputCount(*command);
    ExpectDates(rest, static_cast<std::size_t>(count), DatesNamed(*command));
    DateCommandRun run{*command};
    // The calendar skipped ten days in 1582; the pickers cannot pick them either.
    if (count >= 1) run.first = ParseCalendarDateArgument(rest[1]);
    if (count >= 2) run.second = ParseCalendarDateArgument(rest[2]);

    CommandResult result;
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
