#pragma once

#include <optional>

#include "calendar/day_arithmetic.h"
#include "calendar/leap_months.h"
#include "calendar/new_moons.h"

// Conversion of a date (Julian before 1582-10-15) to its Chinese lunar date, years −849..2100.
namespace tarnvik {

// Lunar day 1..30, or −1 when no new moon matches (the Skipped dates of 1582).
int LunarDayOf(int year, int month, int day);

// Lunar month 1..12, negated for a leap month.
int LunarMonthOf(int year, int month, int day);

// LunarMonthOf for a date whose lunar day is already known.
int LunarMonthForDay(int year, int month, int day, int lunarDay);

// A date of the Chinese lunar calendar. The lunar year changes with the lunar month, not with
// January; a leap month repeats the number of the month before it.
struct LunarDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..30, or −1 for a day the 1582 reform skipped
    bool leap = false;
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// Nothing for a year outside −849..2100.
std::optional<LunarDate> SolarToLunar(int year, int month, int day);

}  // namespace tarnvik
