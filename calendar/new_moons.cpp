#include "calendar/new_moons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calendar/day_arithmetic.h"
#include "platform/wide.h"

namespace tarnvik {
namespace {

constexpr Wide kPi = 3.14159265358979323851_w;
constexpr Wide kRho = 57.29577951308232_w;  // degrees per radian

// Mean days per new moon of the series: 28 whole days plus 1.53058868 per step of n.
constexpr double kMeanStep = 29.53058868;

// The periodic terms of NewMoonMoment add at most C + 0.4479 ≤ 0.1842 + 0.4479 days
// (C = 0.1734 − 0.000393 T with T ≥ −27.5 for the year −849), so two consecutive new moons lie
// more than 29.53 − 2 × 0.633 > 28 days apart and their days at least 28 days apart.
constexpr int kMinDaysBetweenNewMoons = 28;

int FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return static_cast<int>(q);
}

int NewMoonDay(const MoonSeries& series, int n) {
    return static_cast<int>(std::floor(NewMoonMoment(series, n)));
}

}  // namespace

double FracPart(double x) {
    return x - std::trunc(x);
}

double RealMod(double x, double m) {
    return m * FracPart(x / m);
}

double MeanArgument(double k, double T, double rate, double phase, double c2, double c3) {
    const double product = k * rate;
    const Wide wideT = T;
    return static_cast<double>(2 * kPi * FracPart(product) + phase - c2 * wideT * wideT -
                               c3 * wideT * wideT * wideT);
}

MoonSeries MoonSeriesOf(int year) {
    const double T = (year - 1899.5) / 100;
    // floor((year − 1900) × 12.3685), exactly.
    const int k = FloorDiv((static_cast<std::int64_t>(year) - 1900) * 123685, 10000);
    const double kr = k;
    const double h = MeanArgument(kr, T, 0, 0.75933, 0.0002172, 1.55e-7);
    MoonSeries s;
    s.D = h + 0.53058868 * kr - 0.000837 * T + 8.0 / 24.0 + 0.5;
    s.C = 0.1734 - 0.000393 * T;
    s.B = 29 * k + 693595;
    s.M = MeanArgument(kr, T, 0.08084821133, static_cast<double>(359.2242_w / kRho),
                       static_cast<double>(0.0000333_w / kRho),
                       static_cast<double>(0.00000347_w / kRho));
    s.Mp = MeanArgument(kr, T, 0.07171366128, static_cast<double>(306.0253_w / kRho),
                        static_cast<double>(-0.0107306_w / kRho),
                        static_cast<double>(-0.00001236_w / kRho));
    s.F = MeanArgument(kr, T, 0.08519585128, static_cast<double>(21.2964_w / kRho),
                       static_cast<double>(0.0016528_w / kRho),
                       static_cast<double>(0.00000239_w / kRho));
    return s;
}

double NewMoonMoment(const MoonSeries& s, int n) {
    const double Kn = s.M + 0.507984293 * n;
    const double Nn = s.Mp + 6.73377553 * n;
    const double Fn = s.F + 6.818486628 * n;
    const double Q = s.C * std::sin(Kn) + (1.53058868 * n + s.D) - 0.4068 * std::sin(Nn) +
                     0.0021 * std::sin(2 * Kn) + 0.0161 * std::sin(2 * Nn) +
                     0.0104 * std::sin(2 * Fn) - 0.0074 * std::sin(Kn - Nn) -
                     0.0051 * std::sin(Kn + Nn);
    return 28 * n + s.B + Q;
}

// The days of the new moons increase with n, so the latest one on or before the date is found
// from the mean new moon nearest to it, usually with a single evaluation of the series.
int UncorrectedLunarDayOf(int year, int month, int day) {
    const MoonSeries series = MoonSeriesOf(year);
    const int date = OrdinalDay(year, month, day);
    const double estimate = std::floor((date + 1 - series.B - series.D) / kMeanStep);
    int n = static_cast<int>(std::clamp<double>(estimate, kFirstNewMoon, kLastNewMoon));
    int newMoon = NewMoonDay(series, n);
    while (newMoon > date) {
        if (n == kFirstNewMoon) return -1;
        newMoon = NewMoonDay(series, --n);
    }
    while (n < kLastNewMoon && date - newMoon >= kMinDaysBetweenNewMoons) {
        const int next = NewMoonDay(series, n + 1);
        if (next > date) break;
        ++n;
        newMoon = next;
    }
    const int elapsed = date - newMoon;
    return elapsed <= 29 ? elapsed + 1 : -1;
}

}  // namespace tarnvik
