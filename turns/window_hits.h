#pragma once

#include <span>
#include <vector>

#include "turns/window_score.h"
#include "turns/zigzag.h"

namespace tarnvik {

// The bars of the turning points that lie inside one of the windows (a command's union, in
// order and apart): the hits its score counts, to mark them on the chart. A window begins after
// the bar that confirmed its focal, so every such turn lies in the score's range.
std::vector<int> HitTurnBars(std::span<const BarSpan> windows,
                             std::span<const TurningPoint> pivots);

}  // namespace tarnvik
