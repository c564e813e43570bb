/*
 * Implements the streaming lunar command for either a list of dates or an inclusive --from/--to
 * range. LunarLine turns each day into a tab-separated line from SolarToLunar. Every argument is
 * parsed and checked before the first line reaches the sink, so bad usage prints nothing. The
 * returned result is always empty, with exit status 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/chn_lunar.h"
#include "calendar/day_arithmetic.h"
#include "cli/commands.h"
#include "platform/date_value.h"

namespace tarnvik::cli {

const std::string_view kLunarUsage =
    "tarnvik-cli lunar DATE [DATE ...]\n"
    "tarnvik-cli lunar --from DATE --to DATE\n"
    "  One line per date: date, lunar year, lunar month, leap flag (0 or 1), lunar day,\n"
    "  separated by tabs; \"-\" after the date for a year outside the calendar.\n"
    "  DATE is YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS (years 1 to 9999), Julian\n"
    "  before 1582-10-15; 1582-10-05 to 1582-10-14 did not exist.\n"
    "  --from, --to  every day from the first date to the second, both included\n";

namespace {

std::string LunarLine(int day) {
    // The triple of the day, read as the engine reads it (Julian before 1582-10-15).
    const CivilDate date = DecodeDate(day);
    // The longest line is 58 bytes: a 10-character date, four tabs and four ints of at most 11
    // characters each.
    char line[64];
    // An empty optional means the year lies outside the lunar calendar, so the line ends in "-".
    if (const std::optional<LunarDate> lunar = SolarToLunar(date.year, date.month, date.day))
        std::snprintf(line, sizeof line, "%04d-%02d-%02d\t%d\t%d\t%d\t%d", date.year, date.month,
                      date.day, lunar->year, lunar->month, lunar->leap ? 1 : 0, lunar->day);
    else
        std::snprintf(line, sizeof line, "%04d-%02d-%02d\t-", date.year, date.month, date.day);
    return line;
}

}  // namespace

CommandResult RunLunar(Arguments arguments, LineSink& lines) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    std::string from, to;
    // Taking both options out first lets them appear anywhere, and whatever remains is a stray
    // argument.
    const bool hasFrom = TakeOption(rest, "--from", from);
    const bool hasTo = TakeOption(rest, "--to", to);
    if (hasFrom || hasTo) {
        if (!hasFrom || !hasTo) throw UsageError("a range needs both --from DATE and --to DATE");
        // Dates cannot be mixed with a range.
        if (!rest.empty()) throw UsageError("unexpected argument '" + rest.front() + "'");
        const int first = ParseCalendarDateArgument(from).day;
        const int last = ParseCalendarDateArgument(to).day;
        // Equal dates give a single line.
        if (first > last) throw UsageError("--from " + from + " is after --to " + to);
        // The days that existed: the ten the 1582 reform skipped are left out.
        for (int day = first; day <= last; ++day) {
            const CivilDate date = DecodeDate(day);
            if (CalendarKindOf(date.year, date.month, date.day) != CalendarKind::Skipped)
                lines.Add(LunarLine(day));
        }
        return {};
    }
    if (rest.empty()) throw UsageError("missing DATE");
    std::vector<int> days;
    // All dates are parsed before any output, so a bad date late in the list throws before the
    // first line. Duplicates and the given order are kept.
    for (const std::string& text : rest)
        days.push_back(ParseCalendarDateArgument(text).day);
    for (const int day : days)
        lines.Add(LunarLine(day));
    return {};
}

}  // namespace tarnvik::cli
