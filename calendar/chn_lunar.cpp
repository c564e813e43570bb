#include "calendar/chn_lunar.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "calendar/lunar_corrections.h"
#include "platform/wide.h"

namespace tarnvik {
namespace {

constexpr int kLunarEpochOrdinal = 310443;  // −OrdinalDay(−849, 1, 21)
constexpr Wide kSynodicMonth = 29.530588_w;

struct MonthCountAdjustment {
    int lastYear;
    int adjustment;
};

// Fixed shifts of the lunation count for early year ranges, by the last year each applies to;
// later years get none.
constexpr std::array<MonthCountAdjustment, 7> MonthCountAdjustments = {{
    {-722, 4},
    {-256, 3},
    {-255, 1},
    {8, 0},
    {23, 1},
    {237, 0},
    {240, 1},
}};

int MonthCountAdjustmentOf(int year) {
    for (const MonthCountAdjustment& a : MonthCountAdjustments)
        if (year <= a.lastYear) return a.adjustment;
    return 0;
}

int RoundHalfEven(Wide x) {
    Wide r = std::round(x);
    if (std::fabs(x - r) == 0.5_w) r = 2 * std::round(x / 2);
    return static_cast<int>(r);
}

}  // namespace

int LunarDayOf(int year, int month, int day) {
    return CorrectLunarDay(year, month, day, UncorrectedLunarDayOf(year, month, day));
}

int LunarMonthOf(int year, int month, int day) {
    return LunarMonthForDay(year, month, day, LunarDayOf(year, month, day));
}

int LunarMonthForDay(int year, int month, int day, int lunarDay) {
    int L = lunarDay % 100;
    if (L < 0) L += 100;
    // Lunations from the epoch to the day before the first day of the date's lunar month.
    const Wide lunations = (OrdinalDay(year, month, day) + kLunarEpochOrdinal - L) / kSynodicMonth;
    const int n = RoundHalfEven(lunations) - LeapMonthsThrough(year) + MonthCountAdjustmentOf(year);
    int v = RoundHalfEven(RealMod(n - 3, 12) + 1);

    // A leap month of the previous year that began in December.
    if (LeapMonthOf(year - 1) == v && month == 1 && day < L) return -v;
    const int w = LeapMonthOf(year);
    if (w == v) return (month == 1 || month == 2) && w != 12 ? v + 1 : -v;
    // The count includes this year's leap month even when it still lies ahead.
    if (w > v || (month < v && w > 0)) ++v;
    return RoundHalfEven(RealMod(v - 1, 12) + 1);
}

std::optional<LunarDate> SolarToLunar(int year, int month, int day) {
    if (year < kFirstLunarYear || year > kLastLunarYear) return std::nullopt;
    LunarDate lunar;
    lunar.day = LunarDayOf(year, month, day);
    const int m = LunarMonthForDay(year, month, day, lunar.day);
    lunar.leap = m < 0;
    lunar.month = std::abs(m);
    lunar.year = lunar.month > 6 && month < 6 ? year - 1 : year;
    return lunar;
}

}  // namespace tarnvik
