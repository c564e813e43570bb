#pragma once

#include <utility>
#include <vector>

#include "platform/date_value.h"
#include "quotes/daily_bar.h"

namespace tarnvik::test {

// Bars on consecutive days from 2024-01-01 with these highs and lows (open and close at the
// low): the zigzag reads nothing else.
inline std::vector<DailyBar> HighLowBars(const std::vector<std::pair<double, double>>& highLows) {
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(2024, 1, 1);
    for (const auto& [high, low] : highLows) {
        bars.push_back({DecodeDate(day), low, high, low, low, 1000, 0});
        day += 1;
    }
    return bars;
}

// Flat bars dated as given, for the score, which reads only the dates.
inline std::vector<DailyBar> DatedBars(const std::vector<CivilDate>& dates) {
    std::vector<DailyBar> bars;
    for (const CivilDate& date : dates)
        bars.push_back({date, 10, 10, 10, 10, 1000, 0});
    return bars;
}

}  // namespace tarnvik::test
