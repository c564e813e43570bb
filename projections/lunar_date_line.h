#pragma once

#include <string>

#include "platform/date_value.h"

namespace tarnvik {

// "正月" .. "腊月" for 1..12 (the eleventh month is "十一月" here); empty otherwise.
std::string LunarMonthName(int lunarMonth);

// The weekday character a projected line prints after "星期"; a date outside the years 1..9999
// names no day, so it prints a dash, as its digits do.
std::string ProjectedWeekdayName(DateValue date);

// The lunar part of a projected line: "1990年 腊月 十五"; "----" for a date the lunar calendar
// does not reach or outside the years 1..9999.
std::string LunarDateText(DateValue date);

// A projected date with its lunar date and weekday:
// "1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )". A leap month prints its plain name. For a
// date the lunar calendar does not reach, the lunar part reads "(农历 ----  星期三 )".
// Outside the years 1..9999 the line reads "---- 年 --月 --日 (农历 ----  星期- )".
std::string LunarDateLine(DateValue date);

}  // namespace tarnvik
