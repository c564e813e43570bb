#pragma once

#include "platform/date_value.h"

// The day a projected date is printed on: moved off the weekend and decoded once for its line.
namespace tarnvik {

// A serial day with what a line prints of it: its calendar date ({0, 0, 0} outside the years
// 1..9999) and its weekday as the calendar of its time names it (Julian before 1582-10-15).
struct PrintedDay {
    int day = 0;
    CivilDate date;
    Weekday weekday = Weekday::kSunday;
};

PrintedDay PrintedDayOf(int day);

// A projected day moved off the weekend: a Saturday to the Friday before, a Sunday to the Monday
// after, whatever the direction of the projection.
PrintedDay TradingDayOf(int day);

// A projected point in time (SerialOf) moved off the weekend likewise, whole days at a time:
// where it lands, as a serial number and as its day and time of day, with its printed day.
struct TradingMoment {
    double serial = 0;
    DateTime dateTime;
    PrintedDay printed;
};

TradingMoment TradingMomentOf(double serial);

}  // namespace tarnvik
