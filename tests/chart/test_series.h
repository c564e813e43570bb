#pragma once

#include <cmath>
#include <vector>

#include "platform/date_value.h"
#include "quotes/daily_bar.h"

namespace tarnvik::test {

// A series of weekday bars from a start date: bar i closes at closes[i], opens at the previous
// close (the first at its own close), and spans one percent around both.
inline std::vector<DailyBar> WeekdayBars(CivilDate start, const std::vector<double>& closes) {
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(start.year, start.month, start.day);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        while (DayOfTheWeek(day) == Weekday::kSunday || DayOfTheWeek(day) == Weekday::kSaturday)
            day += 1;
        const double open = i == 0 ? closes[i] : closes[i - 1];
        const double close = closes[i];
        bars.push_back({DecodeDate(day), open, std::max(open, close) * 1.01,
                        std::min(open, close) * 0.99, close, 1000.0 * (i + 1), 0});
        day += 1;
    }
    return bars;
}

// n weekday bars rising by one percent a day from 10.
inline std::vector<DailyBar> RisingBars(CivilDate start, int n) {
    std::vector<double> closes;
    for (int i = 0; i < n; ++i)
        closes.push_back(10 * std::pow(1.01, i));
    return WeekdayBars(start, closes);
}

}  // namespace tarnvik::test
