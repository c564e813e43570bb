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
    // How slots go on beyond the bars: a weekday each beside daily bars, a week or a calendar
    // month each beside weekly or monthly bars, so a projected date lies where its bar will be.
    enum class Step { kWeekday, kWeek, kMonth };

    TimeAxis() = default;
    // Whole days of the bars, ascending, one per bar.
    explicit TimeAxis(std::vector<int> barDays, Step step = Step::kWeekday);

    int barCount() const { return static_cast<int>(days_.size()); }
    // About how many trading days one slot spans: 1, 5 or 21.
    double tradingDaysPerSlot() const {
        return step_ == Step::kWeek ? 5 : step_ == Step::kMonth ? 21 : 1;
    }

    // The whole day of slot i (a bar's day, or a weekday before or after the bars).
    int DayAt(long long slot) const;
    // The slot of a whole day; beside daily bars fractional for weekends and days without a
    // bar; beside weekly or monthly bars the slot of the week or month that holds the day.
    double SlotOf(int day) const;

  private:
    std::vector<int> days_;
    Step step_ = Step::kWeekday;
};

// Weekdays (Monday..Friday) counted from an arbitrary origin: +1 from one weekday to the next.
long long WeekdayOrdinal(int day);
// The weekday with that ordinal.
int DayOfWeekdayOrdinal(long long ordinal);

}  // namespace tarnvik
