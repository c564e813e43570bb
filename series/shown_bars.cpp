/*
 * Turns a daily series and its events into the bars to show by adjusting prices first and grouping
 * by period second, keeping the applied events indexed by daily bar. An adjustment error is
 * returned with empty bars and no events.
 */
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
    if (period == Period::kDay) {
        // The adjusted bars are the bars to show: moved, not copied once more.
        shown.series = std::move(adjusted.series);
        shown.dailyRanges.reserve(shown.series.bars.size());
        for (std::size_t i = 0; i < shown.series.bars.size(); ++i)
            shown.dailyRanges.push_back({i, i});
    } else {
        // Grouping must read the adjusted bars before the series is moved out on the next line;
        // the moved series keeps its other fields and only its bars are replaced.
        GroupedBars grouped = GroupBars(adjusted.series.bars, period);
        shown.series = std::move(adjusted.series);
        shown.series.bars = std::move(grouped.bars);
        shown.dailyRanges = std::move(grouped.dailyRanges);
    }
    shown.exRights = std::move(adjusted.applied);
    return shown;
}

}  // namespace tarnvik
