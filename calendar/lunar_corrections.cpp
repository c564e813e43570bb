#include "calendar/lunar_corrections.h"

#include <array>

namespace tarnvik {
namespace {

constexpr int DateKey(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

struct LunarDayCorrection {
    int first;  // DateKey of the first date corrected
    int last;   // DateKey of the last date corrected
    int change;
};

// Derived from the first days of the lunar months of the official calendar, 1901-2100. Each
// range is one lunar month that the series starts a day late (+1: the new moon falls a few
// minutes after midnight instead of before) or a day early (−1), from the series' first day of
// that month to the day before the next month begins. Sorted by date, without overlaps.
constexpr std::array<LunarDayCorrection, 6> LunarDayCorrections = {{
    {DateKey(1914, 11, 17), DateKey(1914, 12, 16), +1},
    {DateKey(1916, 2, 3), DateKey(1916, 3, 3), +1},
    {DateKey(1920, 11, 10), DateKey(1920, 12, 9), +1},
    {DateKey(1924, 3, 5), DateKey(1924, 4, 3), +1},
    {DateKey(2018, 11, 7), DateKey(2018, 12, 6), -1},
    {DateKey(2057, 9, 28), DateKey(2057, 10, 27), -1},
}};

constexpr bool SortedWithoutOverlaps() {
    for (std::size_t i = 0; i < LunarDayCorrections.size(); ++i) {
        if (LunarDayCorrections[i].first > LunarDayCorrections[i].last) return false;
        if (i > 0 && LunarDayCorrections[i - 1].last >= LunarDayCorrections[i].first) return false;
    }
    return true;
}
static_assert(SortedWithoutOverlaps());

}  // namespace

int CorrectLunarDay(int year, int month, int day, int lunarDay) {
    const int key = DateKey(year, month, day);
    for (const LunarDayCorrection& c : LunarDayCorrections) {
        if (key < c.first) break;
        if (key > c.last) continue;
        lunarDay += c.change;
        if (lunarDay > 30) lunarDay -= 30;
        if (lunarDay < 1) lunarDay += 30;
        break;
    }
    return lunarDay;
}

}  // namespace tarnvik
