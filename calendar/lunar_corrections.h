#pragma once

// Fixed one-day corrections of the lunar day where the new-moon series puts a new moon on the
// wrong side of midnight, measured against the official calendar.
namespace tarnvik {

// The lunar day of the series with the date's correction applied, kept within 1..30.
int CorrectLunarDay(int year, int month, int day, int lunarDay);

}  // namespace tarnvik
