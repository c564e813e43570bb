#pragma once

#include <string>

// Names of the sexagenary cycle, the zodiac animals, the star signs and the lunar days, and the
// rules that pick them.
namespace tarnvik {

// Stem and branch of a sexagenary index 0 (甲子) .. 59 (癸亥); empty outside.
std::string CycleName(int index);

// 0 (鼠) .. 11 (猪); empty outside.
std::string AnimalName(int index);

// 0 (白羊) .. 11 (双鱼); empty outside.
std::string StarSignName(int index);

// "初一" .. "三十" for 1..30; empty outside.
std::string LunarDayName(int lunarDay);

// Sexagenary index 0..59 of a year (year 4 is 甲子); year 0 counts as year 1.
int CycleIndexOfYear(int year);

// Sexagenary index of the year name of a date, which changes on the day of 立春.
int YearCycleIndex(int year, int month, int day);

// Zodiac animal 0..11 of a year, the year 4 being 鼠.
int AnimalIndex(int year);

// Star sign 0..11 of a month and day.
int StarSignIndex(int month, int day);

}  // namespace tarnvik
