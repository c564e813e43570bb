#pragma once

#include "platform/date_value.h"

namespace tarnvik {

// Moves a projected date off the weekend: a Saturday to the Friday before, a Sunday to the
// Monday after, whatever the direction of the projection. The time of day comes along.
DateValue ShiftOffWeekend(DateValue date);

// F(1) = F(2) = 1, F(n) = F(n-1) + F(n-2); callers pass 1..30 (F(30) = 832040).
constexpr int Fibonacci(int n) {
    int previous = 0;
    int current = 1;
    for (int i = 1; i < n; ++i) {
        const int next = previous + current;
        previous = current;
        current = next;
    }
    return current;
}

}  // namespace tarnvik
