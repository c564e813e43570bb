#pragma once

#include <span>
#include <string>

#include "projections/projected_dates.h"

// The projected dates of date-command runs as files for other programs: one all-day calendar
// event or one CSV row per printed projected-date line, in printed order, run after run. A line
// that prints dashes instead of a date names no day and is left out.
namespace tarnvik {

// An iCalendar file (RFC 5545, UTF-8, CR LF, folded lines). Each event's UID is derived from
// its command, inputs, place and date, and DTSTAMP is fixed, so the same runs always give the
// same bytes. remindDayBefore adds a display alarm one day before each event.
std::string TimeWindowsICalendar(std::span<const DateCommandRun> runs, bool remindDayBefore);

// CSV: UTF-8 with a byte-order mark, CR LF line ends, the header row 日期,农历,星期,命令,标签,
// then date (YYYY-MM-DD), lunar date, weekday, command name and label.
std::string TimeWindowsCsv(std::span<const DateCommandRun> runs);

}  // namespace tarnvik
