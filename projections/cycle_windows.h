#pragma once

#include <span>
#include <string>
#include <vector>

#include "projections/projected_dates.h"

// 大盘推演 and 个股推演: the marks 0, 14, 28 and 42 days into sixty-day cycles, each moved off
// the weekend and printed with its lunar date.
namespace tarnvik {

// 大盘推演: 151 cycles from the index base date 1991-01-30; the run's dates are not read.
std::vector<ProjectedDate> IndexCycleDates(const DateCommandRun& run);
// 758 lines.
std::vector<std::string> IndexCycleLines(const DateCommandRun& run,
                                         std::span<const ProjectedDate> dates);

// 个股推演: 11 cycles from the run's first date.
std::vector<ProjectedDate> StockCycleDates(const DateCommandRun& run);
// 56 lines.
std::vector<std::string> StockCycleLines(const DateCommandRun& run,
                                         std::span<const ProjectedDate> dates);

}  // namespace tarnvik
