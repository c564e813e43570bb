#include "series/shown_bars.h"

#include <utility>

namespace tarnvik {

ShownBars PrepareShownBars(const BarSeries& daily, std::span<const ExRightsEvent> events,
                           Adjustment adjustment, Period period) {
    ShownBars shown;
    AdjustedSeries adjusted = AdjustPrices(daily, events, adjustment);
    if (!adjusted.ok()) {
        shown.error = std::move(adjusted.error);
        return shown;
    }
    GroupedBars grouped = GroupBars(adjusted.series.bars, period);
    shown.series = std::move(adjusted.series);
    shown.series.bars = std::move(grouped.bars);
    shown.dailyRanges = std::move(grouped.dailyRanges);
    shown.exRights = std::move(adjusted.applied);
    return shown;
}

}  // namespace tarnvik
