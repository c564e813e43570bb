#include "series/adjusted_prices.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/date_format.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

struct AdjustmentName {
    Adjustment adjustment;
    std::string_view key;
    std::string_view title;
};

constexpr AdjustmentName kAdjustmentNames[] = {
    {Adjustment::kNone, "none", "不复权"},
    {Adjustment::kForward, "forward", "前复权"},
    {Adjustment::kBack, "back", "后复权"},
};

const AdjustmentName& NameOf(Adjustment adjustment) {
    return kAdjustmentNames[static_cast<std::size_t>(adjustment)];
}

// A value within this fraction of a half unit rounds as the half: 7.005 is 7.00499999... in
// double, and a price times a factor carries such errors too.
constexpr double kHalfSlack = 1e-9;

auto DateKey(const CivilDate& date) {
    return std::tie(date.year, date.month, date.day);
}

double ReferencePrice(double previousClose, const ExRightsEvent& event) {
    return (previousClose * 10 - event.cash + event.rights * event.rightsPrice) /
           (10 + event.bonus + event.rights);
}

// The events that fall on the bars, each with its bar, P, R and factor, in bar order.
std::vector<AppliedEvent> ApplyEvents(const std::vector<DailyBar>& bars,
                                      std::span<const ExRightsEvent> events, std::string& error) {
    std::vector<AppliedEvent> applied;
    for (const ExRightsEvent& event : events) {
        const auto at = std::lower_bound(bars.begin(), bars.end(), event.date,
                                         [](const DailyBar& bar, const CivilDate& date) {
                                             return DateKey(bar.date) < DateKey(date);
                                         });
        if (at == bars.begin() || at == bars.end()) continue;  // nothing before or after it
        AppliedEvent entry{event, static_cast<std::size_t>(at - bars.begin()), (at - 1)->close};
        entry.referencePrice = ReferencePrice(entry.previousClose, event);
        if (!(entry.referencePrice > 0) || !std::isfinite(entry.referencePrice)) {
            error = "第 " + std::to_string(event.line) + " 行: " + IsoDate(event.date) +
                    " 的除权参考价不是正数(前收盘 " + ShortestDecimal(entry.previousClose) + ")";
            return {};
        }
        entry.factor = entry.referencePrice / entry.previousClose;
        applied.push_back(entry);
    }
    std::stable_sort(
        applied.begin(), applied.end(),
        [](const AppliedEvent& a, const AppliedEvent& b) { return a.dailyIndex < b.dailyIndex; });
    return applied;
}

// A bar's four prices, each computed in double and rounded to the unit.
template <typename Adjust>
void AdjustBar(DailyBar& bar, PriceUnit unit, Adjust adjust) {
    for (double* price : {&bar.open, &bar.high, &bar.low, &bar.close})
        *price = RoundToUnit(adjust(*price), unit);
}

}  // namespace

std::string_view AdjustmentKey(Adjustment adjustment) {
    return NameOf(adjustment).key;
}

std::string_view AdjustmentTitle(Adjustment adjustment) {
    return NameOf(adjustment).title;
}

std::optional<Adjustment> AdjustmentFromKey(std::string_view key) {
    for (const AdjustmentName& name : kAdjustmentNames)
        if (name.key == key) return name.adjustment;
    return std::nullopt;
}

double RoundToUnit(double price, PriceUnit unit) {
    const double units = std::abs(price) * UnitsPerYuan(unit);
    double whole = std::floor(units);
    const double half = whole + 0.5;
    if (units >= half - kHalfSlack * half) whole += 1;
    return std::copysign(whole / UnitsPerYuan(unit), price);
}

double AdjustmentProductAt(std::span<const AppliedEvent> applied, Adjustment adjustment,
                           std::size_t dailyIndex) {
    if (adjustment == Adjustment::kNone) return 1;
    // The events of one bar multiply first (in their order), then the bars' products one by one
    // away from the bar, as AdjustPrices walks them: the same doubles, the same rounding.
    std::vector<std::pair<std::size_t, double>> perBar;
    for (const AppliedEvent& entry : applied) {
        if (perBar.empty() || perBar.back().first != entry.dailyIndex)
            perBar.emplace_back(entry.dailyIndex, 1.0);
        perBar.back().second *= entry.factor;
    }
    double product = 1;
    if (adjustment == Adjustment::kForward) {
        for (auto it = perBar.rbegin(); it != perBar.rend() && it->first > dailyIndex; ++it)
            product *= it->second;
    } else {
        for (auto it = perBar.begin(); it != perBar.end() && it->first <= dailyIndex; ++it)
            product *= it->second;
    }
    return product;
}

double AdjustedPrice(double price, Adjustment adjustment, double product) {
    if (product == 1) return price;
    return adjustment == Adjustment::kBack ? price / product : price * product;
}

double UnadjustedPrice(double shown, Adjustment adjustment, double product) {
    if (product == 1) return shown;
    return adjustment == Adjustment::kBack ? shown * product : shown / product;
}

AdjustedSeries AdjustPrices(const BarSeries& daily, std::span<const ExRightsEvent> events,
                            Adjustment adjustment) {
    AdjustedSeries result;
    result.applied = ApplyEvents(daily.bars, events, result.error);
    if (!result.ok()) return result;
    result.series = daily;
    std::vector<DailyBar>& bars = result.series.bars;
    if (adjustment == Adjustment::kNone || result.applied.empty()) return result;

    // The product of the factors of the events that apply to each bar.
    std::vector<double> factorAt(bars.size(), 1.0);
    for (const AppliedEvent& entry : result.applied)
        factorAt[entry.dailyIndex] *= entry.factor;

    // A bar whose product is 1 keeps its prices as read, unrounded.
    const PriceUnit unit = daily.unit;
    if (adjustment == Adjustment::kForward) {
        // Each bar takes the events that apply after it.
        double later = 1;
        for (std::size_t i = bars.size(); i-- > 0;) {
            if (later != 1) AdjustBar(bars[i], unit, [later](double p) { return p * later; });
            later *= factorAt[i];
        }
    } else {
        // Each bar undoes the events that apply to it or before it.
        double sofar = 1;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            sofar *= factorAt[i];
            if (sofar != 1) AdjustBar(bars[i], unit, [sofar](double p) { return p / sofar; });
        }
    }
    return result;
}

}  // namespace tarnvik
