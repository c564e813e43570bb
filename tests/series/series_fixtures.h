/*
 * Builders shared by the series tests: dates parsed from text, bars with default volume and
 * amount, a series in a chosen price unit, ex-rights events, and bar texts for comparison.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "quotes/daily_bar.h"
#include "quotes/field_values.h"
#include "series/ex_rights_event.h"

namespace tarnvik::test {

inline CivilDate Date(std::string_view text) {
    // A date ParseDateField rejects becomes a default CivilDate instead of failing, so a mistyped
    // fixture date shows up as a wrong date in the assertions.
    return ParseDateField(text).value_or(CivilDate{});
}

inline DailyBar Bar(std::string_view date, double open, double high, double low, double close,
                    double volume = 100, double amount = 0) {
    // Volume defaults to 100 and amount to 0, so a grouped bar's volume in tests is 100 times its
    // day count, e.g. 300 for three days.
    return {Date(date), open, high, low, close, volume, amount};
}

inline BarSeries Series(std::initializer_list<DailyBar> bars, PriceUnit unit = PriceUnit::kFen) {
    BarSeries series;
    series.bars = bars;
    series.unit = unit;
    return series;
}

// An event per 10 shares; `line` is where a file would have it.
inline ExRightsEvent Event(std::string_view date, double cash, double bonus, double rights = 0,
                           double rightsPrice = 0, int line = 2) {
    return {Date(date), cash, bonus, rights, rightsPrice, line};
}

inline std::vector<std::string> BarTexts(const std::vector<DailyBar>& bars) {
    std::vector<std::string> texts;
    for (const DailyBar& bar : bars)
        texts.push_back(BarText(bar));
    return texts;
}

}  // namespace tarnvik::test
