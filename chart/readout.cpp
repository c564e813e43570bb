/*
 * Builds the crosshair readout for one bar and lists the solar-term days in a span of days.
 * ReadoutParts produces the pieces in display order, and Readout joins them on one line.
 * SolarTermsBetween asks the term engine for every term of each year involved, turns each into a
 * whole day, and keeps those inside the span.
 */
#include "chart/readout.h"

#include <cmath>

#include "calendar/solar_terms.h"
#include "platform/number_format.h"
#include "projections/lunar_date_line.h"

namespace tarnvik {

std::vector<std::string> ReadoutParts(std::span<const DailyBar> bars, std::size_t i,
                                      int priceDecimals, std::span<const AverageValue> averages) {
    const DailyBar& b = bars[i];
    // A date that cannot be encoded becomes day 0 for the lunar line.
    const int day = TryEncodeDate(b.date.year, b.date.month, b.date.day).value_or(0);
    std::vector<std::string> parts = {
        LunarDateLine(PrintedDayOf(day)),
        "开 " + FormatFixed(b.open, priceDecimals),
        "高 " + FormatFixed(b.high, priceDecimals),
        "低 " + FormatFixed(b.low, priceDecimals),
        "收 " + FormatFixed(b.close, priceDecimals),
    };
    // Change and amplitude need a previous bar with a positive close. The first bar, or one after
    // a zero close, omits both parts.
    if (i > 0 && bars[i - 1].close > 0) {
        // E.g. a previous close of 10.00 and a close of 10.50 give (1.05 - 1) x 100 = 5.00.
        const double change = (b.close / bars[i - 1].close - 1) * 100;
        // Only a rise gets '+'; a fall keeps the minus that FormatFixed prints.
        parts.push_back("涨跌 " + std::string(change > 0 ? "+" : "") + FormatFixed(change, 2) +
                        "%");
        parts.push_back("振幅 " + FormatFixed((b.high - b.low) / bars[i - 1].close * 100, 2) + "%");
    }
    parts.push_back("量 " + FormatWanYi(b.volume));
    if (b.amount > 0) parts.push_back("成交额 " + FormatWanYi(b.amount));
    // An average without a value yet leaves no MA part at all.
    for (const AverageValue& average : averages)
        if (average.value)
            parts.push_back("MA" + std::to_string(average.length) + " " +
                            FormatFixed(*average.value, priceDecimals));
    return parts;
}

std::string Readout(std::span<const DailyBar> bars, std::size_t i, int priceDecimals,
                    std::span<const AverageValue> averages) {
    std::string text;
    for (const std::string& part : ReadoutParts(bars, i, priceDecimals, averages))
        text += (text.empty() ? "" : "  ") + part;
    return text;
}

std::vector<SolarTermMark> SolarTermsBetween(int firstDay, int lastDay) {
    std::vector<SolarTermMark> marks;
    const int firstYear = DecodeDate(firstDay).year;
    const int lastYear = DecodeDate(lastDay).year;
    // A decoded year of 0 is taken as a day that could not be decoded, and no marks come back.
    if (firstYear == 0 || lastYear == 0) return marks;
    // The next year too: its 小寒 may fall in the last December of the range.
    for (int year = firstYear; year <= lastYear + 1; ++year) {
        for (const SolarTerm term : kSolarTermsOfTheYear) {
            const std::optional<SolarTermDate> termDate = SolarTermTime(year, term);
            if (!termDate) continue;
            // A January term the engine places in December fell before the year's 1 January.
            const bool beforeTheYear = TermNumber(term) <= 2 && termDate->month == 12;
            const std::optional<int> day =
                TryEncodeDate(beforeTheYear ? year - 1 : year, termDate->month, termDate->day);
            // Days that cannot be encoded are skipped. Marks come out by year, then in
            // kSolarTermsOfTheYear order, which need not be sorted by day.
            if (day && *day >= firstDay && *day <= lastDay)
                marks.push_back({*day, SolarTermName(term)});
        }
    }
    return marks;
}

}  // namespace tarnvik
