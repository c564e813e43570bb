#include "projections/trading_day.h"

#include "calendar/day_arithmetic.h"

namespace tarnvik {
namespace {

// The days a weekday moves: back from a Saturday, on from a Sunday.
int WeekendShift(Weekday weekday) {
    switch (weekday) {
        case Weekday::kSunday:
            return 1;  // the Monday after
        case Weekday::kSaturday:
            return -1;  // the Friday before
        default:
            return 0;
    }
}

}  // namespace

PrintedDay PrintedDayOf(int day) {
    const CivilDate date = DecodeDate(day);
    return {day, date, WeekdayOfDay(date.year, date.month, date.day)};
}

PrintedDay TradingDayOf(int day) {
    const PrintedDay printed = PrintedDayOf(day);
    const int shift = WeekendShift(printed.weekday);
    return shift == 0 ? printed : PrintedDayOf(day + shift);
}

TradingMoment TradingMomentOf(double serial) {
    DateTime at = DateTimeOfSerial(serial);
    PrintedDay printed = PrintedDayOf(at.day);
    if (const int shift = WeekendShift(printed.weekday); shift != 0) {
        serial += shift;
        at = DateTimeOfSerial(serial);
        printed = PrintedDayOf(at.day);
    }
    return {serial, at, printed};
}

}  // namespace tarnvik
