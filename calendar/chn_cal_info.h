#pragma once

#include <optional>
#include <string>

#include "calendar/chn_lunar.h"
#include "platform/date_value.h"

// Everything the perpetual calendar shows about one day, built from the calendar engine.
namespace tarnvik {

// The texts of one day. The perpetual calendar reuses one record for the selected date and then
// for every day of the shown month in ascending order: the year texts and the month text are
// renewed only when what they name changes, every other text at every call. Each cached text is
// keyed by exactly what it depends on, so the texts of a date never depend on the dates computed
// before it.
class TChnCal {
  public:
    int LastLunarYear = 0;               // lunar year of the last converted day
    int LastLunarMonth = 0;              // lunar month 1..12 the month text was last computed for
    bool LastLunarLeap = false;          // and whether that month was a leap month
    int LastYearCycle = -1;              // sexagenary index of the year name and animal texts
    int LastGregorianYear = 0;           // Gregorian year the reign era was last computed for
    ::tarnvik::DateValue DateValue = 0;  // the value last passed to ComputeDay
    std::string SolarTermText;
    std::string FestivalText;
    std::string LunarMonthText;  // "闰四", "四月", "冬月", "腊月"
    std::string YearCycleText;
    std::string LunarFestivalText;
    std::string LunarDayText;  // "初一" .. "三十"
    std::string AnimalText;    // the animal of the year name's earthly branch
    std::string StarSignText;
    std::string ReignEraText;  // empty from 1949 on
};

// Fills the record for the calendar day of x. When the day cannot be converted to a lunar date
// only DateValue changes: the texts keep describing the last day that converted.
void ComputeDay(TChnCal& record, DateValue x);

// Name of the solar term that falls on the calendar day of x, else empty.
std::string SolarTermOfDay(DateValue x);

// The lunar date of the calendar day of x; nothing when the engine cannot convert it. A day the
// 1582 reform skipped converts with lunar day −1.
std::optional<LunarDate> DateToLunar(DateValue x);

// "闰" + month character for a leap month, else month character + "月"; empty outside 1..12.
std::string LunarMonthText(int lunarMonth, bool leap);

}  // namespace tarnvik
