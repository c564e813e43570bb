#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "quotes/price_unit.h"

namespace tarnvik {

// One trading day of a price series. Prices are in yuan (the terminals' day files hold whole
// units of the security's PriceUnit).
struct DailyBar {
    CivilDate date;  // proleptic Gregorian, as the terminals and exports write it
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double volume = 0;  // a whole number of shares
    double amount = 0;  // turnover in yuan; 0 where the source has none
};

// A series as read from one file: bars in date order, one per date, and what was left out.
struct BarSeries {
    std::vector<DailyBar> bars;
    int skippedBars = 0;             // high < low, a non-positive price or an impossible date
    std::string firstSkippedReason;  // e.g. "第 12 行: 最高价低于最低价", empty when none
    PriceUnit unit = PriceUnit::kFen;  // what the day file's whole numbers counted
};

}  // namespace tarnvik
