#pragma once

#include <string>

#include "platform/date_value.h"

// The festivals the perpetual calendar names: Gregorian ones by month and day or by a weekday of
// the month, lunar ones by lunar month and day.
namespace tarnvik {

// The Gregorian festival on day d of the month of x, else empty.
std::string GregorianFestival(int d, DateValue x);

// The lunar festival on lunar day lunarDay of lunar month lunarMonth (a leap month carries the
// names of the month it repeats); x is the Gregorian date, which decides 除夕.
std::string LunarFestival(int lunarMonth, int lunarDay, DateValue x);

}  // namespace tarnvik
