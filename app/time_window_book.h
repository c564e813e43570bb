#pragma once

#include <array>
#include <vector>

#include "calendar/day_marks.h"
#include "projections/date_commands.h"

namespace tarnvik {

// The two pages whose commands project dates.
enum class ProjectionPage { kWave, kSpiral };

// 螺旋历法 holds the focal commands, 大盘波浪 the others.
constexpr ProjectionPage PageOf(DateCommandKind kind) {
    return kind == DateCommandKind::kFocal ? ProjectionPage::kSpiral : ProjectionPage::kWave;
}

// The last run of each date command on each projection page, in the order of those runs: what
// the calendar marks and what the export writes. Clearing a page forgets its runs.
class TimeWindowBook {
  public:
    // A command run again replaces its earlier run and becomes the page's latest.
    void Record(ProjectionPage page, const DateCommandRun& run);
    void Clear(ProjectionPage page);
    const std::vector<DateCommandRun>& Runs(ProjectionPage page) const;

    // Every printed date of every run of both pages, marked "斐波那契 F13".
    DayMarks Marks() const;

  private:
    std::array<std::vector<DateCommandRun>, 2> runs_;
};

}  // namespace tarnvik
