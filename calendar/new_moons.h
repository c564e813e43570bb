#pragma once

// New moons from a short series for the mean new moons and their main periodic corrections, in
// the time zone 8 hours east of Greenwich, and the lunar day they give a date.
namespace tarnvik {

// x − trunc(x).
double FracPart(double x);

// m × FracPart(x / m): takes the sign of x.
double RealMod(double x, double m);

// 2π × FracPart(k × rate) + phase − c2 × T² − c3 × T³, in radians.
double MeanArgument(double k, double T, double rate, double phase, double c2, double c3);

// The per-year terms of the series; new moon n of the year lies near lunation k + n.
struct MoonSeries {
    double D = 0;   // mean phase at k, with the time zone and the half day
    double C = 0;   // amplitude of the sun's anomaly term
    double M = 0;   // sun's mean anomaly
    double Mp = 0;  // moon's mean anomaly
    double F = 0;   // moon's argument of latitude
    int B = 0;      // whole days of the mean new moon at k, as an OrdinalDay number
};

MoonSeries MoonSeriesOf(int year);

// New moon n as an OrdinalDay number with the time of day as fraction.
double NewMoonMoment(const MoonSeries& series, int n);

// The new moons a year's dates are matched against: n = −1 .. 13.
inline constexpr int kFirstNewMoon = -1;
inline constexpr int kLastNewMoon = 13;

// Lunar day 1..30 from the latest of the year's new moons on or before the date, before the
// fixed corrections; −1 when none lies 0..29 days back (the Skipped dates of 1582).
int UncorrectedLunarDayOf(int year, int month, int day);

}  // namespace tarnvik
