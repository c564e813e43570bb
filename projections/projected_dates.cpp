#include "projections/projected_dates.h"

#include "projections/date_commands.h"
#include "projections/lunar_date_line.h"

namespace tarnvik {

ProjectedDate MakeProjectedDate(DateValue date, std::string label, std::string line) {
    return {date,
            DecodeDate(date),
            std::move(label),
            LunarDateText(date),
            "星期" + ProjectedWeekdayName(date),
            std::move(line)};
}

std::vector<ProjectedDate> ProjectedDates(const DateCommandRun& run) {
    return run.command->projectedDates(run);
}

std::vector<std::string> DateCommandLines(const DateCommandRun& run,
                                          std::span<const ProjectedDate> dates) {
    return run.command->lines(run, dates);
}

std::vector<std::string> DateCommandLines(const DateCommandRun& run) {
    return DateCommandLines(run, ProjectedDates(run));
}

}  // namespace tarnvik
