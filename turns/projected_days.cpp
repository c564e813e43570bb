#include "turns/projected_days.h"

#include "platform/date_value.h"
#include "projections/focal_projection.h"

namespace tarnvik {

std::vector<int> ProjectedDaysAfter(FocalCommand command, int focalDay) {
    // The dates themselves, without the lines' text and lunar dates. A line prints the day its
    // date value names, the integer part, and dashes beyond the year 9999.
    std::vector<int> days;
    for (const FocalDate& date :
         FocalDates(static_cast<DateValue>(focalDay), SettingsOf(command))) {
        const int day = WholeDays(date.date);
        if (day > focalDay && DecodeDate(date.date).year != 0) days.push_back(day);
    }
    return days;
}

}  // namespace tarnvik
