/*
 * Keeps the latest run of each date command for each projection page and turns them all into
 * calendar day marks. The page enum's value indexes the two-element array directly.
 */
#include "app/time_window_book.h"

#include <algorithm>

#include "projections/date_commands.h"

namespace tarnvik {

void TimeWindowBook::Record(ProjectionPage page, const DateCommandRun& run) {
    std::vector<DateCommandRun>& runs = runs_[static_cast<std::size_t>(page)];
    std::erase_if(runs, [&](const DateCommandRun& r) { return r.command == run.command; });
    runs.push_back(run);
}

void TimeWindowBook::Clear(ProjectionPage page) {
    runs_[static_cast<std::size_t>(page)].clear();
}

const std::vector<DateCommandRun>& TimeWindowBook::Runs(ProjectionPage page) const {
    return runs_[static_cast<std::size_t>(page)];
}

DayMarks TimeWindowBook::Marks() const {
    DayMarks marks;
    for (const std::vector<DateCommandRun>& runs : runs_) {
        for (const DateCommandRun& run : runs) {
            // Each mark reads as the command's short name, a space, then the date's label; both
            // pages add to one DayMarks.
            const std::string name(run.command->shortName);
            for (const ProjectedDate& d : ProjectedDates(run))
                marks.Add(d.day, name + " " + d.label);
        }
    }
    return marks;
}

}  // namespace tarnvik
