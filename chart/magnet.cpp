/*
 * Turns a cursor position into a bar and price for placing a drawing point, then turns that point
 * into an anchor. SnapToBars first clamps x to a bar. It then keeps the cursor's price, picks the
 * nearest of that bar's four prices, or looks for the highest high and lowest low around it.
 * AnchorOfSnap pins points that carry a field to that field of the bar and the rest to a plain
 * price.
 */
#include "chart/magnet.h"

#include <algorithm>
#include <cmath>

namespace tarnvik {

std::optional<SnapPoint> SnapToBars(const ChartView& view, double x, double y, SnapMode mode) {
    const int n = view.barCount();
    if (n == 0) return std::nullopt;
    // SlotNearX can give slots outside the bars; clamping sends a click left of the first bar to
    // bar 0 and right of the last to bar n - 1.
    const int bar = static_cast<int>(std::clamp<long long>(view.SlotNearX(x), 0, n - 1));
    const auto& bars = view.bars();
    // Free mode keeps the cursor's own price and sets no field.
    if (mode == SnapMode::kFree) return SnapPoint{bar, view.PriceAtY(y), std::nullopt};
    if (mode == SnapMode::kBar) {
        SnapPoint best{bar, 0, std::nullopt};
        double bestDistance = 0;
        for (const PriceField field :
             {PriceField::kOpen, PriceField::kHigh, PriceField::kLow, PriceField::kClose}) {
            const double price = FieldOf(bars[static_cast<std::size_t>(bar)], field);
            const double distance = std::abs(view.YOfPrice(price) - y);
            // The empty field marks the first pass. Strict less-than keeps the earlier field on
            // ties, so open wins over an equal close.
            if (!best.field || distance < bestDistance) {
                best = {bar, price, field};
                bestDistance = distance;
            }
        }
        return best;
    }
    // The window is cut at both ends of the series, so near the edges it holds fewer than 2 x
    // kSwingReach + 1 bars.
    const int first = std::max(0, bar - kSwingReach);
    const int last = std::min(n - 1, bar + kSwingReach);
    int high = first, low = first;
    for (int i = first + 1; i <= last; ++i) {
        // Strict comparisons keep the earliest bar when several share the extreme.
        if (bars[static_cast<std::size_t>(i)].high > bars[static_cast<std::size_t>(high)].high)
            high = i;
        if (bars[static_cast<std::size_t>(i)].low < bars[static_cast<std::size_t>(low)].low)
            low = i;
    }
    // Distance is in screen pixels along both axes, so a far bar at the right price can lose to a
    // near one.
    const auto distance = [&](int i, double price) {
        return std::hypot(view.XOfSlot(i) - x, view.YOfPrice(price) - y);
    };
    const double highPrice = bars[static_cast<std::size_t>(high)].high;
    const double lowPrice = bars[static_cast<std::size_t>(low)].low;
    // An equal distance goes to the high.
    if (distance(high, highPrice) <= distance(low, lowPrice))
        return SnapPoint{high, highPrice, PriceField::kHigh};
    return SnapPoint{low, lowPrice, PriceField::kLow};
}

Anchor AnchorOfSnap(const AnchorFrame& frame, const SnapPoint& point) {
    if (point.field) return frame.AnchorOfField(point.bar, *point.field);
    return frame.AnchorAt(point.bar, point.price);
}

}  // namespace tarnvik
