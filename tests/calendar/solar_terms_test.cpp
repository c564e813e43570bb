#include "calendar/solar_terms.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/day_arithmetic.h"

namespace tarnvik {
namespace {

TEST(SolarTerms, Moments) {
    struct Case {
        int year, k;
        double day;
    };
    const std::vector<Case> cases = {
        {2024, 1, 6.19938},    {2024, 3, 35.68431}, {2024, 24, 356.72085}, {1900, 1, 6.09266},
        {2100, 24, 356.16849}, {1582, 1, -4.11296}, {649, 3, 31.98022},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SolarTermDay(c.year, c.k), c.day, 5e-6) << c.year;
}

TEST(SolarTerms, MonthAndDay) {
    struct Case {
        int year, j, month, day;
        bool ok;
    };
    const std::vector<Case> cases = {
        {2024, 0, 1, 6, true},    {2024, 2, 2, 4, true},   {2024, 23, 12, 21, true},
        {2100, 23, 12, 22, true}, {649, 2, 1, 31, true},  // 31.98 is January 31, not February 0
        {1582, 0, 12, 26, true},                          // before 1 January: 1581-12-26
        {837, 0, 12, 31, true},                           // 836-12-31
        {1582, 19, 10, 24, true},  // after the reform: day 287 of 1582 is 10-24, not 10-14
        {1582, 23, 12, 22, true}, {2024, 24, 0, 0, false}, {2024, -1, 0, 0, false},
        {2083, 2, 2, 3, true},  // the formula says 00:05 on the 4th; officially the 3rd
        {1979, 1, 1, 20, true},
    };
    for (const Case& c : cases) {
        int month = -9, day = -9;
        EXPECT_EQ(SolarTermTime(c.year, c.j, month, day), c.ok) << c.year << " " << c.j;
        EXPECT_EQ(month, c.month) << c.year << " " << c.j;
        EXPECT_EQ(day, c.day) << c.year << " " << c.j;
    }
}

// Every term of every year of the engine's range falls on a day that existed, and on the day of
// its moment: counted from 1 January, the day is the term's day of the year.
TEST(SolarTerms, EveryTermFallsOnARealDate) {
    for (int year = -849; year <= 2100; ++year) {
        if (year == 0) continue;
        const int firstDay = DayNumber(year, 1, 1);
        for (int j = 0; j < 24; ++j) {
            int month = 0, day = 0;
            ASSERT_TRUE(SolarTermTime(year, j, month, day));
            const int termYear = j < 2 && month == 12 ? (year == 1 ? -1 : year - 1) : year;
            ASSERT_GE(month, 1) << year << " " << j;
            ASSERT_LE(month, 12) << year << " " << j;
            ASSERT_GE(day, 1) << year << " " << j;
            ASSERT_LE(day, MonthLength(termYear, month)) << year << " " << j;
            ASSERT_NE(CalendarKindOf(termYear, month, day), CalendarKind::Skipped)
                << year << " " << j;
            ASSERT_EQ(DayNumber(termYear, month, day) - firstDay + 1,
                      SolarTermDayOfYear(year, j + 1))
                << year << " " << j;
        }
    }
}

TEST(SolarTerms, Names) {
    EXPECT_EQ(SolarTermName(0), "立春");
    EXPECT_EQ(SolarTermName(21), "冬至");
    EXPECT_EQ(SolarTermName(22), "小寒");
    EXPECT_EQ(SolarTermName(23), "大寒");
    EXPECT_EQ(SolarTermName(24), "");
    EXPECT_EQ(SolarTermName(-1), "");
}

}  // namespace
}  // namespace tarnvik
