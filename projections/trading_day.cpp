#include "projections/trading_day.h"

#include "calendar/day_arithmetic.h"

namespace tarnvik {

DateValue ShiftOffWeekend(DateValue date) {
    switch (WeekdayOf(date)) {
        case Weekday::kSunday:
            return date + 1;  // the Monday after
        case Weekday::kSaturday:
            return date - 1;  // the Friday before
        default:
            return date;
    }
}

}  // namespace tarnvik
