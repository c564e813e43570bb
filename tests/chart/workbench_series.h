#pragma once

#include <vector>

#include "../series/series_fixtures.h"
#include "series/shown_bars.h"

namespace tarnvik::test {

// Two weeks of a stock with a 10-for-10 bonus on Wednesday 2024-06-05 (the close before it
// 21.50, so the factor is 0.5): its highest raw high (22.00 on Tuesday) is not its highest
// 前复权 high (11.50 on Friday), and the low of 9.00 comes on Monday 06-10.
inline BarSeries BonusSeries() {
    return Series({
        Bar("2024-06-03", 20.00, 21.00, 19.50, 20.00, 1000, 20000),
        Bar("2024-06-04", 20.00, 22.00, 19.80, 21.50, 1200, 25000),
        Bar("2024-06-05", 10.80, 11.00, 10.50, 10.90, 3000, 32000),
        Bar("2024-06-06", 10.90, 11.20, 10.60, 11.00, 2500, 27000),
        Bar("2024-06-07", 11.00, 11.50, 10.90, 11.40, 2600, 29000),
        Bar("2024-06-10", 11.40, 11.60, 9.00, 9.20, 4000, 40000),
        Bar("2024-06-11", 9.20, 9.80, 9.10, 9.70, 3500, 33000),
        Bar("2024-06-12", 9.70, 10.40, 9.60, 10.30, 3300, 33500),
    });
}

inline std::vector<ExRightsEvent> BonusEvents() {
    return {Event("2024-06-05", 0, 10)};
}

}  // namespace tarnvik::test
