#include "calendar/month_model.h"

#include "calendar/day_arithmetic.h"
#include "platform/date_format.h"

namespace tarnvik {
namespace {

// From this year on the summary shows the date, before it the reign era.
constexpr int kFirstYearWithoutEra = 1949;

// The lower line: the lunar day (the month on its first day), then festival, solar term and
// lunar festival in rising precedence.
void SetLowerLine(DayCell& cell, const DayInfo& info, const MonthColours& colours) {
    if (cell.LunarDay == "初一") {
        cell.LunarLine = cell.LunarMonth;
        cell.LunarLineColor = kColourRed;
    } else {
        cell.LunarLine = cell.LunarDay;
        cell.LunarLineColor = colours.ColorCnDate;
    }
    const std::pair<const std::string*, Colour> overrides[] = {
        {&info.FestivalText, colours.ColorHoliday},
        {&info.SolarTermText, colours.ColorLunarHolDay},
        {&info.LunarFestivalText, colours.ColorCnHolDay},
    };
    for (const auto& [text, colour] : overrides) {
        if (text->empty()) continue;
        cell.LunarLine = *text;
        cell.LunarLineColor = colour;
    }
}

bool IsWeekendColumn(int cell) {
    return cell % 7 == 1 || cell % 7 == 0;
}

// Historical year numbering has no year 0.
int PreviousYear(int year) {
    return year == 1 ? -1 : year - 1;
}
int NextYear(int year) {
    return year == -1 ? 1 : year + 1;
}

// The ISO 8601 week number (weeks from Monday, week 1 holding the year's first Thursday) counted
// in the calendar of the day, Julian before 1582-10-15, so that the weeks run with the grid's
// rows. From 1582-10-15 on it is the ISO week number.
int WeekOfYear(int year, int month, int day) {
    const int n = DayNumber(year, month, day);
    const int thursday = n - DaysSinceMonday(WeekdayOfDay(year, month, day)) + 3;
    int weekYear = year;
    if (thursday < DayNumber(year, 1, 1))
        weekYear = PreviousYear(year);
    else if (thursday >= DayNumber(NextYear(year), 1, 1))
        weekYear = NextYear(year);
    return (thursday - DayNumber(weekYear, 1, 1)) / 7 + 1;
}

}  // namespace

MonthModel ComputeMonth(int x, const MonthColours& colours) {
    MonthModel model;
    const CivilDate date = DecodeDate(x);
    model.Year = date.year;
    model.Month = date.month;
    model.Day = date.day;

    const DayInfo selected = DayInfoOf(date);
    model.CnMonth = selected.LunarMonthText;
    model.CnDay = selected.LunarDayText;
    model.CnDate = model.CnMonth + model.CnDay;
    model.YearText = std::to_string(date.year);
    model.MonthText = std::to_string(date.month);

    for (const int i : {kStarSignCell, kYearCycleCell, kAnimalCell})
        model.Cell(i).HasContent = true;
    model.Cell(kYearCycleCell).DayText = selected.YearCycleText;
    model.Cell(kAnimalCell).DayText = selected.AnimalText + "年";
    model.SelectedText = (date.year >= kFirstYearWithoutEra ? FormatDate("yyyy-mm-dd", date)
                                                            : selected.ReignEraText) +
                         " 农历" + model.CnDate;

    for (int i = 1; i <= kLastDayCell; ++i)
        model.Cell(i).DayColor = IsWeekendColumn(i) ? kColourRed : colours.ColorDate;

    // The month as it was: Julian before 1582-10-15, with the engine's weekdays, and without the
    // ten days the reform skipped (October 1582 goes from the 4th to the 15th). The days of the
    // month follow each other in consecutive cells from the weekday of the first.
    const int first = TryEncodeDate(date.year, date.month, 1).value_or(0);
    int lastWeek = -1;
    std::size_t weekRow = 0;
    int i = ColumnOfWeekday(WeekdayOf(first));
    for (int d = 1; d <= DaysInMonth(date.year, date.month); ++d) {
        if (CalendarKindOf(date.year, date.month, d) == CalendarKind::Skipped) continue;
        const DayInfo info = DayCellInfoOf({date.year, date.month, d});

        const int week = WeekOfYear(date.year, date.month, d);
        if (week != lastWeek && weekRow < model.WeekNumbers.size()) {
            lastWeek = week;
            model.WeekNumbers[weekRow++] = std::to_string(week);
        }

        DayCell& cell = model.Cell(i);
        cell.DayText = std::to_string(d);
        cell.DayOfMonth = d;
        cell.LunarMonth = info.LunarMonthText;
        cell.LunarDay = info.LunarDayText;
        SetLowerLine(cell, info, colours);
        if (d == date.day) {
            model.Cell(kStarSignCell).DayText = selected.StarSignText;
            model.SelectedCell = i;
        }
        cell.HasContent = true;
        ++i;
    }
    return model;
}

}  // namespace tarnvik
