// The fast lunar conversion against a literal transcription of the mean-moon arithmetic, and the
// invariants of the conversion over all of its years.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "calendar/chn_lunar.h"

namespace tarnvik {
namespace {

// Written step by step as the arithmetic is defined, with no regard for speed: every date is
// matched against all fifteen new moons, and the month evaluates the day a second time. The new
// moons depend on the year alone, so they are worked out once per year; the rest runs per date.
// No fixed corrections.
namespace literal {

struct YearNewMoons {
    int year = 0;
    std::array<double, 15> W{};  // n = −1 .. 13
};

YearNewMoons NewMoonsOf(int year) {
    constexpr long double rho = 57.29577951308232L;
    const double T = (year - 1899.5) / 100;
    const int k = static_cast<int>(std::floor((year - 1900) * 12.3685L));
    const double h = MeanArgument(k, T, 0, 0.75933, 0.0002172, 1.55e-7);
    const double D = h + 0.53058868 * k - 0.000837 * T + 8.0 / 24.0 + 0.5;
    const double C = 0.1734 - 0.000393 * T;
    const int B = 29 * k + 693595;
    const double M =
        MeanArgument(k, T, 0.08084821133, static_cast<double>(359.2242L / rho),
                     static_cast<double>(0.0000333L / rho), static_cast<double>(0.00000347L / rho));
    const double Mp = MeanArgument(k, T, 0.07171366128, static_cast<double>(306.0253L / rho),
                                   static_cast<double>(-0.0107306L / rho),
                                   static_cast<double>(-0.00001236L / rho));
    const double F =
        MeanArgument(k, T, 0.08519585128, static_cast<double>(21.2964L / rho),
                     static_cast<double>(0.0016528L / rho), static_cast<double>(0.00000239L / rho));
    YearNewMoons moons;
    moons.year = year;
    for (int n = -1; n <= 13; ++n) {
        const double Kn = M + 0.507984293 * n;
        const double Nn = Mp + 6.73377553 * n;
        const double Fn = F + 6.818486628 * n;
        const double Q = C * std::sin(Kn) + (1.53058868 * n + D) - 0.4068 * std::sin(Nn) +
                         0.0021 * std::sin(2 * Kn) + 0.0161 * std::sin(2 * Nn) +
                         0.0104 * std::sin(2 * Fn) - 0.0074 * std::sin(Kn - Nn) -
                         0.0051 * std::sin(Kn + Nn);
        moons.W[static_cast<std::size_t>(n + 1)] = 28 * n + B + Q;
    }
    return moons;
}

int LunarDayOf(const YearNewMoons& moons, int month, int day) {
    const int E = OrdinalDay(moons.year, month, day);
    int result = -1;
    for (int n = -1; n <= 13; ++n) {
        const double W = moons.W[static_cast<std::size_t>(n + 1)];
        const int elapsed = E - static_cast<int>(std::floor(W));
        if (0 <= elapsed && elapsed <= 29) result = elapsed + 1;
    }
    return result;
}

int LunarMonthOf(const YearNewMoons& moons, int month, int day) {
    const int year = moons.year;
    int L = LunarDayOf(moons, month, day) % 100;
    if (L < 0) L += 100;
    int n =
        static_cast<int>(std::nearbyint((OrdinalDay(year, month, day) + 310443 - L) / 29.530588L)) -
        LeapMonthsThrough(year);
    if (year <= 240) n += 1;
    if (year <= 237) n -= 1;
    if (year <= 23) n += 1;
    if (year <= 8) n -= 1;
    if (year <= -255) n += 1;
    if (year <= -256) n += 2;
    if (year <= -722) n += 1;
    int v = static_cast<int>(std::nearbyint(RealMod(n - 3, 12) + 1));
    if (LeapMonthOf(year - 1) == v && month == 1 && day < L) return -v;
    const int w = LeapMonthOf(year);
    if (w == v) {
        if ((month == 1 || month == 2) && w != 12) return v + 1;
        return -v;
    }
    if (w > v || (month < v && w > 0)) v = v + 1;
    return static_cast<int>(std::nearbyint(RealMod(v - 1, 12) + 1));
}

}  // namespace literal

template <typename Visit>
void ForEachDateOfTheConversion(Visit visit) {
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= MonthLength(year, month); ++day)
                visit(year, month, day);
}

TEST(LunarConversion, FastEqualsLiteralFromMinus849To2100) {
    int dates = 0, differences = 0;
    literal::YearNewMoons moons;
    ForEachDateOfTheConversion([&](int year, int month, int day) {
        if (month == 1 && day == 1) moons = literal::NewMoonsOf(year);
        ++dates;
        const int fastDay = UncorrectedLunarDayOf(year, month, day);
        const int fastMonth = LunarMonthForDay(year, month, day, fastDay);
        const int slowDay = literal::LunarDayOf(moons, month, day);
        const int slowMonth = literal::LunarMonthOf(moons, month, day);
        if ((fastDay != slowDay || fastMonth != slowMonth) && ++differences <= 10)
            ADD_FAILURE() << year << "-" << month << "-" << day << ": " << fastMonth << "/"
                          << fastDay << ", literally " << slowMonth << "/" << slowDay;
    });
    EXPECT_GT(dates, 1'077'000);
    EXPECT_EQ(differences, 0);
}

// From each date to the next the lunar day advances by one, or restarts at 1 after day 29 or 30.
// The one exception is the step from year 0 to year 1, where the day count goes back one day.
// From 1700 on the month also keeps its number while its days advance; before that the month
// rules renumber some months at the turn of a calendar month or year.
TEST(LunarConversion, LunarDaysFollowEachOther) {
    LunarDate previous;
    bool first = true;
    int breaks = 0;
    ForEachDateOfTheConversion([&](int year, int month, int day) {
        if (CalendarKindOf(year, month, day) == CalendarKind::Skipped) return;
        const LunarDate now = SolarToLunar(year, month, day).value_or(LunarDate{});
        const bool sameMonth =
            now.year == previous.year && now.month == previous.month && now.leap == previous.leap;
        const bool dayFollows = now.day == previous.day + 1 || (now.day == 1 && previous.day >= 29);
        const bool monthFollows = year < 1700 || (now.day == 1) != sameMonth;
        const bool exception = year == 1 && month == 1 && day == 1;
        if (!first && !exception && !(dayFollows && monthFollows) && ++breaks <= 10)
            ADD_FAILURE() << year << "-" << month << "-" << day << ": " << previous.month << "/"
                          << previous.day << " then " << now.month << "/" << now.day;
        first = false;
        previous = now;
    });
    EXPECT_EQ(breaks, 0);
}

}  // namespace
}  // namespace tarnvik
