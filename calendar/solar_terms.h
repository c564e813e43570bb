#pragma once

#include <array>
#include <optional>
#include <string>

// The 24 solar terms. The engine numbers them one way only: in the order they fall in a calendar
// year, 1 (小寒) .. 24 (冬至). The number is what the moment formula takes and what the companion
// prints; convert from and to it only where a number comes in or goes out.
namespace tarnvik {

enum class SolarTerm : int {
    kMinorCold = 1,       // 小寒
    kMajorCold,           // 大寒
    kStartOfSpring,       // 立春: the year name changes on its day
    kRainWater,           // 雨水
    kAwakeningOfInsects,  // 惊蛰
    kSpringEquinox,       // 春分
    kPureBrightness,      // 清明
    kGrainRain,           // 谷雨
    kStartOfSummer,       // 立夏
    kGrainBuds,           // 小满
    kGrainInEar,          // 芒种
    kSummerSolstice,      // 夏至
    kMinorHeat,           // 小暑
    kMajorHeat,           // 大暑
    kStartOfAutumn,       // 立秋
    kEndOfHeat,           // 处暑
    kWhiteDew,            // 白露
    kAutumnEquinox,       // 秋分
    kColdDew,             // 寒露
    kFrostsDescent,       // 霜降
    kStartOfWinter,       // 立冬
    kMinorSnow,           // 小雪
    kMajorSnow,           // 大雪
    kWinterSolstice,      // 冬至
};

inline constexpr int kSolarTermCount = 24;

// The term's number 1..24.
constexpr int TermNumber(SolarTerm term) {
    return static_cast<int>(term);
}

// The term numbered k; nothing outside 1..24.
constexpr std::optional<SolarTerm> SolarTermFromNumber(int k) {
    if (k < 1 || k > kSolarTermCount) return std::nullopt;
    return static_cast<SolarTerm>(k);
}

// Every term in the order of the calendar year, 小寒 first.
inline constexpr std::array<SolarTerm, kSolarTermCount> kSolarTermsOfTheYear = [] {
    std::array<SolarTerm, kSolarTermCount> terms{};
    for (int k = 1; k <= kSolarTermCount; ++k)
        terms[static_cast<std::size_t>(k - 1)] = static_cast<SolarTerm>(k);
    return terms;
}();

// The term's moment as a real day of the year (1.0 = 1 January 00:00, UTC+8); below 1 before
// 1 January.
double SolarTermDay(int year, SolarTerm term);

// The day of the year on which the term falls: the whole part of its moment, or the official
// day where the formula puts a moment near midnight on the wrong side of it.
int SolarTermDayOfYear(int year, SolarTerm term);

// A term's day as the calendar of the time names it.
struct SolarTermDate {
    int month = 0;  // 12 for a term before 1 January: a day of the previous year's December
    int day = 0;
    friend bool operator==(const SolarTermDate&, const SolarTermDate&) = default;
};

// The day of the term in the year, October 1582 going from the 4th to the 15th; nothing for a
// value outside the 24 terms.
std::optional<SolarTermDate> SolarTermTime(int year, SolarTerm term);

// "小寒" .. "冬至"; empty for a value outside the 24 terms.
std::string SolarTermName(SolarTerm term);

}  // namespace tarnvik
