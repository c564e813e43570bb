#pragma once

#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// The chart's time axis: slot i is the i-th bar; beyond the last bar (and before the first) the
// slots go on as weekdays, so projected dates in the future have a place. A date between two
// bars (a holiday, a projected weekday the market was closed) lies half a slot before the next
// bar.
class TimeAxis {
  public:
    TimeAxis() = default;
    // Whole days of the bars, ascending, one per bar.
    explicit TimeAxis(std::vector<int> barDays);

    int barCount() const { return static_cast<int>(days_.size()); }

    // The whole day of slot i (a bar's day, or a weekday before or after the bars).
    int DayAt(long long slot) const;
    // The slot of a whole day; fractional for weekends and days without a bar.
    double SlotOf(int day) const;

  private:
    std::vector<int> days_;
};

// Weekdays (Monday..Friday) counted from an arbitrary origin: +1 from one weekday to the next.
long long WeekdayOrdinal(int day);
// The weekday with that ordinal.
int DayOfWeekdayOrdinal(long long ordinal);

}  // namespace tarnvik
