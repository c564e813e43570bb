/*
 * Fills a ProjectedDate's shared texts and hands a run to its command row's function pointers, so
 * each command supplies its own dates and log layout.
 */
#include "projections/projected_dates.h"

#include "projections/lunar_date_line.h"

namespace tarnvik {

ProjectedDate ProjectedDateOf(DateTime date, const PrintedDay& printed, std::string label) {
    // The line is left empty; the command's projectedDates function fills it in.
    return {
        date, printed.date, std::move(label), LunarDateText(printed), ProjectedWeekdayText(printed),
        {}};
}

std::vector<ProjectedDate> ProjectedDates(const DateCommandRun& run) {
    return run.command->projectedDates(run);
}

std::vector<std::string> DateCommandLines(const DateCommandRun& run,
                                          std::span<const ProjectedDate> dates) {
    return run.command->lines(run, dates);
}

std::vector<std::string> DateCommandLines(const DateCommandRun& run) {
    // The dates are computed once and passed to the layout.
    return DateCommandLines(run, ProjectedDates(run));
}

}  // namespace tarnvik
