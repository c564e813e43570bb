#pragma once

#include <vector>

#include "projections/focal_commands.h"

namespace tarnvik {

// The days a focal date command projects from a focal day at 00:00 that are later than that
// day, as its lines print them (weekend shift included), in the order printed. Days are
// counted as date values count them: whole days since 1899-12-30.
//
// The one place the score reads the projections.
std::vector<int> ProjectedDaysAfter(FocalCommand command, int focalDay);

}  // namespace tarnvik
