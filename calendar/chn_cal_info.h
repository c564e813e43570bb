#pragma once

#include <optional>
#include <string>

#include "calendar/chn_lunar.h"
#include "platform/date_value.h"

// Everything the perpetual calendar shows about one day, built from the calendar engine.
namespace tarnvik {

// The texts of one day.
struct DayInfo {
    std::string SolarTermText;
    std::string FestivalText;
    std::string LunarMonthText;  // "闰四", "四月", "冬月", "腊月"
    std::string YearCycleText;   // the year name, which changes on the day of 立春
    std::string LunarFestivalText;
    std::string LunarDayText;  // "初一" .. "三十"
    std::string AnimalText;    // the animal of the year name's earthly branch
    std::string StarSignText;
    std::string ReignEraText;  // empty from 1949 on

    friend bool operator==(const DayInfo&, const DayInfo&) = default;
};

// The texts of a calendar day, Julian before 1582-10-15: each depends on the day alone. A day the
// engine cannot convert to a lunar date has none; one of the ten the 1582 reform skipped has no
// lunar day name, and every other text of its own.
DayInfo DayInfoOf(const CivilDate& day);

// What the day's own cell of a month shows: DayInfoOf without the year name, the animal, the reign
// era and the star sign, which the month shows for its selected day only.
DayInfo DayCellInfoOf(const CivilDate& day);

// Name of the solar term that falls on the serial day x, else empty.
std::string SolarTermOfDay(int x);

// The lunar date of the serial day x; nothing when the engine cannot convert it. A day the 1582
// reform skipped converts with lunar day −1.
std::optional<LunarDate> DateToLunar(int x);

// "闰" + month character for a leap month, else month character + "月"; empty outside 1..12.
std::string LunarMonthText(int lunarMonth, bool leap);

}  // namespace tarnvik
