#include "turns/projected_days.h"

#include "platform/date_value.h"
#include "projections/date_commands.h"

namespace tarnvik {

std::vector<int> ProjectedDaysAfter(DateCommand command, int focalDay) {
    // The dates themselves, without the lines' text and lunar dates; a line prints dashes
    // beyond the year 9999.
    std::vector<int> days;
    if (command->kind != DateCommandKind::kFocal) return days;
    const DateTime focal = {focalDay, 0};  // at 00:00
    for (const FocalDate& date : FocalDates(focal, command->focal)) {
        const PrintedDay& printed = date.at.printed;
        if (printed.day > focalDay && printed.date.year != 0) days.push_back(printed.day);
    }
    return days;
}

}  // namespace tarnvik
