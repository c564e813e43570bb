#include "calendar/chn_cal_info.h"

#include <array>
#include <string_view>
#include <utility>

#include "calendar/chn_lunar.h"
#include "calendar/festivals.h"
#include "calendar/names.h"
#include "calendar/reign_eras.h"
#include "calendar/solar_terms.h"

namespace tarnvik {
namespace {

// Lunar months 1..12 as the calendar names them (the eleventh is 冬, the twelfth 腊).
constexpr std::array<std::string_view, 12> LunarMonthChars = {"正", "二", "三", "四", "五", "六",
                                                              "七", "八", "九", "十", "冬", "腊"};

// A day as the festival rules take it, and its lunar date.
struct ConvertedDay {
    int value;  // the serial day
    LunarDate lunar;
};

// Nothing when the day does not exist or the engine cannot convert it.
std::optional<ConvertedDay> Convert(const CivilDate& day) {
    const std::optional<int> value = TryEncodeDate(day.year, day.month, day.day);
    if (!value) return std::nullopt;
    const std::optional<LunarDate> lunar = DateToLunar(*value);
    if (!lunar) return std::nullopt;
    return ConvertedDay{*value, *lunar};
}

// The texts of the day itself: its lunar date, and the festivals and solar term on it.
DayInfo CellTexts(const CivilDate& day, const ConvertedDay& converted) {
    const LunarDate& lunar = converted.lunar;
    DayInfo info;
    info.SolarTermText = SolarTermOfDay(converted.value);
    info.FestivalText = GregorianFestival(day.day, converted.value);
    info.LunarMonthText = LunarMonthText(lunar.month, lunar.leap);
    info.LunarFestivalText = LunarFestival(lunar.month, lunar.day, lunar.leap, converted.value);
    info.LunarDayText = LunarDayName(lunar.day);
    return info;
}

}  // namespace

std::string LunarMonthText(int lunarMonth, bool leap) {
    if (lunarMonth < 1 || lunarMonth > 12) return {};
    const std::string_view chr = LunarMonthChars[static_cast<std::size_t>(lunarMonth - 1)];
    return leap ? "闰" + std::string(chr) : std::string(chr) + "月";
}

std::optional<LunarDate> DateToLunar(int x) {
    const CivilDate date = DecodeDate(x);
    if (date.year == 0) return std::nullopt;  // not a day of the years 1..9999
    // The ten days the 1582 reform skipped convert, with day −1: their day name is empty while
    // every other text of the day is still shown.
    return SolarToLunar(date.year, date.month, date.day);
}

std::string SolarTermOfDay(int x) {
    const CivilDate date = DecodeDate(x);
    if (date.year == 0) return {};
    // Two terms normally fall in each calendar month, numbers 2 × month − 1 and 2 × month. A
    // December day may also carry the next year's 小寒, which fell before its 1 January until
    // 1582.
    const SolarTerm first = *SolarTermFromNumber(2 * date.month - 1);
    const SolarTerm second = *SolarTermFromNumber(2 * date.month);
    const int nextYear = date.year + 1;
    const std::pair<int, SolarTerm> candidates[] = {{date.year, first},
                                                    {date.year, second},
                                                    {nextYear, SolarTerm::kMinorCold},
                                                    {nextYear, SolarTerm::kMajorCold}};
    const std::size_t count = date.month == 12 ? 4 : 2;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [year, term] = candidates[i];
        const std::optional<SolarTermDate> termDate = SolarTermTime(year, term);
        if (termDate && termDate->month == date.month && termDate->day == date.day)
            return SolarTermName(term);
    }
    return {};
}

DayInfo DayCellInfoOf(const CivilDate& day) {
    const std::optional<ConvertedDay> converted = Convert(day);
    return converted ? CellTexts(day, *converted) : DayInfo{};
}

DayInfo DayInfoOf(const CivilDate& day) {
    const std::optional<ConvertedDay> converted = Convert(day);
    if (!converted) return {};
    DayInfo info = CellTexts(day, *converted);
    // The year name changes on the day of 立春, not at the lunar new year, and the animal is the
    // one of its earthly branch, so both follow the sexagenary index of the day; the reign era
    // follows the Gregorian year.
    const int cycle = YearCycleIndex(day.year, day.month, day.day);
    info.YearCycleText = CycleName(cycle);
    info.AnimalText = AnimalName(cycle % 12);
    info.StarSignText = StarSignName(StarSignIndex(day.month, day.day));
    info.ReignEraText = ReignEraOf(day.year);
    return info;
}

}  // namespace tarnvik
