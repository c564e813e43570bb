#include "calendar/day_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {
namespace {

struct Date {
    int year, month, day;
};

TEST(CalendarDays, KindAroundTheReform) {
    struct Case {
        Date date;
        CalendarKind kind;
    };
    const std::vector<Case> cases = {
        {{1582, 10, 4}, CalendarKind::Julian},    {{1582, 10, 5}, CalendarKind::Skipped},
        {{1582, 10, 14}, CalendarKind::Skipped},  {{1582, 10, 15}, CalendarKind::Gregorian},
        {{1582, 11, 1}, CalendarKind::Gregorian}, {{1582, 9, 30}, CalendarKind::Julian},
        {{1583, 1, 1}, CalendarKind::Gregorian},  {{1582, 10, 0}, CalendarKind::Julian},
        {{1581, 12, 31}, CalendarKind::Julian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarKindOf(c.date.year, c.date.month, c.date.day), c.kind)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

TEST(CalendarDays, LeapYearsJulianThenGregorian) {
    const std::vector<std::pair<int, bool>> cases = {
        {1500, true}, {1582, false}, {1600, true}, {1700, false}, {2000, true}, {2100, false},
        {0, true},    {-1, true},    {-4, false},  {-5, true},    {1584, true}, {1900, false},
    };
    for (const auto& [year, leap] : cases)
        EXPECT_EQ(HasLeapDay(year), leap) << year;
}

TEST(CalendarDays, MonthLengths) {
    EXPECT_EQ(MonthLength(1500, 2), 29);
    EXPECT_EQ(MonthLength(1700, 2), 28);
    EXPECT_EQ(MonthLength(1582, 10), 31);  // the skipped days live only in the day counts
    EXPECT_EQ(MonthLength(2023, 4), 30);
    EXPECT_EQ(MonthLength(2023, 12), 31);
    for (const int month : {0, -1, 13})
        EXPECT_EQ(MonthLength(2024, month), 0) << month;
}

TEST(CalendarDays, DayInYearIgnoresTheReform) {
    EXPECT_EQ(DayInYear(1582, 10, 15), 288);
    EXPECT_EQ(DayInYear(2024, 1, 0), 0);
    EXPECT_EQ(DayInYear(2024, 3, 1), 61);
    EXPECT_EQ(DayInYear(2023, 12, 31), 365);
}

TEST(CalendarDays, DayNumberAcrossTheReformAndYearZero) {
    struct Case {
        Date date;
        int number;
    };
    const std::vector<Case> cases = {
        {{1582, 10, 4}, 577737},  {{1582, 10, 15}, 577738}, {{1582, 10, 5}, 577738},
        {{1582, 10, 14}, 577747}, {{1582, 10, 24}, 577747}, {{1, 1, 1}, 1},
        {{-1, 12, 31}, 0},        {{-1, 1, 1}, -365},       {{0, 1, 1}, 1},
        {{0, 3, 1}, 61},          {{1, 3, 1}, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumber(c.date.year, c.date.month, c.date.day), c.number)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;

    EXPECT_EQ(DayNumber(1500, 3, 1) - DayNumber(1500, 2, 28), 2);
    EXPECT_EQ(DayNumber(1700, 3, 1) - DayNumber(1700, 2, 28), 1);
}

TEST(CalendarDays, OrdinalDay) {
    struct Case {
        Date date;
        int ordinal;
    };
    const std::vector<Case> cases = {
        {{1582, 10, 4}, 577735}, {{1582, 10, 15}, 577736}, {{1582, 10, 5}, 0},
        {{1582, 10, 14}, 0},     {{1, 1, 1}, -1},          {{1899, 12, 31}, 693595},
        {{2024, 1, 1}, 738886},  {{2024, 1, 0}, 738885},   {{-849, 1, 21}, -310443},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrdinalDay(c.date.year, c.date.month, c.date.day), c.ordinal)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

// Below year 1 the count is continuous from the lunar epoch through year 0, then steps back once.
TEST(CalendarDays, OrdinalDayBeforeYearOneAdvancesOneDayAtEveryYearBoundary) {
    for (int year = -849; year < 0; ++year)
        EXPECT_EQ(OrdinalDay(year + 1, 1, 1), OrdinalDay(year, 12, 31) + 1) << year;
    EXPECT_EQ(OrdinalDay(0, 12, 31), 0);
    EXPECT_EQ(OrdinalDay(1, 1, 1), -1);
}

TEST(CalendarDays, Weekdays) {
    const std::vector<std::pair<Date, Weekday>> cases = {
        {{2024, 1, 1}, Weekday::kMonday},
        {{1899, 12, 31}, Weekday::kSunday},
        {{1582, 10, 4}, Weekday::kThursday},  // read as the Julian date
        {{1582, 10, 15}, Weekday::kFriday},   // the next day
    };
    for (const auto& [date, weekday] : cases) {
        // Some time of day, which does not change the day (the fraction of a value before
        // 1899-12-30 counts away from zero).
        int value = *TryEncodeDate(date.year, date.month, date.day);
        value += std::copysign(0.75, value);
        EXPECT_EQ(WeekdayOf(value), weekday) << date.year << "-" << date.month;
    }
    EXPECT_EQ(WeekdayName(Weekday::kSunday), "日");
    EXPECT_EQ(WeekdayName(Weekday::kSaturday), "六");
    EXPECT_EQ(WeekdayName(static_cast<Weekday>(7)), "");
    EXPECT_EQ(WeekdayName(static_cast<Weekday>(-1)), "");
}

// The weekday is (DayNumber − 2) mod 7, so the weekdays follow each other exactly when the day
// number advances by one from each historical date to the next: across the reform (1582-10-04 to
// 1582-10-15), across −1 to 1, and across the Julian leap days that Gregorian years lack.
TEST(CalendarDays, DayNumberAdvancesByOneThroughHistory) {
    int previous = DayNumber(-850, 12, 31);
    for (int year = -849; year <= 2100; ++year) {
        if (year == 0) continue;
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= MonthLength(year, month); ++day) {
                if (CalendarKindOf(year, month, day) == CalendarKind::Skipped) continue;
                const int number = DayNumber(year, month, day);
                ASSERT_EQ(number, previous + 1) << year << "-" << month << "-" << day;
                previous = number;
            }
    }
}

}  // namespace
}  // namespace tarnvik
