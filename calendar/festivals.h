#pragma once

#include <string>

#include "platform/date_value.h"

// The festivals the perpetual calendar names: Gregorian ones by month and day or by a weekday of
// the month, lunar ones by lunar month and day.
namespace tarnvik {

// The Gregorian festival on day d of the month of the serial day x, else empty.
std::string GregorianFestival(int d, int x);

// The lunar festival on lunar day lunarDay of lunar month lunarMonth; the days of a leap month
// carry none, except 除夕, which is the day before 正月初一 wherever it falls. x is the serial day,
// which decides 除夕.
std::string LunarFestival(int lunarMonth, int lunarDay, bool leap, int x);

}  // namespace tarnvik
