/*
 * Maps years and dates to indexes of the sexagenary cycle, zodiac animals and star signs, and maps
 * indexes and lunar days to their names. The indexes come from modular arithmetic on the year or
 * from a search of a table of start dates. The name functions return an empty string for any index
 * outside their table. The sixty cycle names are built at compile time from the stem and branch
 * tables.
 */
#include "calendar/names.h"

#include <array>
#include <string_view>

#include "calendar/day_arithmetic.h"
#include "calendar/solar_terms.h"

namespace tarnvik {
namespace {

constexpr std::array<std::string_view, 10> StemNames = {"甲", "乙", "丙", "丁", "戊",
                                                        "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> BranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                          "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> AnimalNames = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                          "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<std::string_view, 12> StarSignNames = {
    "白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "宝瓶", "双鱼"};
// month × 100 + day on which 宝瓶, 双鱼, 白羊, …, 射手 and 摩羯 begin.
constexpr std::array<int, 12> StarSignStarts = {120, 219, 321, 421,  521,  622,
                                                723, 823, 923, 1023, 1123, 1222};
constexpr std::array<std::string_view, 6> LunarDayTens = {"初", "十", "廿", "卅", "二", "三"};
constexpr std::array<std::string_view, 11> LunarDayUnits = {"",   "一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};

// Every stem and branch name is one three-byte UTF-8 character.
constexpr std::size_t kCharBytes = 3;
using CycleNameText = std::array<char, 2 * kCharBytes>;

// Stem i mod 10 and branch i mod 12 pair up; because 60 is their least common multiple, the sixty
// pairs are all distinct. For example, i = 12 gives 丙子.
constexpr std::array<CycleNameText, 60> CycleNames = [] {
    std::array<CycleNameText, 60> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view stem = StemNames[i % 10];
        const std::string_view branch = BranchNames[i % 12];
        // Exactly three bytes of each name are copied, so every table entry must be a single
        // three-byte character.
        for (std::size_t b = 0; b < kCharBytes; ++b) {
            names[i][b] = stem[b];
            names[i][kCharBytes + b] = branch[b];
        }
    }
    return names;
}();

template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& table, int index) {
    // A negative or too-large index yields an empty string rather than reading outside the table.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}

// (year − 4) mod n for year > 0, (year − 3) mod n for year ≤ 0 (no year 0 between −1 and 1),
// brought into 0..n − 1.
int YearIndex(int year, int n) {
    // C++ % keeps the sign of the dividend, so negative remainders are shifted up by n. With n =
    // 60: year 4 gives 0, year 1 gives 57 and year −1 gives 56. Year 0 also gives 57, the same as
    // year 1.
    const int r = (year > 0 ? year - 4 : year - 3) % n;
    return r < 0 ? r + n : r;
}

}  // namespace

std::string CycleName(int index) {
    if (index < 0 || index >= 60) return {};
    const CycleNameText& name = CycleNames[static_cast<std::size_t>(index)];
    return std::string(name.data(), name.size());
}

std::string AnimalName(int index) {
    return NameAt(AnimalNames, index);
}

std::string StarSignName(int index) {
    return NameAt(StarSignNames, index);
}

std::string LunarDayName(int lunarDay) {
    if (lunarDay < 1 || lunarDay > 30) return {};
    int units = lunarDay % 10;
    int tens = lunarDay / 10;
    // A multiple of ten takes its own prefix: 10 becomes 初十, 20 becomes 二十 (tens 4) and 30 becomes
    // 三十 (tens 5). Other days combine tens and units, so 21 becomes 廿一.
    if (units == 0) {
        tens = tens == 1 ? 0 : tens + 2;
        units = 10;
    }
    return std::string(LunarDayTens[static_cast<std::size_t>(tens)]) +
           std::string(LunarDayUnits[static_cast<std::size_t>(units)]);
}

int CycleIndexOfYear(int year) {
    return YearIndex(year, 60);
}

int YearCycleIndex(int year, int month, int day) {
    // Both sides are days of the same year. A date before 立春 still belongs to the previous cycle
    // year.
    const bool beforeSpring =
        DayInYear(year, month, day) < SolarTermDayOfYear(year, SolarTerm::kStartOfSpring);
    return CycleIndexOfYear(beforeSpring ? year - 1 : year);
}

int AnimalIndex(int year) {
    return YearIndex(year, 12);
}

int StarSignIndex(int month, int day) {
    const int c = month * 100 + day;
    // Dates before 01-20 and from 12-22 on fall in 摩羯 (index 9). This check also keeps the search
    // below within the array.
    if (c < StarSignStarts.front() || c >= StarSignStarts.back()) return 9;
    std::size_t i = 0;
    while (StarSignStarts[i + 1] <= c)
        ++i;
    // Start i maps to sign (i + 10) mod 12. For example, 03-25 stops at i = 2 (start 321), which
    // gives 0, 白羊.
    return static_cast<int>((i + 10) % 12);
}

}  // namespace tarnvik
