/*
 * Tests grouping daily bars into weekly and monthly bars, the shown-bars pipeline that adjusts for
 * ex-rights events before grouping, and MovingAverage. kDaily spans the Spring Festival gap and
 * New Year, so ISO week and calendar month boundaries fall differently. Each grouped bar takes the
 * first open, highest high, lowest low and last close of its days, sums their volume and amount,
 * and is dated by its last day. dailyRanges holds the inclusive daily index range behind each
 * group, and GroupHolding maps a daily index back to its group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series/moving_average.h"
#include "series/periods.h"
#include "series/shown_bars.h"
#include "series_fixtures.h"

namespace tarnvik {
namespace {

using test::Bar;
using test::BarTexts;
using test::Event;
using test::Series;

// Gives bar i the amount 1000·(i+1), different for every day, so a group's amount shows exactly
// which days were summed: week {4, 7} gets 5000+6000+7000+8000 = 26000.
std::vector<DailyBar> AmountsFrom(std::vector<DailyBar> bars) {
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i].amount = 1000.0 * static_cast<double>(i + 1);
    return bars;
}

// Around New Year 2025 (ISO week 1 of 2025 starts on Monday 2024-12-30) and the Spring Festival
// of 2024 (no trading from 02-09 to 02-18: one week without bars).
const std::vector<DailyBar> kDaily = AmountsFrom({
    Bar("2024-02-05", 10.0, 10.5, 9.8, 10.2, 100),   // 0: week of 02-05
    Bar("2024-02-08", 10.2, 11.0, 10.1, 10.8, 200),  // 1
    Bar("2024-02-19", 10.8, 10.9, 9.5, 9.6, 300),    // 2: week of 02-19, after an empty week
    Bar("2024-12-27", 9.6, 9.9, 9.4, 9.7, 400),      // 3: Friday, week of 12-23
    Bar("2024-12-30", 9.7, 9.8, 9.0, 9.1, 500),      // 4: Monday, ISO 2025-W01
    Bar("2024-12-31", 9.1, 9.3, 9.05, 9.2, 600),     // 5
    Bar("2025-01-02", 9.2, 9.6, 9.1, 9.5, 700),      // 6
    Bar("2025-01-03", 9.5, 9.55, 9.3, 9.4, 800),     // 7: Friday
    Bar("2025-01-06", 9.4, 9.45, 9.2, 9.3, 900),     // 8: Monday, 2025-W02
});

TEST(GroupBars, WeeksAreIsoWeeksAcrossNewYearAndHolidays) {
    // 2024-12-30 to 2025-01-03 form one week across the year change, while Friday 2024-12-27 stays
    // in the week before. The empty holiday week produces no bar at all, not an empty one.
    const GroupedBars weeks = GroupBars(kDaily, Period::kWeek);
    EXPECT_EQ(BarTexts(weeks.bars),
              (std::vector<std::string>{
                  "2024-02-08 10 11 9.8 10.8 300", "2024-02-19 10.8 10.9 9.5 9.6 300",
                  "2024-12-27 9.6 9.9 9.4 9.7 400", "2025-01-03 9.7 9.8 9 9.4 2600",
                  "2025-01-06 9.4 9.45 9.2 9.3 900"}));
    EXPECT_EQ(weeks.dailyRanges, (std::vector<DailyRange>{{0, 1}, {2, 2}, {3, 3}, {4, 7}, {8, 8}}));
    EXPECT_EQ(weeks.bars[3].amount, 5000.0 + 6000 + 7000 + 8000);
}

TEST(GroupBars, MonthsAreCalendarMonths) {
    // Months split at calendar boundaries: 12-30 and 12-31 join December's 12-27 in {3, 5}, unlike
    // the weekly grouping, which puts them with January.
    const GroupedBars months = GroupBars(kDaily, Period::kMonth);
    EXPECT_EQ(BarTexts(months.bars), (std::vector<std::string>{"2024-02-19 10 11 9.5 9.6 600",
                                                               "2024-12-31 9.6 9.9 9 9.2 1500",
                                                               "2025-01-06 9.2 9.6 9.1 9.3 2400"}));
    EXPECT_EQ(months.dailyRanges, (std::vector<DailyRange>{{0, 2}, {3, 5}, {6, 8}}));
}

TEST(GroupBars, DaysAreTheBarsThemselves) {
    // Period::kDay returns the bars unchanged, each with a one-day range {i, i}. An empty input
    // gives no bars.
    const GroupedBars days = GroupBars(kDaily, Period::kDay);
    EXPECT_EQ(BarTexts(days.bars), BarTexts(kDaily));
    ASSERT_EQ(days.dailyRanges.size(), kDaily.size());
    for (std::size_t i = 0; i < kDaily.size(); ++i)
        EXPECT_EQ(days.dailyRanges[i], (DailyRange{i, i}));
    EXPECT_TRUE(GroupBars({}, Period::kWeek).bars.empty());
}

TEST(GroupBars, GroupHoldingFindsTheBarOfEveryDay) {
    const GroupedBars weeks = GroupBars(kDaily, Period::kWeek);
    const std::size_t expected[] = {0, 0, 1, 2, 3, 3, 3, 3, 4};
    for (std::size_t i = 0; i < kDaily.size(); ++i)
        EXPECT_EQ(GroupHolding(weeks.dailyRanges, i), expected[i]) << i;
    // An index one past the last day yields the group count, a past-the-end group index, rather
    // than a failure.
    EXPECT_EQ(GroupHolding(weeks.dailyRanges, kDaily.size()), weeks.dailyRanges.size());
}

TEST(PrepareShownBars, AdjustsBeforeGrouping) {
    // A week holding the ex-rights day: its open comes from the adjusted Monday.
    const BarSeries daily = Series({
        Bar("2024-06-03", 20.00, 20.50, 19.80, 20.00),
        Bar("2024-06-04", 20.10, 20.40, 19.90, 20.20),
        Bar("2024-06-05", 10.10, 10.30, 10.00, 10.20),
        Bar("2024-06-11", 10.20, 10.50, 10.10, 10.40),
    });
    const std::vector<ExRightsEvent> events = {Event("2024-06-05", 0, 10)};
    // Forward adjustment halves prices before 2024-06-05 here (10 bonus shares per 10). Grouping
    // after adjusting gives the week open 20.00/2 = 10 and low 19.80/2 = 9.9. Grouping first would
    // mix unadjusted and adjusted days in one bar.
    ShownBars shown = PrepareShownBars(daily, events, Adjustment::kForward, Period::kWeek);
    ASSERT_TRUE(shown.ok()) << shown.error;
    EXPECT_EQ(BarTexts(shown.series.bars),
              (std::vector<std::string>{"2024-06-05 10 10.3 9.9 10.2 300",
                                        "2024-06-11 10.2 10.5 10.1 10.4 100"}));
    EXPECT_EQ(shown.dailyRanges, (std::vector<DailyRange>{{0, 2}, {3, 3}}));
    ASSERT_EQ(shown.exRights.size(), 1u);
    EXPECT_EQ(GroupHolding(shown.dailyRanges, shown.exRights[0].dailyIndex), 0u);

    // Back adjustment instead doubles prices from 2024-06-05 on. The month's high 21 is 10.50
    // doubled, and the low 19.8 comes from the unchanged Monday.
    shown = PrepareShownBars(daily, events, Adjustment::kBack, Period::kMonth);
    EXPECT_EQ(BarTexts(shown.series.bars),
              (std::vector<std::string>{"2024-06-11 20 21 19.8 20.8 400"}));

    shown = PrepareShownBars(daily, {{Event("2024-06-05", 300, 0)}}, Adjustment::kForward,
                             Period::kWeek);
    EXPECT_EQ(shown.error, "第 2 行: 2024-06-05 的除权参考价不是正数(前收盘 20.2)");
    EXPECT_TRUE(shown.series.bars.empty());
}

TEST(MovingAverage, NoValueBeforeTheWindowIsFull) {
    std::vector<DailyBar> bars;
    for (int i = 1; i <= 7; ++i)
        bars.push_back(Bar("2024-06-03", i, i, i, i, 1000.0 * i));
    // With window 5, indices 0 to 3 have no value; index 4 averages closes 1 to 5 to 3, and each
    // later index slides the window by one.
    const auto ma5 = MovingAverage(bars, &DailyBar::close, 5);
    ASSERT_EQ(ma5.size(), 7u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(ma5[i].has_value()) << i;
    EXPECT_EQ(ma5[4], 3.0);
    EXPECT_EQ(ma5[5], 4.0);
    EXPECT_EQ(ma5[6], 5.0);

    EXPECT_EQ(MovingAverage(bars, &DailyBar::volume, 7)[6], 4000.0);
    EXPECT_EQ(MovingAverage(bars, &DailyBar::close, 1)[0], 1.0);
    for (const auto& value : MovingAverage(bars, &DailyBar::close, 8))
        EXPECT_FALSE(value.has_value());
    EXPECT_TRUE(MovingAverage({}, &DailyBar::close, 5).empty());
}

TEST(MovingAverage, StaysExactAlongALongSeries) {
    // Prices in fen over 50,000 bars: every average must match its window summed afresh.
    std::vector<DailyBar> bars;
    for (int i = 0; i < 50000; ++i) {
        // Closes run from 1000.00 to 1900.00 in steps of 0.01. i·7919 stays below 2^31, at most
        // about 3.96e8 for i < 50000.
        const double close = (100000 + (i * 7919) % 90001) / 100.0;
        bars.push_back(Bar("2024-06-03", close, close, close, close));
    }
    for (const int length : kCloseAverageLengths) {
        const auto average = MovingAverage(bars, &DailyBar::close, length);
        // Checks start at the first full window, i = length − 1, and step by 997, giving about 50
        // samples per length.
        for (std::size_t i = static_cast<std::size_t>(length) - 1; i < bars.size(); i += 997) {
            double sum = 0;
            for (std::size_t k = i + 1 - static_cast<std::size_t>(length); k <= i; ++k)
                sum += bars[k].close;
            EXPECT_NEAR(*average[i], sum / length, 1e-9) << length << " at " << i;
        }
    }
}

}  // namespace
}  // namespace tarnvik
