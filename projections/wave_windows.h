#pragma once

#include <span>
#include <string>
#include <vector>

#include "projections/projected_dates.h"

// 波浪推演: the span from the run's first date (the start) to its second (the end) divided by
// the golden-section ratios and projected from the start. An end before the start gives
// negative widths.
namespace tarnvik {

// One date per ratio, labelled with the ratio ("0.382"), printed
// "第01 时间位为 2013年06月03日  距起点  17.42天 （0.191黄金位）".
std::vector<ProjectedDate> WaveDates(const DateCommandRun& run);

// 51 lines.
std::vector<std::string> WaveLines(const DateCommandRun& run, std::span<const ProjectedDate> dates);

}  // namespace tarnvik
