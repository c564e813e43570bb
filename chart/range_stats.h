#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// 区间统计: the figures of the shown bars first..last (both included).
struct RangeStats {
    int firstBar = 0, lastBar = 0;
    CivilDate firstDate, lastDate;
    int bars = 0;
    int calendarDays = 0;  // from the first bar's day to the last's, both included
    double open = 0;       // the first bar's open
    double close = 0;      // the last bar's close
    // What change and amplitude are measured from: the close before the range, or the first
    // bar's open when the range starts at the first bar.
    double base = 0;
    bool baseIsPreviousClose = false;
    double change = 0;         // close - base
    double changePercent = 0;  // change / base x 100
    double highest = 0, lowest = 0;
    double amplitudePercent = 0;  // (highest - lowest) / base x 100
    double volume = 0, amount = 0;
};

// The figures of a range given in either order, cut to the bars; nullopt without bars in it.
std::optional<RangeStats> ComputeRangeStats(std::span<const DailyBar> bars, int first, int last);

// The figures as the chart's box lists them, prices with `priceDecimals` decimals, volume and
// amount in 万/亿.
std::vector<std::string> RangeStatsLines(const RangeStats& stats, int priceDecimals);

}  // namespace tarnvik
