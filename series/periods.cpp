/*
 * Groups daily bars into week or month bars and names the periods. GroupBars walks the daily bars
 * in order and starts a new grouped bar whenever PeriodKeyOf changes, otherwise merging the day
 * into the last one with Extend. It records each grouped bar's range of daily indexes.
 * GroupHolding binary-searches those ranges, relying on them being in order and disjoint as
 * GroupBars builds them.
 */
#include "series/periods.h"

#include <algorithm>

#include "platform/date_value.h"

namespace tarnvik {
namespace {

struct PeriodName {
    Period period;
    std::string_view key;
    std::string_view title;
};

// PeriodKey and PeriodTitle index this table by the enum value, so its rows must stay in Period's
// order.
constexpr PeriodName kPeriodNames[] = {
    {Period::kDay, "day", "日线"},
    {Period::kWeek, "week", "周线"},
    {Period::kMonth, "month", "月线"},
};

// A number shared by exactly the days of one period: for a week the day number of its Monday,
// so that a week across New Year stays one week.
long long PeriodKeyOf(const CivilDate& date, Period period) {
    // Consecutive months get consecutive keys: March 2024 is 2024 × 12 + 3 = 24291, April 24292.
    if (period == Period::kMonth) return date.year * 12LL + date.month;
    // A date TryEncodeDate rejects counts as day 0.
    const int day = TryEncodeDate(date.year, date.month, date.day).value_or(0);
    // Subtracting the days since Monday gives every day of a week the same key, so a week spanning
    // New Year stays one group.
    return day - DaysSinceMonday(DayOfTheWeek(day));
}

// Open is left as the first day's, while date and close move to the latest day, so the grouped bar
// is dated by its last daily bar.
void Extend(DailyBar& grouped, const DailyBar& bar) {
    grouped.date = bar.date;
    grouped.high = std::max(grouped.high, bar.high);
    grouped.low = std::min(grouped.low, bar.low);
    grouped.close = bar.close;
    grouped.volume += bar.volume;
    grouped.amount += bar.amount;
}

}  // namespace

std::string_view PeriodKey(Period period) {
    return kPeriodNames[static_cast<std::size_t>(period)].key;
}

std::string_view PeriodTitle(Period period) {
    return kPeriodNames[static_cast<std::size_t>(period)].title;
}

std::optional<Period> PeriodFromKey(std::string_view key) {
    for (const PeriodName& name : kPeriodNames)
        if (name.key == key) return name.period;
    return std::nullopt;
}

GroupedBars GroupBars(std::span<const DailyBar> daily, Period period) {
    GroupedBars grouped;
    if (period == Period::kDay) {
        grouped.bars.assign(daily.begin(), daily.end());
        grouped.dailyRanges.reserve(daily.size());
        for (std::size_t i = 0; i < daily.size(); ++i)
            grouped.dailyRanges.push_back({i, i});
        return grouped;
    }
    // Five trading days a week, about 21 a month: one allocation each as a rule.
    const std::size_t expected = daily.size() / (period == Period::kWeek ? 4 : 18) + 2;
    grouped.bars.reserve(expected);
    grouped.dailyRanges.reserve(expected);
    long long currentKey = 0;
    for (std::size_t i = 0; i < daily.size(); ++i) {
        const long long key = PeriodKeyOf(daily[i].date, period);
        // The i == 0 test starts the first group whatever its key, since currentKey's initial 0
        // could equal a real key.
        if (i == 0 || key != currentKey) {
            grouped.bars.push_back(daily[i]);
            grouped.dailyRanges.push_back({i, i});
            currentKey = key;
        } else {
            Extend(grouped.bars.back(), daily[i]);
            grouped.dailyRanges.back().last = i;
        }
    }
    return grouped;
}

std::size_t GroupHolding(std::span<const DailyRange> ranges, std::size_t dailyIndex) {
    // Finds the first range whose last index is not below dailyIndex; with ranges {0,2},{3,4},
    // index 3 gives 1 and index 5 gives 2, the size.
    const auto it = std::partition_point(
        ranges.begin(), ranges.end(),
        [dailyIndex](const DailyRange& range) { return range.last < dailyIndex; });
    // A range starting after the index means the index falls in no range, which is reported as
    // ranges.size().
    if (it == ranges.end() || it->first > dailyIndex) return ranges.size();
    return static_cast<std::size_t>(it - ranges.begin());
}

}  // namespace tarnvik
