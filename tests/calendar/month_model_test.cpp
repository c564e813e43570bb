#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/month_model.h"

namespace tarnvik {
namespace {

int Day(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value();
}

// Distinctive colours, so that each rule's colour can be told apart.
constexpr MonthColours kColours{.ColorDate = 0x000001,
                                .ColorCnDate = 0x000002,
                                .ColorHoliday = 0x000003,
                                .ColorLunarHolDay = 0x000004,
                                .ColorCnHolDay = 0x000005};

MonthModel Month(int x) {
    return ComputeMonth(x, kColours);
}

std::vector<int> DayCellsOf(const MonthModel& model) {
    std::vector<int> cells;
    for (int i = 1; i <= kLastDayCell; ++i)
        if (model.Cell(i).HasContent) cells.push_back(i);
    return cells;
}

TEST(ComputeMonth, March2015StartsOnSundayAndTouchesSixWeeks) {
    const MonthModel m = Month(Day(2015, 3, 18) + 0.25);
    const std::vector<int> cells = DayCellsOf(m);
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells.front(), 1);
    EXPECT_EQ(cells.back(), 31);
    EXPECT_EQ(m.Cell(1).DayText, "1");
    EXPECT_EQ(m.Cell(31).DayOfMonth, 31);
    EXPECT_EQ(m.WeekNumbers, (std::array<std::string, 6>{"9", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(m.SelectedCell, 18);
    EXPECT_EQ(m.YearText, "2015");
    EXPECT_EQ(m.MonthText, "3");
}

TEST(ComputeMonth, SaturdayStartWith31DaysEndsInCell37) {
    const MonthModel m = Month(Day(2015, 8, 1));
    const std::vector<int> cells = DayCellsOf(m);
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells.front(), 7);
    EXPECT_EQ(cells.back(), 37);
    EXPECT_EQ(m.Cell(37).DayText, "31");
    EXPECT_EQ(m.WeekNumbers, (std::array<std::string, 6>{"31", "32", "33", "34", "35", "36"}));
}

TEST(ComputeMonth, FiveWeekMonthLeavesTheLastWeekRowEmpty) {
    const MonthModel m = Month(Day(2013, 2, 1));  // 1 February 2013 is a Friday
    EXPECT_EQ(DayCellsOf(m).front(), 6);
    EXPECT_EQ(m.WeekNumbers, (std::array<std::string, 6>{"5", "6", "7", "8", "9", ""}));
}

TEST(ComputeMonth, WeekendColumnsAreRedOthersTakeColorDate) {
    const MonthModel m = Month(Day(2015, 3, 1));
    for (int i = 1; i <= kLastDayCell; ++i) {
        const bool weekend = i % 7 == 1 || i % 7 == 0;
        EXPECT_EQ(m.Cell(i).DayColor, weekend ? kColourRed : kColours.ColorDate) << i;
    }
}

TEST(ComputeMonth, TitleCellsAndSummary) {
    const MonthModel m = Month(Day(2013, 2, 10) + 0.5);
    EXPECT_EQ(m.CnMonth, "正月");
    EXPECT_EQ(m.CnDay, "初一");
    EXPECT_EQ(m.CnDate, "正月初一");
    EXPECT_EQ(m.SelectedText, "2013-02-10 农历正月初一");
    EXPECT_EQ(m.Cell(kStarSignCell).DayText, "宝瓶");
    EXPECT_EQ(m.Cell(kYearCycleCell).DayText, "癸巳");
    EXPECT_EQ(m.Cell(kAnimalCell).DayText, "蛇年");
    for (const int i : {kStarSignCell, kYearCycleCell, kAnimalCell})
        EXPECT_TRUE(m.Cell(i).HasContent);
    EXPECT_FALSE(m.Cell(38).HasContent);
    EXPECT_FALSE(m.Cell(39).HasContent);
}

TEST(ComputeMonth, SummaryBeforeAndFrom1949) {
    EXPECT_EQ(Month(Day(1948, 12, 31)).SelectedText.rfind("[近、现代]中华民国  民国38年 农历", 0),
              0u);
    EXPECT_EQ(Month(Day(1949, 1, 1)).SelectedText.rfind("1949-01-01 农历", 0), 0u);
}

struct LowerLineCase {
    int year, month, day;
    const char* line;
    Colour colour;
};

TEST(ComputeMonth, LowerLinePrecedence) {
    const LowerLineCase cases[] = {
        {2013, 2, 11, "初二", kColours.ColorCnDate},
        {2013, 3, 12, "二月", kColourRed},                 // first day of a lunar month
        {2020, 5, 23, "闰四", kColourRed},                 // first day of a leap month
        {1992, 6, 1, "儿童节", kColours.ColorHoliday},     // festival on the first day
        {1992, 6, 21, "夏至", kColours.ColorLunarHolDay},  // solar term over festival
        {1992, 6, 5, "端午节", kColours.ColorCnHolDay},    // lunar festival over solar term
        {1991, 6, 16, "端午节", kColours.ColorCnHolDay},   // lunar festival over festival
        {2000, 2, 4, "除夕", kColours.ColorCnHolDay},
    };
    for (const LowerLineCase& c : cases) {
        const MonthModel m = Month(Day(c.year, c.month, c.day));
        const DayCell& cell = m.Cell(m.SelectedCell);
        EXPECT_EQ(cell.LunarLine, c.line) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(cell.LunarLineColor, c.colour) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Before the reform the month is the Julian one: its days stand under the engine's weekdays (1
// May 1500 was a Friday, while the proleptic Gregorian day of that name is a Tuesday), the week
// numbers run with the rows (1582 counts its weeks from its Julian 1 January), and October 1582
// goes from the 4th (Thursday) to the 15th (Friday).
TEST(ComputeMonth, MonthsBeforeAndAtTheReform) {
    struct ReformCase {
        int x;
        std::vector<std::pair<int, int>> cellAndDay;  // cell i holds day d
        std::size_t days;
        std::array<std::string, 6> weeks;
    };
    const ReformCase cases[] = {
        {Day(1500, 5, 1),
         {{6, 1}, {7, 2}, {8, 3}, {36, 31}},
         31,
         {"18", "19", "20", "21", "22", ""}},
        {Day(1582, 10, 4),
         {{2, 1}, {5, 4}, {6, 15}, {7, 16}, {22, 31}},
         21,
         {"40", "41", "42", "", "", ""}},  // Sunday the 31st is in week 42
        {Day(1582, 11, 1), {{2, 1}, {31, 30}}, 30, {"43", "44", "45", "46", "47", ""}},
        {Day(2024, 2, 1), {{5, 1}, {33, 29}}, 29, {"5", "6", "7", "8", "9", ""}},
    };
    for (const ReformCase& c : cases) {
        const MonthModel m = Month(c.x);
        EXPECT_EQ(DayCellsOf(m).size(), c.days) << m.YearText << "-" << m.MonthText;
        for (const auto& [cell, day] : c.cellAndDay)
            EXPECT_EQ(m.Cell(cell).DayOfMonth, day) << m.YearText << "-" << m.MonthText;
        EXPECT_EQ(m.WeekNumbers, c.weeks) << m.YearText << "-" << m.MonthText;
    }
    // The days the reform skipped have no cell.
    const MonthModel october = Month(Day(1582, 10, 15));
    EXPECT_EQ(october.SelectedCell, 6);
    for (int i = 1; i <= kLastDayCell; ++i) {
        const int d = october.Cell(i).DayOfMonth;
        EXPECT_TRUE(d == 0 || d <= 4 || d >= 15) << d;
    }
}

// The next year's 小寒 falls on 26 December 1581 and shows there.
TEST(ComputeMonth, TermOfTheNextYearInDecember) {
    const MonthModel m = Month(Day(1581, 12, 1));
    std::vector<std::string> terms;
    for (int i = 1; i <= kLastDayCell; ++i)
        if (m.Cell(i).LunarLineColor == kColours.ColorLunarHolDay)
            terms.push_back(std::to_string(m.Cell(i).DayOfMonth) + " " + m.Cell(i).LunarLine);
    EXPECT_EQ(terms, (std::vector<std::string>{"12 冬至", "26 小寒"}));
}

TEST(ComputeMonth, FirstAndLastSupportedYears) {
    EXPECT_EQ(DayCellsOf(Month(Day(1, 1, 1))).size(), 31u);
    const MonthModel last = Month(Day(2100, 12, 31));
    EXPECT_EQ(DayCellsOf(last).size(), 31u);
    EXPECT_FALSE(last.Cell(last.SelectedCell).LunarLine.empty());
}

}  // namespace
}  // namespace tarnvik
