/*
 * Produces the lunar-date and weekday texts of a projected line and joins them with the solar
 * date. A PrintedDay whose year is 0 yields dashes in each part.
 */
#include "projections/lunar_date_line.h"

#include <array>
#include <string_view>

#include "calendar/chn_lunar.h"
#include "calendar/day_arithmetic.h"
#include "calendar/names.h"
#include "platform/date_format.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

constexpr std::array<std::string_view, 12> kLunarMonthNames = {
    "正月", "二月", "三月", "四月", "五月",   "六月",
    "七月", "八月", "九月", "十月", "十一月", "腊月",
};

}  // namespace

std::string LunarMonthName(int lunarMonth) {
    // Months outside 1..12 give an empty name rather than an index outside the table.
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    return std::string(kLunarMonthNames[static_cast<std::size_t>(lunarMonth - 1)]);
}

std::string ProjectedWeekdayText(const PrintedDay& day) {
    // Year 0 marks a day outside 1..9999, whose weekday is not printed.
    if (day.date.year == 0) return "星期-";
    return "星期" + WeekdayName(day.weekday);
}

std::string LunarDateText(const PrintedDay& day) {
    const CivilDate& date = day.date;
    // SolarToLunar is not called for the dashed day; an empty result from it, for a date it does
    // not reach, also prints "----".
    const std::optional<LunarDate> lunar =
        date.year != 0 ? SolarToLunar(date.year, date.month, date.day) : std::nullopt;
    if (!lunar) return "----";
    // The lunar year in four digits, then the month's and the day's names, as "1990年 腊月 十五".
    return FormatInt(lunar->year, 4) + "年 " + LunarMonthName(lunar->month) + " " +
           LunarDayName(lunar->day);
}

std::string LunarDateLine(const CivilDate& date, const std::string& lunarDate,
                          const std::string& weekday) {
    return FormatDate("yyyy 年 mm月 dd日", date) + " (农历 " + lunarDate + "  " + weekday + " )";
}

std::string LunarDateLine(const PrintedDay& day) {
    return LunarDateLine(day.date, LunarDateText(day), ProjectedWeekdayText(day));
}

}  // namespace tarnvik
