#pragma once

#include <optional>

#include "chart/anchor_frame.h"
#include "chart/chart_view.h"

namespace tarnvik {

// How a click finds its price: as it is, the nearest open/high/low/close of the bar under the
// cursor, or the swing extreme nearby (the magnet held with Shift or switched on).
enum class SnapMode { kFree, kBar, kSwing };

// How far the swing magnet looks either side of the bar under the cursor, in bars.
inline constexpr int kSwingReach = 5;

struct SnapPoint {
    int bar = 0;
    double price = 0;                 // as shown
    std::optional<PriceField> field;  // none for a free point
};

// Where a click at (x, y) lands: on the bar under x (the nearest bar when x is beyond the
// series), at the price of that bar nearest to y in pixels; in swing mode at the highest high or
// the lowest low within kSwingReach bars, whichever is nearer the cursor in pixels. Nullopt
// without bars.
std::optional<SnapPoint> SnapToBars(const ChartView& view, double x, double y, SnapMode mode);

// The anchor of a snapped point: a price of a bar pins to the day that made it.
Anchor AnchorOfSnap(const AnchorFrame& frame, const SnapPoint& point);

}  // namespace tarnvik
