#include "projections/trading_day.h"

#include "calendar/day_arithmetic.h"

namespace tarnvik {

DateValue ShiftOffWeekend(DateValue date) {
    switch (WeekdayOf(date)) {
        case 0:
            return date + 1;  // Sunday: the Monday after
        case 6:
            return date - 1;  // Saturday: the Friday before
        default:
            return date;
    }
}

}  // namespace tarnvik
