#include "calendar/day_arithmetic.h"

#include <array>
#include <string_view>

namespace tarnvik {
namespace {

// Days of the year before the first of each month, in a common and in a leap year.
constexpr std::array<std::array<std::uint16_t, 12>, 2> MonthStartTable = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
}};

// By Weekday, Sunday first.
constexpr std::array<std::string_view, 7> WeekdayNames = {"日", "一", "二", "三", "四", "五", "六"};

// Days of the year before the first of `month`: none before January, the whole year past
// December (so a month count beyond 12 adds whole years of 0-day months, as summing
// MonthLength would).
int DaysBeforeMonth(int year, int month) {
    const int row = HasLeapDay(year) ? 1 : 0;
    if (month <= 1) return 0;
    if (month > 12) return MonthStartTable[row][11] + 31;
    return MonthStartTable[row][month - 1];
}

constexpr int kDayNumberAboveOrdinalBeforeYear1 = 366;

}  // namespace

CalendarKind CalendarKindOf(int year, int month, int day) {
    if (year > 1582) return CalendarKind::Gregorian;
    if (year < 1582) return CalendarKind::Julian;
    if (month < 10) return CalendarKind::Julian;
    if (month == 10 && day <= 4) return CalendarKind::Julian;
    if (month == 10 && day <= 14) return CalendarKind::Skipped;
    return CalendarKind::Gregorian;
}

bool HasLeapDay(int year) {
    if (CalendarKindOf(year, 1, 1) == CalendarKind::Gregorian)
        return year % 4 == 0 && !(year % 100 == 0 && year % 400 != 0);
    if (year >= 0) return year % 4 == 0;
    return (year - 3) % 4 == 0;
}

int MonthLength(int year, int month) {
    switch (month) {
        case 2:
            return HasLeapDay(year) ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 0;
    }
}

int DayInYear(int year, int month, int day) {
    return DaysBeforeMonth(year, month) + day;
}

int DayNumber(int year, int month, int day) {
    int count = year > 0 ? 365 * (year - 1) : 365 * year;
    count += DaysBeforeMonth(year, month) + day;
    if (year < 0) return count - (3 - year) / 4;
    int reform = 0;
    if (CalendarKindOf(year, month, day) == CalendarKind::Gregorian)
        reform = year <= 1700 ? 10 : 11 + (year - 1701) / 100 - (year - 1601) / 400;
    return count + (year - 1) / 4 - reform;
}

int OrdinalDay(int year, int month, int day) {
    // Below year 1 the count runs with DayNumber, one day per date through year 0, shifted so
    // that the lunar epoch −849-01-21 is −310443.
    if (year < 1) return DayNumber(year, month, day) - kDayNumberAboveOrdinalBeforeYear1;
    const int y1 = year - 1;
    const int d = DayInYear(year, month, day);
    switch (CalendarKindOf(year, month, day)) {
        case CalendarKind::Gregorian:
            return d + 365 * y1 + y1 / 4 - y1 / 100 + y1 / 400;
        case CalendarKind::Julian:
            return d + 365 * y1 + y1 / 4 - 2;
        case CalendarKind::Skipped:
            break;
    }
    return 0;
}

Weekday WeekdayOfDay(int year, int month, int day) {
    // Day number 1, 0001-01-01 of the Julian calendar, was a Saturday.
    const int w = (DayNumber(year, month, day) - 2) % 7;
    return static_cast<Weekday>(w < 0 ? w + 7 : w);
}

Weekday WeekdayOf(int day) {
    const CivilDate date = DecodeDate(day);
    return WeekdayOfDay(date.year, date.month, date.day);
}

std::string WeekdayName(Weekday weekday) {
    const int w = static_cast<int>(weekday);
    if (w < 0 || w > 6) return {};
    return std::string(WeekdayNames[static_cast<std::size_t>(w)]);
}

}  // namespace tarnvik
