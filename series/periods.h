#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// 日线, 周线 (ISO weeks, Monday to Sunday), 月线.
enum class Period { kDay, kWeek, kMonth };

// The companion's names ("day", "week", "month") and the menu's (日线, 周线, 月线).
std::string_view PeriodKey(Period period);
std::string_view PeriodTitle(Period period);
std::optional<Period> PeriodFromKey(std::string_view key);

// The daily bars one grouped bar was made of, as indexes into the daily series, both included.
struct DailyRange {
    std::size_t first = 0;
    std::size_t last = 0;
    friend bool operator==(const DailyRange&, const DailyRange&) = default;
};

struct GroupedBars {
    std::vector<DailyBar> bars;
    std::vector<DailyRange> dailyRanges;  // one per grouped bar
};

// The daily bars (in date order) grouped by period. A grouped bar is dated by its last daily
// bar: open of the first, close of the last, the highest high and lowest low, volume and amount
// summed. Days give the bars as they are, each its own range.
GroupedBars GroupBars(std::span<const DailyBar> daily, Period period);

// The grouped bar that holds daily bar `dailyIndex`; ranges.size() when none does.
std::size_t GroupHolding(std::span<const DailyRange> ranges, std::size_t dailyIndex);

}  // namespace tarnvik
