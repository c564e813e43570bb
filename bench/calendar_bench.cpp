// SolarToLunar over every day of 1901-2100 against ICU's Chinese calendar on the same days.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "calendar/chn_lunar.h"
#include "platform/date_value.h"

namespace {

// One day of the range as its civil date and as the instant of its noon in Shanghai, so the ICU
// calendar, set to Asia/Shanghai, reads the middle of the day and no time-zone edge moves it to a
// neighbouring day.
struct Day {
    int year, month, day;
    UDate noonInShanghai;  // milliseconds since 1970-01-01 UTC
};

using Lunar = tarnvik::LunarDate;

std::vector<Day> DaysOf1901To2100() {
    // Subtracting this turns a program date value into days since 1970-01-01, the epoch of ICU's
    // UDate.
    constexpr double kDaysFrom1899To1970 = 25569;
    constexpr double kMillisecondsPerDay = 86'400'000;
    // Noon at UTC+8 is 04:00 UTC, 4/24 of a day after midnight UTC.
    constexpr double kNoonInUtcPlus8 = 4.0 / 24;
    std::vector<Day> days;
    const int last = *tarnvik::TryEncodeDate(2100, 12, 31);
    // Steps through every date value from 1901-01-01 to 2100-12-31 inclusive, 73,049 days.
    for (int v = *tarnvik::TryEncodeDate(1901, 1, 1); v <= last; v += 1) {
        const tarnvik::CivilDate d = tarnvik::DecodeDate(v);
        // For v = 25569 the instant is (0 + 1/6) × 86,400,000 = 14,400,000 ms, which is 04:00 UTC
        // and noon in Shanghai.
        days.push_back({d.year, d.month, d.day,
                        (v - kDaysFrom1899To1970 + kNoonInUtcPlus8) * kMillisecondsPerDay});
    }
    return days;
}

std::unique_ptr<icu::Calendar> ChineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    // createInstance adopts the time zone it is given, and the calendar keyword of the locale
    // selects the Chinese calendar.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Shanghai"),
                                      icu::Locale("zh@calendar=chinese"), status));
    // A null result makes the ICU benchmarks skip instead of running without a calendar.
    if (U_FAILURE(status)) return nullptr;
    return calendar;
}

Lunar Ours(const Day& d) {
    // A date SolarToLunar cannot convert becomes a default LunarDate, which BM_SpeedRatio then
    // compares with ICU like any other result.
    return tarnvik::SolarToLunar(d.year, d.month, d.day).value_or(Lunar{});
}

// ICU counts months from 0 and years from the cycle's epoch, 2637 years before year 0.
Lunar Icu(icu::Calendar& calendar, const Day& d) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(d.noonInShanghai, status);
    Lunar l;
    l.year = calendar.get(UCAL_EXTENDED_YEAR, status) - 2637;
    l.month = calendar.get(UCAL_MONTH, status) + 1;
    l.leap = calendar.get(UCAL_IS_LEAP_MONTH, status) != 0;
    l.day = calendar.get(UCAL_DATE, status);
    return l;
}

template <typename Convert>
double SecondsForAllDays(const std::vector<Day>& days, Convert convert) {
    // Times one full pass with its own steady clock, so BM_SpeedRatio can measure both conversions
    // within one benchmark iteration.
    const auto start = std::chrono::steady_clock::now();
    for (const Day& d : days)
        benchmark::DoNotOptimize(convert(d));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SolarToLunar(benchmark::State& state) {
    // The day list is built before the timed loop, so only the conversions are measured.
    const std::vector<Day> days = DaysOf1901To2100();
    for (auto _ : state)
        for (const Day& d : days)
            benchmark::DoNotOptimize(Ours(d));
    // Counts every converted day, so the report gives days per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void BM_IcuChinese(benchmark::State& state) {
    const std::vector<Day> days = DaysOf1901To2100();
    const auto calendar = ChineseCalendar();
    if (!calendar) return state.SkipWithError("no ICU Chinese calendar");
    for (auto _ : state)
        for (const Day& d : days)
            benchmark::DoNotOptimize(Icu(*calendar, d));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

// Both over the same 73,049 days, back to back, and how many times faster ours is.
void BM_SpeedRatio(benchmark::State& state) {
    const std::vector<Day> days = DaysOf1901To2100();
    const auto calendar = ChineseCalendar();
    if (!calendar) return state.SkipWithError("no ICU Chinese calendar");
    double ours = 0, icu = 0;
    for (auto _ : state) {
        ours += SecondsForAllDays(days, Ours);
        icu += SecondsForAllDays(days, [&](const Day& d) { return Icu(*calendar, d); });
    }
    // The agreement check runs once, after the timed loop, using LunarDate's != on the two
    // results.
    int disagreements = 0;
    for (const Day& d : days) {
        const Lunar a = Ours(d), b = Icu(*calendar, d);
        if (a != b) ++disagreements;
    }
    // Per-pass times in milliseconds: 0.3 s of ICU against 0.003 s of ours over three iterations
    // gives icu_ms 100, ours_ms 1 and a ratio of 100.
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["icu_ms"] = icu / n * 1e3;
    state.counters["icu/ours"] = icu / ours;
    state.counters["days_icu_differs"] = disagreements;
    std::printf("SolarToLunar %.1f ms, ICU %.1f ms per %zu days: %.0f times faster\n",
                ours / n * 1e3, icu / n * 1e3, days.size(), icu / ours);
}

BENCHMARK(BM_SolarToLunar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcuChinese)->Unit(benchmark::kMillisecond);
// A fixed three iterations, since each one already runs both full passes.
BENCHMARK(BM_SpeedRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
