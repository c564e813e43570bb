#include "turns/projected_days.h"

#include "platform/date_value.h"
#include "projections/date_commands.h"

namespace tarnvik {

std::vector<int> ProjectedDaysAfter(DateCommand command, int focalDay) {
    // The dates themselves, without the lines' text and lunar dates. A line prints the day its
    // date value names, the integer part, and dashes beyond the year 9999.
    std::vector<int> days;
    if (command->kind != DateCommandKind::kFocal) return days;
    for (const FocalDate& date : FocalDates(static_cast<DateValue>(focalDay), command->focal)) {
        const int day = WholeDays(date.date);
        if (day > focalDay && DecodeDate(date.date).year != 0) days.push_back(day);
    }
    return days;
}

}  // namespace tarnvik
