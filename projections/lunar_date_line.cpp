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
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    return std::string(kLunarMonthNames[static_cast<std::size_t>(lunarMonth - 1)]);
}

std::string ProjectedWeekdayName(DateValue date) {
    if (DecodeDate(date).year == 0) return "-";
    return WeekdayName(WeekdayOf(date));
}

std::string LunarDateText(DateValue date) {
    const CivilDate day = DecodeDate(date);
    const std::optional<LunarDate> lunar =
        day.year != 0 ? SolarToLunar(day.year, day.month, day.day) : std::nullopt;
    if (!lunar) return "----";
    return FormatInt(lunar->year, 4) + "年 " + LunarMonthName(lunar->month) + " " +
           LunarDayName(lunar->day);
}

std::string LunarDateLine(DateValue date) {
    return FormatDate("yyyy 年 mm月 dd日", date) + " (农历 " + LunarDateText(date) + "  星期" +
           ProjectedWeekdayName(date) + " )";
}

}  // namespace tarnvik
