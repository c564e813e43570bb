/*
 * Checks the calendar's name lookups: tables that turn an index into a cycle, animal, star-sign or
 * lunar-day name and give an empty string outside their range, and the functions that turn a year,
 * or a month and day, into those indices.
 */
#include "calendar/names.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnvik {
namespace {

// Indices 0 to 59 name the cycle, so 60 and -1 lie outside it; at 10 the first character starts
// over (甲戌) while the second keeps going.
TEST(CalendarNames, Cycle) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "甲子"},  {2, "丙寅"},  {9, "癸酉"}, {10, "甲戌"},
        {40, "甲辰"}, {59, "癸亥"}, {60, ""},    {-1, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(CycleName(index), name) << index;
}

TEST(CalendarNames, AnimalsAndStarSigns) {
    EXPECT_EQ(AnimalName(0), "鼠");
    EXPECT_EQ(AnimalName(4), "龙");
    EXPECT_EQ(AnimalName(11), "猪");
    EXPECT_EQ(AnimalName(12), "");
    EXPECT_EQ(StarSignName(0), "白羊");
    EXPECT_EQ(StarSignName(11), "双鱼");
    EXPECT_EQ(StarSignName(-1), "");
}

TEST(CalendarNames, LunarDays) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "初一"},  {9, "初九"},  {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "二十"},
        {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""},      {31, ""},     {-1, ""},
    };
    for (const auto& [day, name] : cases)
        EXPECT_EQ(LunarDayName(day), name) << day;
}

// Years 4 and 1984 are 33 cycles apart and both give 0; year 1 gives 57 and year -1 gives 56, as
// the animals step from 9 to 8.
TEST(CalendarNames, YearIndices) {
    const std::vector<std::pair<int, int>> cycle = {
        {4, 0}, {1984, 0}, {2024, 40}, {1, 57}, {0, 57}, {-1, 56}, {-56, 1},
    };
    for (const auto& [year, index] : cycle)
        EXPECT_EQ(CycleIndexOfYear(year), index) << year;
    const std::vector<std::pair<int, int>> animals = {{2024, 4}, {1, 9}, {-1, 8}, {4, 0}};
    for (const auto& [year, index] : animals)
        EXPECT_EQ(AnimalIndex(year), index) << year;
}

// The year name changes on the day of 立春, whatever its hour.
TEST(CalendarNames, YearNameChangesOnTheDayOfStartOfSpring) {
    EXPECT_EQ(YearCycleIndex(2024, 2, 3), 39);  // 癸卯
    EXPECT_EQ(YearCycleIndex(2024, 2, 4), 40);  // 甲辰, 立春 at 16:25
    EXPECT_EQ(YearCycleIndex(1, 1, 1), 57);     // before 立春 of year 1: year 0
    // 立春 2083 is officially on February 3, though the formula puts it at 00:05 on the 4th.
    EXPECT_EQ(YearCycleIndex(2083, 2, 2), CycleIndexOfYear(2082));
    EXPECT_EQ(YearCycleIndex(2083, 2, 3), CycleIndexOfYear(2083));
}

// Each pair of cases is the last day of one sign and the first of the next; index 0 (白羊) begins on
// 21 March.
TEST(CalendarNames, StarSignBoundaries) {
    struct Case {
        int month, day, index;
    };
    const std::vector<Case> cases = {
        {1, 1, 9},  {1, 19, 9}, {1, 20, 10}, {2, 18, 10}, {2, 19, 11}, {3, 20, 11}, {3, 21, 0},
        {6, 21, 2}, {6, 22, 3}, {11, 22, 7}, {11, 23, 8}, {12, 21, 8}, {12, 22, 9}, {12, 31, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarSignIndex(c.month, c.day), c.index) << c.month << "-" << c.day;
}

}  // namespace
}  // namespace tarnvik
