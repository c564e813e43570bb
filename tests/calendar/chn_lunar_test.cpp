/*
 * Tests the conversion of civil dates to lunar dates and the leap-month tables it rests on. Each
 * conversion case goes through SolarToLunar and is checked field by field: year, month, day and
 * leap flag. The cases cover the lunar new year, leap months, months the new-moon series starts a
 * day early or late, the 1582 reform gap and years outside the table. The tables LeapMonthOf and
 * LeapMonthsThrough are then checked against each other, and the real helpers FracPart and RealMod
 * for their sign.
 */
#include "calendar/chn_lunar.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarnvik {
namespace {

struct Conversion {
    int year, month, day;
    int lunarYear, lunarMonth, lunarDay;
    bool leap;
};

// The ASSERT stops this case before the optional is dereferenced, and every expectation names the
// civil date so a failure points at its case.
void ExpectConversion(const Conversion& c) {
    const std::optional<LunarDate> lunar = SolarToLunar(c.year, c.month, c.day);
    ASSERT_TRUE(lunar.has_value()) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(lunar->year, c.lunarYear) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(lunar->month, c.lunarMonth) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(lunar->day, c.lunarDay) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(lunar->leap, c.leap) << c.year << "-" << c.month << "-" << c.day;
}

// The last case shows 1-01-01 converting to lunar year 0, eleventh month, day 19.
TEST(LunarConversion, NewYearAndTheLunarYearChange) {
    const std::vector<Conversion> cases = {
        {2024, 2, 10, 2024, 1, 1, false},  {2024, 2, 9, 2023, 12, 30, false},
        {2024, 1, 1, 2023, 11, 20, false}, {1900, 1, 31, 1900, 1, 1, false},
        {2000, 2, 5, 2000, 1, 1, false},   {2100, 12, 31, 2100, 12, 1, false},
        {1, 1, 1, 0, 11, 19, false},
    };
    for (const Conversion& c : cases)
        ExpectConversion(c);
}

TEST(LunarConversion, LeapMonths) {
    const std::vector<Conversion> cases = {
        {2023, 3, 22, 2023, 2, 1, true},   {2023, 4, 19, 2023, 2, 29, true},
        {2023, 4, 20, 2023, 3, 1, false},  {2020, 5, 23, 2020, 4, 1, true},
        {2033, 12, 22, 2033, 11, 1, true}, {2034, 1, 20, 2033, 12, 1, false},
        {2034, 2, 19, 2034, 1, 1, false},
    };
    for (const Conversion& c : cases)
        ExpectConversion(c);
    // LunarMonthOf gives a leap month as its negative: 2023-03-22 lies in the leap second month,
    // so -2, and the month after it is the plain 3.
    EXPECT_EQ(LunarMonthOf(2023, 3, 22), -2);
    EXPECT_EQ(LunarMonthOf(2023, 4, 20), 3);
}

// Months that the new-moon series starts a day early or late, and their neighbours.
TEST(LunarConversion, CorrectedMonths) {
    const std::vector<Conversion> cases = {
        {1924, 3, 5, 1924, 2, 1, false},    {1924, 4, 3, 1924, 2, 30, false},
        {2018, 11, 7, 2018, 9, 30, false},  {2018, 11, 8, 2018, 10, 1, false},
        {2018, 12, 6, 2018, 10, 29, false}, {2018, 12, 7, 2018, 11, 1, false},
        {1914, 11, 17, 1914, 10, 1, false}, {1914, 11, 16, 1914, 9, 29, false},
        {1916, 2, 3, 1916, 1, 1, false},    {1916, 2, 2, 1915, 12, 29, false},
        {1920, 11, 10, 1920, 10, 1, false}, {2057, 9, 28, 2057, 8, 30, false},
        {2057, 9, 29, 2057, 9, 1, false},   {2057, 10, 27, 2057, 9, 29, false},
        {2057, 10, 28, 2057, 10, 1, false},
    };
    for (const Conversion& c : cases)
        ExpectConversion(c);
}

// The series is right all through April and May 2025; no day is skipped or repeated.
TEST(LunarConversion, Spring2025NeedsNoCorrection) {
    const std::vector<Conversion> cases = {
        {2025, 4, 6, 2025, 3, 9, false},   {2025, 4, 7, 2025, 3, 10, false},
        {2025, 4, 27, 2025, 3, 30, false}, {2025, 4, 28, 2025, 4, 1, false},
        {2025, 5, 26, 2025, 4, 29, false}, {2025, 5, 27, 2025, 5, 1, false},
    };
    for (const Conversion& c : cases)
        ExpectConversion(c);
}

TEST(LunarConversion, AcrossTheReform) {
    ExpectConversion({1582, 10, 4, 1582, 9, 18, false});
    ExpectConversion({1582, 10, 15, 1582, 9, 19, false});
    // Every skipped day, 1582-10-05 through 10-14, converts to month 2, day -1, not leap, while
    // the days on either side step from 9/18 to 9/19 with no lunar day lost.
    for (int day = 5; day <= 14; ++day)
        ExpectConversion({1582, 10, day, 1582, 2, -1, false});
}

TEST(LunarConversion, RefusesYearsOutsideTheTable) {
    // Both -850 and 2101 lie outside the table, so the conversion yields nullopt; LeapMonthOf
    // gives -1 for the same two years.
    for (const int year : {2101, -850})
        EXPECT_EQ(SolarToLunar(year, 6, 1), std::nullopt) << year;
}

// A January date in a lunar month above 6 belongs to the previous lunar year.
TEST(LunarConversion, JanuaryDatesOfTheOldLunarYear) {
    for (const int year : {1, 500, 1582, 1901, 2024, 2100}) {
        const std::optional<LunarDate> lunar = SolarToLunar(year, 1, 2);
        ASSERT_TRUE(lunar.has_value()) << year;
        EXPECT_GT(lunar->month, 6) << year;
        EXPECT_EQ(lunar->year, year - 1) << year;
    }
}

TEST(LeapMonthTables, LeapMonthOf) {
    // 0 means the year has no leap month, 1 to 12 names the leap month, and -1 means the year lies
    // outside the table.
    const std::vector<std::pair<int, int>> cases = {
        {-849, 0}, {-848, 12}, {2023, 2},  {2033, 11}, {2020, 4},
        {2024, 0}, {2100, 0},  {-850, -1}, {2101, -1},
    };
    for (const auto& [year, leapMonth] : cases)
        EXPECT_EQ(LeapMonthOf(year), leapMonth) << year;
}

TEST(LeapMonthTables, LeapCountTellingValues) {
    // Counts run through the given year inclusive. 1200 jumps by two, from 752 to 754: one for its
    // own leap month and one for the extra the next test adds from 1200 to 1499. 1500 drops by
    // one, 864 to 863, because that extra ends while 1500 has no leap month.
    const std::vector<std::pair<int, int>> cases = {
        {-849, 0},   {-848, 1},   {-1, 311},   {0, 311},    {1, 311},     {2, 312},
        {1199, 752}, {1200, 754}, {1499, 864}, {1500, 863}, {2099, 1084}, {2100, 1084},
    };
    for (const auto& [year, count] : cases)
        EXPECT_EQ(LeapMonthsThrough(year), count) << year;
}

TEST(LeapMonthTables, LeapCountFollowsTheLeapMonthText) {
    int count = 0;
    for (int year = -848; year <= 2100; ++year) {
        if (LeapMonthOf(year) != 0) ++count;
        // Through 1200 to 1499 the stored count runs one above the leap months LeapMonthOf lists.
        const int extra = year >= 1200 && year <= 1499 ? 1 : 0;
        ASSERT_EQ(LeapMonthsThrough(year), count + extra) << year;
    }
}

// Both helpers keep the sign of x, as fmod does: RealMod(-3, 12) is -3, not 9.
TEST(NewMoonArithmetic, RealHelpersKeepTheSignOfX) {
    EXPECT_DOUBLE_EQ(FracPart(2.75), 0.75);
    EXPECT_DOUBLE_EQ(FracPart(-2.75), -0.75);
    EXPECT_DOUBLE_EQ(RealMod(14, 12), 2);
    EXPECT_DOUBLE_EQ(RealMod(-3, 12), -3);
}

}  // namespace
}  // namespace tarnvik
