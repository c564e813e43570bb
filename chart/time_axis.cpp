/*
 * Maps between slots of the chart's time axis and whole days. Inside the bars a slot is an index
 * into the ascending bar days. Outside them, slots go on by weekdays, weeks or month ends,
 * depending on the step. WeekdayOrdinal and DayOfWeekdayOrdinal convert between days and a count
 * that skips Saturdays and Sundays.
 */
#include "chart/time_axis.h"

#include <algorithm>

namespace tarnvik {
namespace {

long long FloorDiv(long long a, long long b) {
    // Rounds toward minus infinity, e.g. FloorDiv(-3, 7) is -1 where -3 / 7 is 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Day 0 (1899-12-30) was a Saturday; shifted by 5 the remainder counts from Monday.
constexpr long long kMondayShift = 5;

}  // namespace

long long WeekdayOrdinal(int day) {
    const long long k = day + kMondayShift;
    const long long weeks = FloorDiv(k, 7);
    // The remainder 0..6 runs Monday..Sunday. Capping it at 5 gives Saturday and Sunday weeks x 5
    // + 5, which is the following Monday's ordinal.
    return weeks * 5 + std::min<long long>(k - weeks * 7, 5);
}

int DayOfWeekdayOrdinal(long long ordinal) {
    const long long weeks = FloorDiv(ordinal, 5);
    // Inverse for weekdays only: for a weekend day, the round trip through WeekdayOrdinal gives
    // the next Monday, which SlotOf relies on to detect weekends.
    return static_cast<int>(weeks * 7 + (ordinal - weeks * 5) - kMondayShift);
}

namespace {

// Months counted from year 0, and the last day of one.
long long MonthIndex(int day) {
    const CivilDate d = DecodeDate(day);
    return d.year * 12LL + d.month - 1;
}
int LastDayOfMonth(long long index) {
    // FloorDiv keeps negative month indices in the right year.
    const int year = static_cast<int>(FloorDiv(index, 12));
    const int month = static_cast<int>(index - year * 12LL) + 1;
    // A month that cannot be encoded gives day 0.
    const auto date = TryEncodeDate(year, month, DaysInMonth(year, month));
    return date.value_or(0);
}

}  // namespace

TimeAxis::TimeAxis(std::vector<int> barDays, Step step) : days_(std::move(barDays)), step_(step) {}

int TimeAxis::DayAt(long long slot) const {
    const long long n = barCount();
    // Weekly and monthly axes with bars extend from the nearer end bar. away is negative before
    // the bars and positive after them.
    if (step_ != Step::kWeekday && n > 0 && (slot < 0 || slot >= n)) {
        const long long away = slot < 0 ? slot : slot - (n - 1);
        const int from = slot < 0 ? days_.front() : days_.back();
        if (step_ == Step::kWeek) return static_cast<int>(from + 7 * away);
        // E.g. slot n + 1 on a monthly axis is the last day of the second month after the last
        // bar's, whatever day the bars themselves fall on.
        return LastDayOfMonth(MonthIndex(from) + away);
    }
    // With no bars, a slot is a weekday ordinal, so slot 0 is ordinal 0.
    if (n == 0) return DayOfWeekdayOrdinal(slot);
    if (slot >= 0 && slot < n) return days_[static_cast<std::size_t>(slot)];
    // Slot n is the first weekday after the last bar's day, and each further slot is one more
    // weekday.
    if (slot >= n) return DayOfWeekdayOrdinal(WeekdayOrdinal(days_.back() + 1) + (slot - n));
    // Slot -1 is the weekday before the first bar's day, and so on backwards.
    return DayOfWeekdayOrdinal(WeekdayOrdinal(days_.front()) + slot);
}

double TimeAxis::SlotOf(int day) const {
    const long long n = barCount();
    if (step_ != Step::kWeekday && n > 0) {
        // The bar (or the week or month to come) that holds the day.
        if (day > days_.back()) {
            const long long away = step_ == Step::kWeek
                                       ? (day - days_.back() + 6) / 7
                                       : MonthIndex(day) - MonthIndex(days_.back());
            return static_cast<double>(n - 1 + std::max(1LL, away));
        }
        if (day < days_.front()) {
            // Truncation gives slot 0 for days 1 to 6 before the first bar and -1 for 7 to 13.
            if (step_ == Step::kWeek) return -static_cast<double>((days_.front() - day) / 7);
            return static_cast<double>(MonthIndex(day) - MonthIndex(days_.front()));
        }
        // The first bar on or after the day.
        return static_cast<double>(std::lower_bound(days_.begin(), days_.end(), day) -
                                   days_.begin());
    }
    // A weekend day sits half a slot before the Monday that follows it.
    const auto weekdaySlot = [&](long long base, long long baseSlot) {
        const long long ordinal = WeekdayOrdinal(day);
        const bool weekday = DayOfWeekdayOrdinal(ordinal) == day;
        // The offset is counted in weekdays from the base ordinal; a weekend day takes the next
        // Monday's ordinal and then steps back half a slot.
        return static_cast<double>(baseSlot + (ordinal - base)) - (weekday ? 0.0 : 0.5);
    };
    // With no bars, a weekday's slot is its weekday ordinal.
    if (n == 0) return weekdaySlot(0, 0);
    if (day > days_.back()) return weekdaySlot(WeekdayOrdinal(days_.back() + 1), n);
    if (day < days_.front()) return weekdaySlot(WeekdayOrdinal(days_.front()), 0);
    const auto it = std::lower_bound(days_.begin(), days_.end(), day);
    const double index = static_cast<double>(it - days_.begin());
    // A day between bars gets the next bar's index minus a half, e.g. bar days [10, 13] put day 11
    // at 0.5. The iterator cannot be the end, since day is at most the last bar's.
    return *it == day ? index : index - 0.5;
}

}  // namespace tarnvik
