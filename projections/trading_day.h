#pragma once

#include "platform/date_value.h"

namespace tarnvik {

// Moves a projected date off the weekend: a Saturday to the Friday before, a Sunday to the
// Monday after, whatever the direction of the projection. The time of day comes along.
DateValue ShiftOffWeekend(DateValue date);

}  // namespace tarnvik
