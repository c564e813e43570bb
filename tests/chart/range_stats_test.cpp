#include <gtest/gtest.h>

#include "../series/series_fixtures.h"
#include "chart/averages.h"
#include "chart/ex_rights_marks.h"
#include "chart/range_stats.h"

namespace tarnvik {
namespace {

using test::Bar;

const std::vector<DailyBar> kBars = {
    Bar("2024-06-03", 10.0, 10.5, 9.8, 10.2, 1000, 10000),
    Bar("2024-06-04", 10.2, 11.0, 10.1, 10.8, 2000, 21000),
    Bar("2024-06-05", 10.8, 11.2, 10.4, 10.5, 1500, 16000),
    Bar("2024-06-07", 10.5, 10.6, 9.9, 10.0, 1200, 12000),
};

// Worked by hand: change and amplitude from the close before the range (10.20), or from the
// first open when the range starts at the first bar.
TEST(RangeStats, HandWorkedRanges) {
    const auto s = ComputeRangeStats(kBars, 3, 1);  // either order
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(RangeStatsLines(*s, 2),
              (std::vector<std::string>{"区间统计", "2024-06-04 至 2024-06-07", "K线数 3  自然日 4",
                                        "开盘 10.20  收盘 10.00", "涨跌 -0.20  涨跌幅 -1.96%",
                                        "最高 11.20  最低 9.90", "振幅 12.75%（相对前收盘 10.20）",
                                        "总量 4700", "总额 4.9万"}));
    const auto first = ComputeRangeStats(kBars, 0, 0);
    EXPECT_FALSE(first->baseIsPreviousClose);
    EXPECT_DOUBLE_EQ(first->base, 10.0);
    EXPECT_NEAR(first->changePercent, 2.0, 1e-12);
    EXPECT_NEAR(first->amplitudePercent, 7.0, 1e-12);
    EXPECT_EQ(RangeStatsLines(*first, 2)[4], "涨跌 +0.20  涨跌幅 +2.00%");
    // Cut to the bars; nothing when no bar is in the range.
    EXPECT_EQ(ComputeRangeStats(kBars, 2, 40)->bars, 2);
    EXPECT_EQ(ComputeRangeStats(kBars, 5, 9), std::nullopt);
    EXPECT_EQ(ComputeRangeStats({}, 0, 0), std::nullopt);
}

// Each event gets a mark on the bar that holds its day, in words; a week with two events shows
// one mark with both.
TEST(ExRightsMarks, OneMarkPerShownBarWithTheEvents) {
    const BarSeries daily = test::Series(
        {Bar("2024-06-03", 20, 21, 19.5, 20), Bar("2024-06-04", 20, 22, 19.8, 21.5),
         Bar("2024-06-05", 10.8, 11, 10.5, 10.9), Bar("2024-06-06", 10.9, 11.2, 10.6, 11),
         Bar("2024-06-11", 10.9, 11.2, 10.6, 11)});
    const std::vector<ExRightsEvent> events = {test::Event("2024-06-05", 0, 10),
                                               test::Event("2024-06-06", 2.5, 0, 3, 8),
                                               test::Event("2024-06-08", 1, 0)};
    const auto daily_ =
        ExRightsMarks(PrepareShownBars(daily, events, Adjustment::kNone, Period::kDay));
    ASSERT_EQ(daily_.size(), 3u);
    EXPECT_EQ(daily_[0].bar, 2);
    EXPECT_EQ(daily_[0].tooltip, "除权 2024-06-05  每10股 送10股  前收盘 21.50  参考价 10.75");
    EXPECT_EQ(daily_[1].tooltip,
              "除权 2024-06-06  每10股 派2.5元 配3股(配股价8元)  前收盘 10.90  参考价 10.04");
    EXPECT_EQ(daily_[2].bar, 4);  // an event on a Saturday marks the next bar
    const auto weekly =
        ExRightsMarks(PrepareShownBars(daily, events, Adjustment::kForward, Period::kWeek));
    ASSERT_EQ(weekly.size(), 2u);
    EXPECT_EQ(weekly[0].bar, 0);
    EXPECT_NE(weekly[0].tooltip.find("\n除权 2024-06-06"), std::string::npos);
}

TEST(Averages, UsualColoursAndReadoutValues) {
    EXPECT_NE(AverageColour(5), AverageColour(10));
    EXPECT_NE(AverageColour(20), AverageColour(60));
    const int price[] = {2, 3};
    const int volume[] = {2};
    const auto lines = ComputeAverages(kBars, price, volume);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].volume);
    const auto values = AverageValuesAt(lines, 1);
    ASSERT_EQ(values.size(), 2u);  // the price averages only
    EXPECT_DOUBLE_EQ(*values[0].value, 10.5);
    EXPECT_EQ(values[1].value, std::nullopt);
}

}  // namespace
}  // namespace tarnvik
