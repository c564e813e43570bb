/*
 * Chooses tick values: round numbers for the price axis and the starts of calendar periods for the
 * time axis. DateTicks picks the finest period whose average width in pixels reaches minGap. It
 * then walks the visible slots and emits a tick wherever PeriodKey changes between the days of
 * neighbouring slots. Label picks year, month or month/day text by comparing those two days.
 */
#include "chart/ticks.h"

#include <array>
#include <cmath>

namespace tarnvik {
namespace {

// Tick periods from finest to coarsest, with the trading days each spans on average.
enum class Period {
    kDay,
    kWeek,
    kMonth,
    kQuarter,
    kHalfYear,
    kYear,
    kTwoYears,
    kFiveYears,
    kDecade
};
struct PeriodSpan {
    Period period;
    // An average, used only to estimate how wide a period is on screen.
    double tradingDays;
};
constexpr std::array<PeriodSpan, 9> kPeriods = {{
    {Period::kDay, 1},
    {Period::kWeek, 5},
    {Period::kMonth, 21},
    {Period::kQuarter, 63},
    {Period::kHalfYear, 126},
    {Period::kYear, 250},
    {Period::kTwoYears, 500},
    {Period::kFiveYears, 1250},
    {Period::kDecade, 2500},
}};

// A number that changes exactly where a new period starts.
long long PeriodKey(Period period, int day) {
    // months counts from month 0 of year 0, e.g. March 2024 gives 2024 x 12 + 2.
    const CivilDate d = DecodeDate(day);
    const long long months = d.year * 12LL + (d.month - 1);
    switch (period) {
        case Period::kDay:
            return day;
        case Period::kWeek:
            // Adding 500000, a multiple of 5, keeps the numerator positive for ordinals down to
            // -500000, so the division floors. Mondays have ordinals divisible by 5, so the key
            // changes at each Monday.
            return (WeekdayOrdinal(day) + 5 * 100000) / 5;  // kept positive: weeks of five
        case Period::kMonth:
            return months;
        case Period::kQuarter:
            // Quarters and half-years split at January, April, July and October, since months
            // count from January of year 0.
            return months / 3;
        case Period::kHalfYear:
            return months / 6;
        case Period::kYear:
            return d.year;
        case Period::kTwoYears:
            // For positive years, two-year periods start in even years, five-year periods in
            // multiples of 5 and decades in multiples of 10.
            return d.year / 2;
        case Period::kFiveYears:
            return d.year / 5;
        case Period::kDecade:
            return d.year / 10;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

std::string Label(Period period, int day, int previousDay) {
    const CivilDate d = DecodeDate(day);
    const CivilDate p = DecodeDate(previousDay);
    // A change of year always shows the year, whatever the period.
    if (d.year != p.year) return std::to_string(d.year);
    // Day and week ticks within one month show month/day; every other case shows the month alone.
    if (period <= Period::kWeek && d.month == p.month)
        return std::to_string(d.month) + "/" + std::to_string(d.day);
    return std::to_string(d.month) + "月";
}

}  // namespace

double NiceStep(double lo, double hi, int count) {
    // An empty, inverted or NaN range, or a count below 1, gives step 0, which NiceTicks turns
    // into no ticks.
    if (!(hi > lo) || count < 1) return 0;
    const double raw = (hi - lo) / count;
    // E.g. raw 0.37: magnitude 0.1, mantissa 3.7, factor 5, step 0.5.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // The nearest of 1, 2, 5 and 10 times the magnitude.
    const double mantissa = raw / magnitude;
    // The thresholds lie between the candidates, so the step is within about 1.5 times the raw
    // step either way.
    const double factor = mantissa < 1.5 ? 1 : mantissa < 3 ? 2 : mantissa < 7 ? 5 : 10;
    return factor * magnitude;
}

std::vector<double> NiceTicks(double lo, double hi, int count) {
    const double step = NiceStep(lo, hi, count);
    std::vector<double> ticks;
    if (step <= 0) return ticks;
    // Starts at the first multiple of step at or above lo. The slack of a billionth of a step
    // keeps hi itself when rounding puts k*step just above it. E.g. lo 0.3, hi 2.1, count 4: step
    // 0.5, ticks 0.5, 1, 1.5, 2.
    for (double k = std::ceil(lo / step); k * step <= hi + step * 1e-9; ++k)
        ticks.push_back(k * step == 0 ? 0.0 : k * step);  // no "-0"
    return ticks;
}

std::vector<DateTick> DateTicks(const TimeAxis& axis, long long first, long long last,
                                double slotWidth, double minGap) {
    std::vector<DateTick> ticks;
    if (last < first || slotWidth <= 0) return ticks;
    // The coarsest period is used when even it would be narrower than minGap.
    Period period = kPeriods.back().period;
    for (const PeriodSpan& span : kPeriods) {
        // A period's width is its trading days over the slot's trading days, times slotWidth. E.g.
        // weekly bars at 8 px with minGap 40: a month is 21/5 x 8 = 33.6 px, so the quarter at
        // 100.8 px is chosen.
        if (span.tradingDays / axis.tradingDaysPerSlot() * slotWidth >= minGap) {
            period = span.period;
            break;
        }
    }
    // Seeding with the day before the first slot means the first visible slot gets a tick only
    // when a new period starts there.
    int previousDay = axis.DayAt(first - 1);
    long long previousKey = PeriodKey(period, previousDay);
    for (long long slot = first; slot <= last; ++slot) {
        const int day = axis.DayAt(slot);
        const long long key = PeriodKey(period, day);
        if (key != previousKey) {
            const bool newYear = DecodeDate(day).year != DecodeDate(previousDay).year;
            const bool newMonth = DecodeDate(day).month != DecodeDate(previousDay).month;
            // For day and week periods a tick is major at a new month; for all coarser ones, at a
            // new year.
            ticks.push_back({slot, Label(period, day, previousDay),
                             period <= Period::kWeek ? newMonth : newYear});
        }
        previousKey = key;
        previousDay = day;
    }
    return ticks;
}

}  // namespace tarnvik
