#pragma once

#include <span>
#include <string>
#include <vector>

#include "quotes/daily_bar.h"
#include "series/adjusted_prices.h"
#include "series/ex_rights_event.h"
#include "series/periods.h"

namespace tarnvik {

// The bars the chart draws and the companion prints for one choice of adjustment and period.
struct ShownBars {
    // The bars, adjusted, then grouped; the unit and the skipped bars are the file's.
    BarSeries series;
    // Per shown bar, its bars in the daily series, so anything anchored to a date finds its bar
    // after a switch.
    std::vector<DailyRange> dailyRanges;
    // The events that apply, by the daily bar they apply to (GroupHolding finds the shown bar).
    std::vector<AppliedEvent> exRights;
    std::string error;  // an event whose reference price is not above 0: "第 4 行: ..."
    bool ok() const { return error.empty(); }
};

// The one way from a file's daily series to the bars to show: prices adjusted for the events,
// then grouped by the period.
ShownBars PrepareShownBars(const BarSeries& daily, std::span<const ExRightsEvent> events,
                           Adjustment adjustment, Period period);

}  // namespace tarnvik
