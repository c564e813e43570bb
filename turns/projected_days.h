#pragma once

#include <vector>

#include "projections/projected_dates.h"

namespace tarnvik {

// The days a focal date command projects from a focal day at 00:00 that are later than that
// day, as its lines print them (weekend shift included), in the order printed. Days are
// counted as date values count them: whole days since 1899-12-30. Only the focal kind projects
// from a turn; another command gives no days.
//
// The one place the score and the scan read the projections.
std::vector<int> ProjectedDaysAfter(DateCommand command, int focalDay);

}  // namespace tarnvik
