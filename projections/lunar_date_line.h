#pragma once

#include <string>

#include "projections/trading_day.h"

namespace tarnvik {

// "正月" .. "腊月" for 1..12 (the eleventh month is "十一月" here); empty otherwise.
std::string LunarMonthName(int lunarMonth);

// The weekday a projected line prints: "星期三"; a date outside the years 1..9999 names no day,
// so it prints "星期-", a dash as its digits do.
std::string ProjectedWeekdayText(const PrintedDay& day);

// The lunar part of a projected line: "1990年 腊月 十五"; "----" for a date the lunar calendar
// does not reach or outside the years 1..9999.
std::string LunarDateText(const PrintedDay& day);

// A projected date with its lunar date and weekday, from those texts:
// "1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )". A leap month prints its plain name. For a
// date the lunar calendar does not reach, the lunar part reads "(农历 ----  星期三 )". Outside
// the years 1..9999 the line reads "---- 年 --月 --日 (农历 ----  星期- )".
std::string LunarDateLine(const CivilDate& date, const std::string& lunarDate,
                          const std::string& weekday);
// The same, with the texts computed.
std::string LunarDateLine(const PrintedDay& day);

}  // namespace tarnvik
