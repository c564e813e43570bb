#include "calendar/solar_terms.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calendar/day_arithmetic.h"

namespace tarnvik {
namespace {

using enum SolarTerm;

TEST(SolarTerms, Moments) {
    struct Case {
        int year;
        SolarTerm term;
        double day;
    };
    const std::vector<Case> cases = {
        {2024, kMinorCold, 6.19938},        {2024, kStartOfSpring, 35.68431},
        {2024, kWinterSolstice, 356.72085}, {1900, kMinorCold, 6.09266},
        {2100, kWinterSolstice, 356.16849}, {1582, kMinorCold, -4.11296},
        {649, kStartOfSpring, 31.98022},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SolarTermDay(c.year, c.term), c.day, 5e-6) << c.year;
}

TEST(SolarTerms, MonthAndDay) {
    struct Case {
        int year;
        SolarTerm term;
        std::optional<SolarTermDate> date;
    };
    const std::vector<Case> cases = {
        {2024, kMinorCold, SolarTermDate{1, 6}},
        {2024, kStartOfSpring, SolarTermDate{2, 4}},
        {2024, kWinterSolstice, SolarTermDate{12, 21}},
        {2100, kWinterSolstice, SolarTermDate{12, 22}},
        {649, kStartOfSpring, SolarTermDate{1, 31}},  // 31.98 is January 31, not February 0
        {1582, kMinorCold, SolarTermDate{12, 26}},    // before 1 January: 1581-12-26
        {837, kMinorCold, SolarTermDate{12, 31}},     // 836-12-31
        // After the reform: day 287 of 1582 is 10-24, not 10-14.
        {1582, kFrostsDescent, SolarTermDate{10, 24}},
        {1582, kWinterSolstice, SolarTermDate{12, 22}},
        {2024, static_cast<SolarTerm>(25), std::nullopt},  // a cast beyond the 24 terms
        {2024, static_cast<SolarTerm>(0), std::nullopt},
        // The formula says 00:05 on the 4th; officially the 3rd.
        {2083, kStartOfSpring, SolarTermDate{2, 3}},
        {1979, kMajorCold, SolarTermDate{1, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolarTermTime(c.year, c.term), c.date) << c.year << " " << TermNumber(c.term);
}

// Numbers come in and go out as 1 (小寒) .. 24 (冬至), the order of the calendar year.
TEST(SolarTerms, Numbers) {
    EXPECT_EQ(SolarTermFromNumber(1), kMinorCold);
    EXPECT_EQ(SolarTermFromNumber(3), kStartOfSpring);
    EXPECT_EQ(SolarTermFromNumber(24), kWinterSolstice);
    EXPECT_EQ(SolarTermFromNumber(0), std::nullopt);
    EXPECT_EQ(SolarTermFromNumber(25), std::nullopt);
    for (int k = 1; k <= kSolarTermCount; ++k)
        EXPECT_EQ(TermNumber(kSolarTermsOfTheYear[static_cast<std::size_t>(k - 1)]), k);
}

// Every term of every year of the engine's range falls on a day that existed, and on the day of
// its moment: counted from 1 January, the day is the term's day of the year.
TEST(SolarTerms, EveryTermFallsOnARealDate) {
    for (int year = -849; year <= 2100; ++year) {
        if (year == 0) continue;
        const int firstDay = DayNumber(year, 1, 1);
        for (const SolarTerm term : kSolarTermsOfTheYear) {
            const int k = TermNumber(term);
            const std::optional<SolarTermDate> date = SolarTermTime(year, term);
            ASSERT_TRUE(date.has_value()) << year << " " << k;
            const auto [month, day] = *date;
            const bool lastDecember = term <= kMajorCold && month == 12;
            const int termYear = lastDecember ? (year == 1 ? -1 : year - 1) : year;
            ASSERT_GE(month, 1) << year << " " << k;
            ASSERT_LE(month, 12) << year << " " << k;
            ASSERT_GE(day, 1) << year << " " << k;
            ASSERT_LE(day, MonthLength(termYear, month)) << year << " " << k;
            ASSERT_NE(CalendarKindOf(termYear, month, day), CalendarKind::Skipped)
                << year << " " << k;
            ASSERT_EQ(DayNumber(termYear, month, day) - firstDay + 1,
                      SolarTermDayOfYear(year, term))
                << year << " " << k;
        }
    }
}

TEST(SolarTerms, Names) {
    EXPECT_EQ(SolarTermName(kStartOfSpring), "立春");
    EXPECT_EQ(SolarTermName(kWinterSolstice), "冬至");
    EXPECT_EQ(SolarTermName(kMinorCold), "小寒");
    EXPECT_EQ(SolarTermName(kMajorCold), "大寒");
    EXPECT_EQ(SolarTermName(static_cast<SolarTerm>(25)), "");
    EXPECT_EQ(SolarTermName(static_cast<SolarTerm>(0)), "");
}

}  // namespace
}  // namespace tarnvik
