#include "calendar/solar_terms.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "platform/wide.h"

namespace tarnvik {
namespace {

// By term number − 1.
constexpr std::array<std::string_view, kSolarTermCount> SolarTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

struct SolarTermCorrection {
    int year;
    SolarTerm term;
    int dayOfYear;  // the official day
};

// Sorted by year and term. Derived from the days of the solar terms of the official calendar,
// 1901-2100: the formula's moment lies within minutes of midnight on the wrong side of it.
constexpr std::array<SolarTermCorrection, 17> SolarTermCorrections = {{
    {1911, SolarTerm::kStartOfSummer, 127},   // 立夏 05-07
    {1912, SolarTerm::kColdDew, 283},         // 寒露 10-09
    {1923, SolarTerm::kRainWater, 50},        // 雨水 02-19
    {1927, SolarTerm::kWhiteDew, 252},        // 白露 09-09
    {1928, SolarTerm::kSummerSolstice, 174},  // 夏至 06-22
    {1979, SolarTerm::kMajorCold, 20},        // 大寒 01-20
    {2016, SolarTerm::kMinorHeat, 189},       // 小暑 07-07
    {2020, SolarTerm::kMajorSnow, 342},       // 大雪 12-07
    {2037, SolarTerm::kAutumnEquinox, 266},   // 秋分 09-23
    {2040, SolarTerm::kColdDew, 282},         // 寒露 10-08
    {2042, SolarTerm::kMajorHeat, 204},       // 大暑 07-23
    {2051, SolarTerm::kSpringEquinox, 79},    // 春分 03-20
    {2059, SolarTerm::kRainWater, 50},        // 雨水 02-19
    {2083, SolarTerm::kStartOfSpring, 34},    // 立春 02-03
    {2084, SolarTerm::kSpringEquinox, 79},    // 春分 03-19
    {2085, SolarTerm::kMinorCold, 4},         // 小寒 01-04
    {2097, SolarTerm::kStartOfSummer, 125},   // 立夏 05-05
}};

// Only the 24 numbered values name a term; a cast can make others.
bool IsSolarTerm(SolarTerm term) {
    return SolarTermFromNumber(TermNumber(term)).has_value();
}

}  // namespace

double SolarTermDay(int year, SolarTerm term) {
    const int k = TermNumber(term);
    const int astronomicalYear = year >= 1 ? year : year + 1;
    const Wide y = astronomicalYear;
    const Wide y100 = y - 100;
    const Wide a = (365.2423112_w - 6.4e-14_w * y100 * y100 - 3.047e-8_w * y100) * y +
                   15.218427_w * k + 1721050.71301_w;
    const Wide theta = 0.0003_w * y - 0.372781384_w - 0.2617913325_w * k;
    const Wide b = (1.945_w * std::sin(theta) - 0.01206_w * std::sin(2 * theta)) *
                   (1.048994_w - 0.00002583_w * y);
    const Wide c = -0.0018_w * std::sin(2.313908653_w * y - 0.439822951_w - 3.0443_w * k);
    return static_cast<double>(a + b + c - OrdinalDay(astronomicalYear, 1, 0) - 1721425);
}

int SolarTermDayOfYear(int year, SolarTerm term) {
    for (const SolarTermCorrection& c : SolarTermCorrections)
        if (c.year == year && c.term == term) return c.dayOfYear;
    return static_cast<int>(std::floor(SolarTermDay(year, term)));
}

namespace {

constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;
constexpr int kLastJulianDay = 4;  // 1582-10-04 was followed by 1582-10-15
constexpr int kSkippedDays = 10;

// Days the month really had: October 1582 lost the ten days of the reform.
int DaysInHistoricalMonth(int year, int month) {
    const bool reformMonth = year == kReformYear && month == kReformMonth;
    return MonthLength(year, month) - (reformMonth ? kSkippedDays : 0);
}

// The n-th day of the month (from 1) as a day of the month.
int NthDayOfMonth(int year, int month, int n) {
    const bool reformMonth = year == kReformYear && month == kReformMonth;
    return reformMonth && n > kLastJulianDay ? n + kSkippedDays : n;
}

// Historical year numbering has no year 0.
int PreviousYear(int year) {
    return year == 1 ? -1 : year - 1;
}
int NextYear(int year) {
    return year == -1 ? 1 : year + 1;
}

}  // namespace

std::optional<SolarTermDate> SolarTermTime(int year, SolarTerm term) {
    if (!IsSolarTerm(term)) return std::nullopt;
    // Walk the days of the year through the months as they were. A term before 1 January (小寒
    // in the last Julian centuries) falls in the previous December, one after 31 December in the
    // next January.
    int t = SolarTermDayOfYear(year, term);
    int y = year;
    int m = 1;
    while (t < 1) {
        if (--m < 1) {
            m = 12;
            y = PreviousYear(y);
        }
        t += DaysInHistoricalMonth(y, m);
    }
    while (t > DaysInHistoricalMonth(y, m)) {
        t -= DaysInHistoricalMonth(y, m);
        if (++m > 12) {
            m = 1;
            y = NextYear(y);
        }
    }
    return SolarTermDate{m, NthDayOfMonth(y, m, t)};
}

std::string SolarTermName(SolarTerm term) {
    if (!IsSolarTerm(term)) return {};
    return std::string(SolarTermNames[static_cast<std::size_t>(TermNumber(term) - 1)]);
}

}  // namespace tarnvik
