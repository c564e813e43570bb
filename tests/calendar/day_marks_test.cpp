/*
 * Tests that MarkMonth writes the texts of a DayMarks onto the cells of a computed MonthModel.
 * Month builds the model of the month holding a date with default colours. CellOf finds the cell
 * of a day of that month. The checks count the marked cells, read each day's joined text, and see
 * that marking again replaces what an earlier call left.
 */
#include <gtest/gtest.h>

#include "calendar/day_marks.h"

namespace tarnvik {
namespace {

MonthModel Month(int year, int month, int day) {
    return ComputeMonth(TryEncodeDate(year, month, day).value(), MonthColours{});
}

// Returns the first cell showing the day, or 0 when no cell does.
int CellOf(const MonthModel& model, int dayOfMonth) {
    for (int i = 1; i <= kLastDayCell; ++i)
        if (model.Cell(i).DayOfMonth == dayOfMonth) return i;
    return 0;
}

TEST(DayMarks, MarkTheCellsOfTheirDaysOnly) {
    DayMarks marks;
    marks.Add({2013, 5, 16}, "斐波那契 F 2");
    marks.Add({2013, 5, 16}, "波浪 0.382");
    marks.Add({2013, 5, 16}, "斐波那契 F 2");  // once only
    marks.Add({2013, 5, 31}, "个股 第1周期 +14天");
    marks.Add({2013, 6, 1}, "鲁卡斯 F 3");  // another month
    marks.Add({0, 0, 0}, "dashes");         // no day
    MonthModel may = Month(2013, 5, 20);
    MarkMonth(may, marks);
    int marked = 0;
    for (int i = 1; i <= kDayCells; ++i)
        marked += !may.Cell(i).Marks.empty();
    EXPECT_EQ(marked, 2);
    // A day's texts are joined by newlines in the order added, and a repeated text appears once.
    EXPECT_EQ(may.Cell(CellOf(may, 16)).Marks, "斐波那契 F 2\n波浪 0.382");
    EXPECT_EQ(may.Cell(CellOf(may, 31)).Marks, "个股 第1周期 +14天");

    // Marking again with fewer marks clears what is gone.
    DayMarks fewer;
    fewer.Add({2013, 5, 31}, "个股 第1周期 +14天");
    MarkMonth(may, fewer);
    EXPECT_EQ(may.Cell(CellOf(may, 16)).Marks, "");
    MarkMonth(may, DayMarks());
    EXPECT_EQ(may.Cell(CellOf(may, 31)).Marks, "");
}

// October 1582 skips ten days: the cells keep their days' marks on both sides of the gap.
TEST(DayMarks, FollowTheDaysAcrossTheReformGap) {
    DayMarks marks;
    marks.Add({1582, 10, 4}, "a");
    marks.Add({1582, 10, 15}, "b");
    MonthModel october = Month(1582, 10, 20);
    MarkMonth(october, marks);
    const int fourth = CellOf(october, 4);
    EXPECT_EQ(october.Cell(fourth).Marks, "a");
    // The cell after the 4th already shows the 15th: the skipped days get no cells.
    EXPECT_EQ(october.Cell(fourth + 1).DayOfMonth, 15);
    EXPECT_EQ(october.Cell(fourth + 1).Marks, "b");
}

}  // namespace
}  // namespace tarnvik
