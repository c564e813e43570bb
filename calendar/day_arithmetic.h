#pragma once

#include <cstdint>
#include <string>

#include "platform/date_value.h"

// Day counts across the Julian/Gregorian change of October 1582, and weekdays. Years use
// historical numbering (−1 precedes 1); year 0 is accepted where the formulas define it.
namespace tarnvik {

enum class CalendarKind : std::uint8_t { Skipped = 0, Julian = 1, Gregorian = 2 };

// Which calendar a triple belongs to; the ten dates 1582-10-05..14 are Skipped.
CalendarKind CalendarKindOf(int year, int month, int day);

// Julian rule through 1582 (year 0 and −1, −5, … are leap years), Gregorian rule after it.
bool HasLeapDay(int year);

// Days in the month; 0 for a month outside 1..12. October 1582 keeps its 31 days.
int MonthLength(int year, int month);

// 1-based day of the year, ignoring the reform; day 0 names the last day of the month before.
int DayInYear(int year, int month, int day);

// Running count with 0001-01-01 (Julian) = 1; Skipped dates count as Julian.
int DayNumber(int year, int month, int day);

// Running count with 1582-10-15 = 577736 (a proleptic Gregorian ordinal); 0 for Skipped. Below
// year 1 it advances by one day at every year boundary through year 0 and gives −849-01-21 (the
// lunar epoch) −310443; it steps back one day from 0-12-31 (0) to 0001-01-01 (−1).
int OrdinalDay(int year, int month, int day);

// The weekday of a date in the calendar of its time (Julian before 1582-10-15).
Weekday WeekdayOfDay(int year, int month, int day);

// The weekday of a serial day, its triple read as WeekdayOfDay reads it.
Weekday WeekdayOf(int day);

// One-character Chinese weekday name, "日" for Sunday; empty for a value outside the seven days.
std::string WeekdayName(Weekday weekday);

}  // namespace tarnvik
