/*
 * Implements the day command: one calendar date is turned into its day-information record by
 * DayInfoOf, and each text field is printed as "name", a tab and the text.
 */
#include <string>
#include <utility>

#include "calendar/chn_cal_info.h"
#include "cli/commands.h"

namespace tarnvik::cli {

const std::string_view kDayUsage =
    "tarnvik-cli day DATE\n"
    "  The day-information record of DATE, computed on a new record: one line per text,\n"
    "  field name, a tab and the text, in the record's field order. DATE is Julian before\n"
    "  1582-10-15; 1582-10-05 to 1582-10-14 did not exist.\n";

CommandResult RunDay(Arguments arguments) {
    if (arguments.empty()) throw UsageError("missing DATE");
    // Exactly one argument; a second is named in the error.
    if (arguments.size() > 1) throw UsageError("unexpected argument '" + arguments[1] + "'");
    // The skipped 1582 days are refused as bad usage; any time of day in DATE is dropped and only
    // the day is decoded.
    const DayInfo record = DayInfoOf(DecodeDate(ParseCalendarDateArgument(arguments[0]).day));

    // The pointers point into record, which outlives the loop; the array order is the output
    // order.
    const std::pair<const char*, const std::string*> fields[] = {
        {"SolarTermText", &record.SolarTermText},
        {"FestivalText", &record.FestivalText},
        {"LunarMonthText", &record.LunarMonthText},
        {"YearCycleText", &record.YearCycleText},
        {"LunarFestivalText", &record.LunarFestivalText},
        {"LunarDayText", &record.LunarDayText},
        {"AnimalText", &record.AnimalText},
        {"StarSignText", &record.StarSignText},
        {"ReignEraText", &record.ReignEraText},
    };
    CommandResult result;
    for (const auto& [name, text] : fields)
        result.lines.push_back(std::string(name) + "\t" + *text);
    return result;
}

}  // namespace tarnvik::cli
