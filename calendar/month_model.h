#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/chn_cal_info.h"
#include "platform/date_value.h"

// The month the perpetual calendar shows, as prepared texts and colours per grid cell, so that
// drawing only reads them. Pure: no widget needed.
namespace tarnvik {

// 0x00BBGGRR (red in the low byte); a value whose high byte is 0xFF names a system colour.
using Colour = std::uint32_t;
inline constexpr Colour kColourRed = 0x0000FF;

inline constexpr int kDayCells = 42;      // 6 rows x 7 columns, cell i = (row − 1) × 7 + column
inline constexpr int kLastDayCell = 37;   // a 31-day month starting on Saturday ends here
inline constexpr int kStarSignCell = 40;  // row 6, columns 5 to 7: the three title texts
inline constexpr int kYearCycleCell = 41;
inline constexpr int kAnimalCell = 42;
inline constexpr int kWeekRows = 6;

// The grid's columns 1..7 run from Sunday to Saturday.
constexpr int ColumnOfWeekday(Weekday day) {
    return static_cast<int>(day) + 1;
}
constexpr std::optional<Weekday> WeekdayOfColumn(int column) {
    if (column < 1 || column > 7) return std::nullopt;
    return static_cast<Weekday>(column - 1);
}

struct DayCell {
    int DayOfMonth = 0;
    bool HasContent = false;  // only such cells draw text; only day cells can be selected
    std::string DayText;      // the day number; for cells 40 to 42 their title text
    std::string LunarMonth;
    std::string LunarDay;
    std::string LunarLine;  // lower line: lunar day or month, festival or solar term
    Colour DayColor = 0;
    Colour LunarLineColor = 0;
    std::string Marks;  // the time windows on this day, one per line (see MarkMonth)
};

// The colour settings the cells are filled with.
struct MonthColours {
    Colour ColorDate = 0x4F4F4F;
    Colour ColorCnDate = 0x008000;
    Colour ColorHoliday = 0x0080FF;
    Colour ColorLunarHolDay = 0xFF5353;
    Colour ColorCnHolDay = 0x0080FF;

    friend bool operator==(const MonthColours&, const MonthColours&) = default;
};

struct MonthModel {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    std::string CnMonth;  // lunar month text of the selected date
    std::string CnDay;
    std::string CnDate;                              // CnMonth followed by CnDay
    std::string YearText;                            // title: the year as a plain number
    std::string MonthText;                           // title: the month as a plain number
    std::string SelectedText;                        // the one-line summary of the selected date
    int SelectedCell = 0;                            // the cell holding the selected day
    std::array<DayCell, kDayCells> Cells;            // Cells[i − 1] is cell i
    std::array<std::string, kWeekRows> WeekNumbers;  // ISO week numbers met, in order

    const DayCell& Cell(int i) const { return Cells[static_cast<std::size_t>(i - 1)]; }
    DayCell& Cell(int i) { return Cells[static_cast<std::size_t>(i - 1)]; }
};

// The month of the serial day x with x selected: each cell's texts are those of DayInfoOf its day,
// the title texts those of x. x must name a day of the years 1..9999 that existed (not one of
// 1582-10-05..14). Before 1582-10-15 the month is the Julian one, with the weekdays of the engine.
MonthModel ComputeMonth(int x, const MonthColours& colours);

}  // namespace tarnvik
