#pragma once

#include <string>

// The 24 solar terms: term number k = 1 (小寒) .. 24 (冬至) from the start of the calendar year,
// term index j = k − 1, name index i = (j + 22) mod 24 (the names begin with 立春).
namespace tarnvik {

// The term's moment as a real day of the year (1.0 = 1 January 00:00, UTC+8); below 1 before
// 1 January.
double SolarTermDay(int year, int k);

// The day of the year on which the term falls: the whole part of its moment, or the official
// day where the formula puts a moment near midnight on the wrong side of it.
int SolarTermDayOfYear(int year, int k);

// Month and day of the term with index j as the calendar of the time names them (October 1582
// going from the 4th to the 15th); false with month = day = 0 for j outside 0..23. A term
// before 1 January gives month 12, a day of the previous year's December.
bool SolarTermTime(int year, int j, int& month, int& day);

// Name by name index 0 (立春) .. 23 (大寒); empty outside 0..23.
std::string SolarTermName(int i);

}  // namespace tarnvik
