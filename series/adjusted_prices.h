#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quotes/daily_bar.h"
#include "series/ex_rights_event.h"

namespace tarnvik {

// 不复权, 前复权 (the latest bars keep their prices), 后复权 (the earliest bars keep theirs).
enum class Adjustment { kNone, kForward, kBack };

// The companion's names ("none", "forward", "back") and the menu's (不复权, 前复权, 后复权).
std::string_view AdjustmentKey(Adjustment adjustment);
std::string_view AdjustmentTitle(Adjustment adjustment);
std::optional<Adjustment> AdjustmentFromKey(std::string_view key);

// An event that falls on the series: it applies to the first bar on or after its date.
struct AppliedEvent {
    ExRightsEvent event;
    std::size_t dailyIndex = 0;  // the bar it applies to (its ex-rights day in the series)
    double previousClose = 0;    // P: the unadjusted close of the bar before
    double referencePrice = 0;  // R = (P×10 − cash + rights×rights price) / (10 + bonus + rights)
    double factor = 1;          // R / P
};

struct AdjustedSeries {
    BarSeries series;
    // Every event that applies, by the bar it applies to; events of one bar in the given order,
    // their factors multiplying.
    std::vector<AppliedEvent> applied;
    std::string error;  // an event whose reference price is not above 0: "第 4 行: ..."
    bool ok() const { return error.empty(); }
};

// The series with its prices adjusted for the events (in any order). Events before the first
// bar or after the last are ignored; the others are listed as applied under every adjustment,
// 不复权 included, so the chart can mark the ex-rights days. Volumes and amounts stay.
//
// An adjusted price is rounded to the series' unit; bars that no event moves keep their prices
// as read. A tiny early price of 前复权 may round to 0: it stays 0 and its bar stays (the bar
// keeps its date and volume, so periods, indexes and dates still line up; the chart draws it at
// 0 and the companion prints 0).
AdjustedSeries AdjustPrices(const BarSeries& daily, std::span<const ExRightsEvent> events,
                            Adjustment adjustment);

// The product of factors that the adjustment applies to daily bar `dailyIndex` (`applied` as
// AdjustPrices lists it), multiplied in AdjustPrices' order: 前复权 of the events applying after
// the bar, 后复权 of those applying to it or before it, 不复权 1. AdjustedPrice gives the bar's
// price before rounding exactly as AdjustPrices computed it, so that a price anchored to a date
// finds the adjusted bar's price again; UnadjustedPrice goes back.
double AdjustmentProductAt(std::span<const AppliedEvent> applied, Adjustment adjustment,
                           std::size_t dailyIndex);
double AdjustedPrice(double price, Adjustment adjustment, double product);
double UnadjustedPrice(double shown, Adjustment adjustment, double product);

// A price rounded to whole units of `unit`, half away from zero; a value within a relative 1e-9
// of a half unit counts as the half, so 7.005 (7.00499999... in double) gives 7.01.
double RoundToUnit(double price, PriceUnit unit);

}  // namespace tarnvik
