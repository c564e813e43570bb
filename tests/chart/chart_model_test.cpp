#include <gtest/gtest.h>

#include <algorithm>

#include "chart/chart_view.h"
#include "chart/readout.h"
#include "chart/ticks.h"
#include "chart/time_axis.h"
#include "test_series.h"

namespace tarnvik {
namespace {

int Day(int y, int m, int d) {
    return *TryEncodeDate(y, m, d);
}

TEST(TimeAxis, BarsThenWeekdaysIntoTheFutureAndThePast) {
    // Thu 2024-02-01, Fri 02-02, Mon 02-05, then a holiday week, then Mon 02-19.
    const TimeAxis axis({Day(2024, 2, 1), Day(2024, 2, 2), Day(2024, 2, 5), Day(2024, 2, 19)});
    struct Case {
        int day;
        double slot;
    };
    const Case cases[] = {
        {Day(2024, 2, 1), 0},   {Day(2024, 2, 5), 2},
        {Day(2024, 2, 8), 2.5},                           // a holiday: between its neighbours
        {Day(2024, 2, 19), 3},  {Day(2024, 2, 20), 4},    // the future, weekday by weekday
        {Day(2024, 2, 23), 7},  {Day(2024, 2, 24), 7.5},  // a Saturday before Monday's slot
        {Day(2024, 2, 26), 8},  {Day(2024, 1, 31), -1},   // before the first bar
        {Day(2024, 1, 29), -3}, {Day(2024, 1, 28), -3.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(axis.SlotOf(c.day), c.slot) << c.day;
        if (c.slot == static_cast<long long>(c.slot)) {
            EXPECT_EQ(axis.DayAt(static_cast<long long>(c.slot)), c.day) << c.slot;
        }
    }
}

// Beside weekly and monthly bars a day lies on the bar of its week or month, and the slots
// beyond the bars go on by weeks or months, so a projected date years ahead stays near.
TEST(TimeAxis, WeeksAndMonthsGoOnByTheirPeriod) {
    // Weekly bars dated Fri 2024-02-02, Fri 02-09, Thu 02-15.
    const TimeAxis weeks({Day(2024, 2, 2), Day(2024, 2, 9), Day(2024, 2, 15)},
                         TimeAxis::Step::kWeek);
    EXPECT_EQ(weeks.SlotOf(Day(2024, 2, 7)), 1);   // Wednesday: its week's bar
    EXPECT_EQ(weeks.SlotOf(Day(2024, 2, 16)), 3);  // the week to come
    EXPECT_EQ(weeks.SlotOf(Day(2024, 2, 22)), 3);
    EXPECT_EQ(weeks.SlotOf(Day(2024, 2, 23)), 4);
    EXPECT_EQ(weeks.SlotOf(Day(2024, 1, 31)), 0);  // the first bar's week
    EXPECT_EQ(weeks.SlotOf(Day(2024, 1, 26)), -1);
    EXPECT_EQ(weeks.DayAt(4), Day(2024, 2, 29));
    EXPECT_EQ(weeks.DayAt(-1), Day(2024, 1, 26));
    const TimeAxis months({Day(2024, 1, 31), Day(2024, 2, 29)}, TimeAxis::Step::kMonth);
    EXPECT_EQ(months.SlotOf(Day(2034, 2, 10)), 1 + 120);
    EXPECT_EQ(months.DayAt(3), Day(2024, 4, 30));
    EXPECT_EQ(months.SlotOf(Day(2023, 12, 5)), -1);
    EXPECT_EQ(months.DayAt(-1), Day(2023, 12, 31));
}

TEST(TimeAxis, WeekdayOrdinalsRoundTrip) {
    for (int day = Day(1899, 12, 20); day < Day(1900, 3, 1); ++day) {
        const long long ordinal = WeekdayOrdinal(day);
        const Weekday weekday = DayOfTheWeek(day);
        if (weekday != Weekday::kSunday && weekday != Weekday::kSaturday) {
            EXPECT_EQ(DayOfWeekdayOrdinal(ordinal), day);
        }
        // Friday and Saturday step to Monday.
        if (weekday != Weekday::kFriday && weekday != Weekday::kSaturday) {
            EXPECT_EQ(WeekdayOrdinal(day + 1), ordinal + (weekday == Weekday::kSunday ? 0 : 1))
                << day;
        }
    }
}

TEST(Ticks, NiceStepsCoverTheRange) {
    struct Case {
        double lo, hi;
        int count;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {3.2, 4.1, 4, {3.2, 3.4, 3.6, 3.8, 4.0}},
        {-1.5, 1.5, 3, {-1, 0, 1}},
        {1210, 1790, 6, {1300, 1400, 1500, 1600, 1700}},
        {5, 5, 4, {}},
    };
    for (const Case& c : cases) {
        const auto ticks = NiceTicks(c.lo, c.hi, c.count);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo << ".." << c.hi;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9);
    }
}

TEST(Ticks, DatePeriodsFollowTheZoom) {
    const auto bars = test::RisingBars({2022, 12, 1}, 300);
    std::vector<int> days;
    for (const auto& b : bars)
        days.push_back(Day(b.date.year, b.date.month, b.date.day));
    const TimeAxis axis(days);
    // 4 px a bar: 21 bars a month = 84 px, monthly ticks; the first of them is January 2023.
    // The first bar opens December, so it is a tick too.
    auto ticks = DateTicks(axis, 0, 299, 4, 70);
    ASSERT_EQ(ticks.size(), 14u);  // December 2022 .. January 2024
    EXPECT_EQ(ticks[0].label, "12月");
    EXPECT_FALSE(ticks[0].major);
    EXPECT_EQ(ticks[1].label, "2023");
    EXPECT_TRUE(ticks[1].major);
    EXPECT_EQ(axis.DayAt(ticks[1].slot), Day(2023, 1, 2));
    EXPECT_EQ(ticks[2].label, "2月");
    for (const DateTick& tick : ticks)
        EXPECT_LE(DecodeDate(axis.DayAt(tick.slot)).day, 3);
    // 0.2 px a bar: only year ticks.
    ticks = DateTicks(axis, 0, 299, 0.2, 40);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].label, "2023");
    EXPECT_EQ(ticks[1].label, "2024");
    // 30 px a bar: weekly ticks labelled with the day, a new month with its name.
    ticks = DateTicks(axis, 0, 10, 30, 70);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks[0].label, "12/5");
}

class ChartViewTest : public ::testing::Test {
  protected:
    std::vector<DailyBar> bars = test::RisingBars({2020, 1, 1}, 1000);
    ChartView view{bars};
    void SetUp() override { view.resize(1064, 600); }  // a 1000-pixel price pane
};

TEST_F(ChartViewTest, ZoomKeepsTheSlotUnderTheCursor) {
    for (double x : {0.0, 123.0, 500.0, 999.0}) {
        for (double factor : {2.0, 0.5, 1.25, 30.0}) {
            view.FitAll();
            view.ZoomAt(200, 3);  // away from the clamped edges
            const double before = view.SlotAtX(x);
            view.ZoomAt(x, factor);
            EXPECT_NEAR(view.SlotAtX(x), before, 1e-9) << x << " x" << factor;
        }
    }
}

TEST_F(ChartViewTest, FitAllHomeEndAndPanning) {
    view.FitAll();
    EXPECT_EQ(view.firstVisibleBar(), 0);
    EXPECT_EQ(view.lastVisibleBar(), 999);
    view.ZoomAt(500, 10);
    view.ShowFirst();
    EXPECT_EQ(view.firstVisibleBar(), 0);
    EXPECT_NEAR(view.XOfSlot(0), view.slotWidth() / 2, 1e-9);
    view.ShowLast();
    EXPECT_EQ(view.lastVisibleBar(), 999);
    EXPECT_LT(view.XOfSlot(999), view.layout().price.right());
    // Dragging right by 10 slots' width shows 10 earlier bars.
    const int first = view.firstVisibleBar();
    view.PanPixels(10 * view.slotWidth());
    EXPECT_EQ(view.firstVisibleBar(), first - 10);
    // Panning far into the future stops where the longest projections end, and far into the
    // past where the first bar still shows.
    view.PanSlots(1e9);
    EXPECT_LE(view.leftEdge(), 999 + ChartView::kFutureSlots);
    view.PanSlots(-1e9);
    EXPECT_EQ(view.lastVisibleBar(), 0);
}

TEST_F(ChartViewTest, PricesMapBothWaysOnBothScalesAndFollowTheVisibleBars) {
    view.FitAll();
    for (PriceScale scale : {PriceScale::kLinear, PriceScale::kLogarithmic}) {
        view.setScale(scale);
        for (double price : {12.5, 100.0, 9000.0})
            EXPECT_NEAR(view.PriceAtY(view.YOfPrice(price)), price, price * 1e-9);
        // The visible range with its margins fits inside the pane.
        EXPECT_GT(view.YOfPrice(bars.back().high), view.layout().price.top);
        EXPECT_LT(view.YOfPrice(bars.front().low), view.layout().price.bottom());
    }
    // On a log scale equal ratios are equal distances.
    EXPECT_NEAR(view.YOfPrice(10) - view.YOfPrice(20), view.YOfPrice(100) - view.YOfPrice(200),
                1e-6);
    // Zoomed to the first bars, the range follows them.
    view.setScale(PriceScale::kLinear);
    view.ZoomAt(0, 20);
    view.ShowFirst();
    EXPECT_LT(view.priceHigh(), 20);
}

TEST_F(ChartViewTest, PriceTicksLieInTheRangeAndStandApart) {
    view.FitAll();
    for (PriceScale scale : {PriceScale::kLinear, PriceScale::kLogarithmic}) {
        view.setScale(scale);
        const auto ticks = view.PriceTicks();
        ASSERT_GE(ticks.size(), 3u);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_GE(ticks[i], view.priceLow());
            EXPECT_LE(ticks[i], view.priceHigh());
            if (i > 0) {
                EXPECT_GE(view.YOfPrice(ticks[i - 1]) - view.YOfPrice(ticks[i]), 30);
            }
        }
    }
}

TEST_F(ChartViewTest, HitTestingBarsAndLines) {
    view.ZoomAt(500, 1);
    const double x = view.XOfSlot(990);
    EXPECT_EQ(view.BarAtX(x), 990);
    EXPECT_EQ(view.BarAtX(x + view.slotWidth() * 0.49), 990);
    EXPECT_EQ(view.BarAtX(x + view.slotWidth() * 0.51), 991);
    EXPECT_EQ(view.BarAtX(view.XOfSlot(1003)), std::nullopt);  // the future has no bars
    EXPECT_EQ(view.BarAtX(-5), std::nullopt);                  // outside the pane

    const double prices[] = {view.PriceAtY(100), view.PriceAtY(104), view.PriceAtY(300)};
    EXPECT_EQ(view.HitPriceLine(101, prices, 4), 0u);
    EXPECT_EQ(view.HitPriceLine(103, prices, 4), 1u);
    EXPECT_EQ(view.HitPriceLine(200, prices, 4), std::nullopt);
    const double slots[] = {980, 1010};
    EXPECT_EQ(view.HitSlotLine(view.XOfSlot(1010) + 2, slots, 4), 1u);
    EXPECT_EQ(view.HitSlotLine(view.XOfSlot(995), slots, 4), std::nullopt);
}

TEST(Readout, DateLunarDateWeekdayPricesChangeAmplitudeAndVolume) {
    const auto bars = test::WeekdayBars({2024, 3, 13}, {10, 11});
    EXPECT_EQ(Readout(bars, 1, 2),
              "2024 年 03月 14日 (农历 2024年 二月 初五  星期四 )  开 10.00  高 11.11  低 9.90"
              "  收 11.00  涨跌 +10.00%  振幅 12.10%  量 2000");
    // No previous close: neither change nor amplitude.
    EXPECT_EQ(Readout(bars, 0, 2).find("涨跌"), std::string::npos);
    EXPECT_EQ(Readout(bars, 0, 2).find("振幅"), std::string::npos);
}

// Volume and amount in 万 and 亿 as terminals show them, then the averages that have a value.
TEST(Readout, VolumeAndAmountInWanAndYiThenTheAverages) {
    std::vector<DailyBar> bars = test::WeekdayBars({2024, 3, 13}, {10, 11});
    bars[1].volume = 19426455;
    bars[1].amount = 325'000'000;
    const AverageValue averages[] = {{5, 10.5}, {10, std::nullopt}, {20, 10.456}};
    const auto parts = ReadoutParts(bars, 1, 2, averages);
    const std::vector<std::string> tail(parts.end() - 4, parts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"量 1942.6万", "成交额 3.25亿", "MA5 10.50",
                                              "MA20 10.46"}));
    bars[1].amount = 0;  // a file without amounts shows none
    EXPECT_EQ(Readout(bars, 1, 2).find("成交额"), std::string::npos);
}

// A fund priced in li reads with three decimals; the change stays in two.
TEST(Readout, PricesInLiShowThreeDecimals) {
    const std::vector<DailyBar> bars = {{{2024, 3, 13}, 4.85, 4.862, 4.801, 4.85, 1000, 0},
                                        {{2024, 3, 14}, 4.85, 4.9, 4.845, 4.883, 2000, 0}};
    EXPECT_EQ(ReadoutParts(bars, 1, UnitDecimals(PriceUnit::kLi)),
              (std::vector<std::string>{"2024 年 03月 14日 (农历 2024年 二月 初五  星期四 )",
                                        "开 4.850", "高 4.900", "低 4.845", "收 4.883",
                                        "涨跌 +0.68%", "振幅 1.13%", "量 2000"}));
}

TEST(SolarTerms, TheTermsOfASpring) {
    const auto marks = SolarTermsBetween(Day(2024, 2, 1), Day(2024, 3, 31));
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].day, Day(2024, 2, 4));
    EXPECT_EQ(marks[0].name, "立春");
    EXPECT_EQ(marks[3].name, "春分");
}

// Until the 16th century 小寒 could fall before 1 January: the 小寒 of 1001 is 1000-12-30.
TEST(SolarTerms, AJanuaryTermInTheDecemberBefore) {
    const auto december1000 = SolarTermsBetween(Day(1000, 12, 1), Day(1000, 12, 31));
    ASSERT_EQ(december1000.size(), 3u);
    EXPECT_EQ(december1000[2].day, Day(1000, 12, 30));
    EXPECT_EQ(december1000[2].name, "小寒");
    for (const auto& mark : SolarTermsBetween(Day(1001, 12, 1), Day(1001, 12, 31)))
        EXPECT_NE(mark.day, Day(1001, 12, 30)) << mark.name;
}

}  // namespace
}  // namespace tarnvik
