#include "turns/window_hits.h"

#include <algorithm>

namespace tarnvik {

std::vector<int> HitTurnBars(std::span<const BarSpan> windows,
                             std::span<const TurningPoint> pivots) {
    std::vector<int> hits;
    for (const TurningPoint& pivot : pivots) {
        // The first window that does not end before the pivot.
        const auto window =
            std::lower_bound(windows.begin(), windows.end(), pivot.bar,
                             [](const BarSpan& span, int bar) { return span.last < bar; });
        if (window != windows.end() && window->first <= pivot.bar) hits.push_back(pivot.bar);
    }
    return hits;
}

}  // namespace tarnvik
