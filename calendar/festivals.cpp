#include "calendar/festivals.h"

#include <optional>
#include <string_view>

#include "calendar/chn_cal_info.h"

namespace tarnvik {
namespace {

constexpr Weekday kSunday = Weekday::kSunday;
constexpr Weekday kThursday = Weekday::kThursday;

struct GregorianRule {
    int month;
    int day;                         // a fixed day, or 0 for a weekday rule
    std::optional<Weekday> weekday;  // weekday rule: this weekday ...
    int week;  // ... in week trunc((d − 1) / 7) of the month, counted from 0
    std::string_view name;
};

constexpr GregorianRule GregorianRules[] = {
    {1, 1, {}, 0, "元旦节"},      {2, 14, {}, 0, "情人节"},        {3, 8, {}, 0, "妇女节"},
    {4, 1, {}, 0, "愚人节"},      {5, 1, {}, 0, "劳动节"},         {5, 4, {}, 0, "青年节"},
    {5, 0, kSunday, 1, "母亲节"}, {6, 1, {}, 0, "儿童节"},         {6, 0, kSunday, 2, "父亲节"},
    {7, 1, {}, 0, "建党节"},      {8, 1, {}, 0, "建军节"},         {9, 10, {}, 0, "教师节"},
    {10, 1, {}, 0, "国庆节"},     {10, 6, {}, 0, "老人节"},        {10, 31, {}, 0, "万圣节"},
    {11, 8, {}, 0, "记者日"},     {11, 0, kThursday, 3, "感恩节"}, {12, 25, {}, 0, "圣诞节"},
};

struct LunarRule {
    int month;
    int day;
    std::string_view name;
};

constexpr LunarRule LunarRules[] = {
    {1, 1, "春节"},    {1, 15, "元宵节"}, {5, 5, "端午节"},  {7, 7, "七夕节"},
    {8, 15, "中秋节"}, {9, 9, "重阳节"},  {12, 8, "腊八节"},
};

// The days of the twelfth month on which the eve test is not made.
bool SkipsEveTest(int lunarDay) {
    switch (lunarDay) {
        case 1:
        case 5:
        case 7:
        case 8:
        case 9:
        case 15:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string GregorianFestival(int d, int x) {
    const CivilDate date = DecodeDate(x);
    if (date.year == 0) return {};
    for (const GregorianRule& rule : GregorianRules) {
        if (rule.month != date.month) continue;
        if (rule.day != 0) {
            if (rule.day == d) return std::string(rule.name);
            continue;
        }
        const std::optional<int> day = TryEncodeDate(date.year, date.month, d);
        if (day && DayOfTheWeek(*day) == rule.weekday && (d - 1) / 7 == rule.week)
            return std::string(rule.name);
    }
    return {};
}

std::string LunarFestival(int lunarMonth, int lunarDay, bool leap, int x) {
    // A festival is kept in the ordinary month, not in the leap month that repeats its number.
    for (const LunarRule& rule : LunarRules)
        if (!leap && rule.month == lunarMonth && rule.day == lunarDay)
            return std::string(rule.name);
    if (lunarMonth != 12 || SkipsEveTest(lunarDay)) return {};
    // The eve of the new year, whether the twelfth month has 29 days or 30: the next calendar
    // day is the first of the first month.
    const std::optional<LunarDate> nextDay = DateToLunar(x + 1);
    if (nextDay && nextDay->month == 1 && nextDay->day == 1 && !nextDay->leap) return "除夕";
    return {};
}

}  // namespace tarnvik
