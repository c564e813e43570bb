#include "scan/stock_signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "planted_market.h"

namespace tarnvik {
namespace {

std::vector<DailyBar> Bars(const std::vector<test::PlantedBar>& planted) {
    std::vector<DailyBar> bars;
    for (const test::PlantedBar& b : planted)
        bars.push_back({{static_cast<int>(b.date / 10000), static_cast<int>(b.date / 100 % 100),
                         static_cast<int>(b.date % 100)},
                        b.close / 100.0,
                        b.high / 100.0,
                        b.low / 100.0,
                        b.close / 100.0,
                        1000,
                        0});
    return bars;
}

int DayOf(int year, int month, int day) {
    return *TryEncodeDate(year, month, day);
}

ScanSettings TenPercent() {
    ScanSettings settings;
    settings.reversal = 0.10;
    return settings;
}

TEST(StockSignal, AfterAHighTheLevelsOfHighDown) {
    const std::optional<StockSignal> s = FindStockSignal(Bars(test::kSwingUp), TenPercent());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lastDate, (CivilDate{2024, 3, 8}));
    EXPECT_EQ(s->close, 16.2);
    EXPECT_EQ(s->start.kind, TurnKind::kLow);
    EXPECT_EQ(s->start.date, (CivilDate{2024, 2, 19}));
    EXPECT_EQ(s->start.price, 10);
    EXPECT_EQ(s->end.kind, TurnKind::kHigh);
    EXPECT_EQ(s->end.date, (CivilDate{2024, 3, 1}));
    EXPECT_EQ(s->end.price, 20);
    EXPECT_EQ(s->levelCommand, PriceCommand::kHighDown);
    EXPECT_EQ(s->level.row, 2u);
    EXPECT_EQ(s->level.ratio, 0.382);
    EXPECT_EQ(s->level.price, 16.18f);
    // From the single-precision level, in double: 16.18f is 16.18000030517578.
    EXPECT_EQ(s->distancePercent, std::fabs(16.2 - static_cast<double>(16.18f)) / 16.2 * 100);
    EXPECT_EQ(s->windowDay, DayOf(2024, 3, 14));
    EXPECT_EQ(s->windowWeekdays, 4);
    EXPECT_TRUE(s->listed);
}

TEST(StockSignal, AfterALowTheLevelsOfLowUp) {
    const std::optional<StockSignal> s = FindStockSignal(Bars(test::kSwingDown), TenPercent());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->start.kind, TurnKind::kHigh);
    EXPECT_EQ(s->start.price, 20);
    EXPECT_EQ(s->end.kind, TurnKind::kLow);
    EXPECT_EQ(s->end.date, (CivilDate{2024, 3, 1}));
    EXPECT_EQ(s->end.price, 10);
    EXPECT_EQ(s->levelCommand, PriceCommand::kLowUp);
    EXPECT_EQ(s->level.row, 0u);
    EXPECT_EQ(s->level.price, 11.91f);
    EXPECT_EQ(s->distancePercent, std::fabs(11.95 - static_cast<double>(11.91f)) / 11.95 * 100);
    EXPECT_EQ(s->windowDay, DayOf(2024, 3, 14));
    EXPECT_TRUE(s->listed);
}

// The limits count as in: a distance equal to --near (no slack) and a window exactly N
// weekdays on.
TEST(StockSignal, ListedUpToTheLimitsInclusive) {
    const std::vector<DailyBar> bars = Bars(test::kSwingUp);
    const double distance = std::fabs(16.2 - static_cast<double>(16.18f)) / 16.2 * 100;
    struct Case {
        double near;
        int within;
        bool listed;
    };
    const Case cases[] = {
        {distance, 4, true},  {std::nextafter(distance, 0.0), 4, false},
        {distance, 3, false}, {0.0, 100, false},
        {100.0, 0, false},
    };
    for (const Case& c : cases) {
        ScanSettings settings = TenPercent();
        settings.nearPercent = c.near;
        settings.withinWeekdays = c.within;
        EXPECT_EQ(FindStockSignal(bars, settings)->listed, c.listed) << c.near << " " << c.within;
    }
    EXPECT_FALSE(FindStockSignal(Bars(test::FarFromLevel()), TenPercent())->listed);
    const std::optional<StockSignal> late =
        FindStockSignal(Bars(test::WindowTooLate()), TenPercent());
    EXPECT_EQ(late->windowDay, DayOf(2024, 3, 22));
    EXPECT_EQ(late->windowWeekdays, 6);
    EXPECT_FALSE(late->listed);
}

// A close halfway between two levels takes the first in the command's order: 高点下跌 lists
// its levels from the top down.
TEST(StockSignal, TieGoesToTheFirstLevel) {
    std::vector<DailyBar> bars = Bars(test::kSwingUp);
    const double halfway = (static_cast<double>(16.18f) + static_cast<double>(15.0f)) / 2;
    bars.back().close = bars.back().open = halfway;
    bars.back().high = halfway + 0.1;
    bars.back().low = halfway - 0.1;
    const std::optional<StockSignal> s = FindStockSignal(bars, TenPercent());
    ASSERT_EQ(s->end.kind, TurnKind::kHigh);
    EXPECT_EQ(s->level.row, 2u);
    EXPECT_EQ(s->level.price, 16.18f);
}

TEST(StockSignal, NoneWithoutTwoTurns) {
    EXPECT_FALSE(FindStockSignal(Bars(test::kOnePivot), TenPercent()));
    EXPECT_FALSE(FindStockSignal({}, TenPercent()));
}

// Seven years after the last turn every fibonacci window lies behind (the last is 2,583 days
// out): no window, not listed, however near the level.
TEST(StockSignal, NoWindowAfterTheLastProjection) {
    std::vector<DailyBar> bars = Bars(test::kSwingUp);
    bars.push_back(bars.back());
    bars.back().date = {2032, 1, 5};
    const std::optional<StockSignal> s = FindStockSignal(bars, TenPercent());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level.row, 2u);
    EXPECT_FALSE(s->windowDay);
    EXPECT_FALSE(s->listed);
}

TEST(StockSignal, WeekdaysAfterTheLastBar) {
    struct Case {
        CivilDate from, to;
        int weekdays;
    };
    const Case cases[] = {
        {{2024, 3, 8}, {2024, 3, 8}, 0},    // the same day
        {{2024, 3, 8}, {2024, 3, 7}, 0},    // before
        {{2024, 3, 8}, {2024, 3, 9}, 0},    // Friday to Saturday
        {{2024, 3, 8}, {2024, 3, 10}, 0},   // Friday to Sunday
        {{2024, 3, 8}, {2024, 3, 11}, 1},   // Friday to Monday
        {{2024, 3, 9}, {2024, 3, 11}, 1},   // Saturday to Monday
        {{2024, 3, 7}, {2024, 3, 14}, 5},   // a week, Thursday to Thursday
        {{2024, 3, 8}, {2024, 3, 22}, 10},  // two weeks
        {{2024, 3, 6}, {2024, 3, 25}, 13},  // Wednesday to the Monday after next but one
        {{1899, 12, 29}, {1900, 1, 1}, 1},  // across the date values' day 0, Friday to Monday
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekdaysAfter(DayOf(c.from.year, c.from.month, c.from.day),
                                DayOf(c.to.year, c.to.month, c.to.day)),
                  c.weekdays)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " to " << c.to.month
            << "-" << c.to.day;
}

}  // namespace
}  // namespace tarnvik
