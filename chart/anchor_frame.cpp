/*
 * Translates between anchors (a trading day and an unadjusted price) and the shown bars of one
 * period and adjustment. A date is found in the daily series by binary search, the daily index is
 * mapped to its shown bar through the shown bars' daily ranges, and prices move between file and
 * shown form through the adjustment product at that daily index. The frame holds only the span and
 * the pointer it was made with, and reads them on every call.
 */
#include "chart/anchor_frame.h"

#include <algorithm>
#include <tuple>

namespace tarnvik {
namespace {

// Orders dates by year, then month, then day; the binary search in DailyIndexOf needs the daily
// series sorted this way.
bool Before(const CivilDate& a, const CivilDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace

double FieldOf(const DailyBar& bar, PriceField field) {
    switch (field) {
        case PriceField::kOpen:
            return bar.open;
        case PriceField::kHigh:
            return bar.high;
        case PriceField::kLow:
            return bar.low;
        case PriceField::kClose:
            return bar.close;
    }
    // A value outside the four enumerators falls back to the close.
    return bar.close;
}

AnchorFrame::AnchorFrame(std::span<const DailyBar> daily, const ShownBars& shown,
                         Adjustment adjustment)
    : daily_(daily), shown_(&shown), adjustment_(adjustment) {}

int AnchorFrame::priceDecimals() const {
    return UnitDecimals(shown_ ? shown_->series.unit : PriceUnit::kFen);
}

// The index of the first daily bar dated on or after the date, or daily_.size() when every bar is
// earlier. Example: bars on the 3rd, 4th and 7th, date the 5th, gives index 2 (the 7th).
std::size_t AnchorFrame::DailyIndexOf(const CivilDate& date) const {
    const auto it = std::lower_bound(
        daily_.begin(), daily_.end(), date,
        [](const DailyBar& bar, const CivilDate& d) { return Before(bar.date, d); });
    return static_cast<std::size_t>(it - daily_.begin());
}

// 1 means no change: without shown bars or without ex-rights events, nothing adjusts the price.
double AnchorFrame::Product(std::size_t dailyIndex) const {
    if (!shown_ || shown_->exRights.empty()) return 1;
    return AdjustmentProductAt(shown_->exRights, adjustment_, dailyIndex);
}

double AnchorFrame::Shown(double price, std::size_t dailyIndex) const {
    const double product = Product(dailyIndex);
    // The bars' own prices are rounded only where an event moved them.
    if (product == 1) return price;
    return RoundToUnit(AdjustedPrice(price, adjustment_, product), shown_->series.unit);
}

// A date past the last daily bar, or a daily index that no range holds (GroupHolding returns a
// value past the ranges), gives nullopt.
std::optional<int> AnchorFrame::ShownBarOf(const CivilDate& date) const {
    if (!shown_) return std::nullopt;
    const std::size_t daily = DailyIndexOf(date);
    if (daily >= daily_.size()) return std::nullopt;
    const std::size_t bar = GroupHolding(shown_->dailyRanges, daily);
    if (bar >= shown_->dailyRanges.size()) return std::nullopt;
    return static_cast<int>(bar);
}

double AnchorFrame::ShownPrice(const Anchor& anchor) const {
    // Without daily bars there is no index to adjust by, so the price comes back unchanged.
    if (daily_.empty()) return anchor.price;
    // A date past the last bar takes the last bar's adjustment.
    return Shown(anchor.price, std::min(DailyIndexOf(anchor.date), daily_.size() - 1));
}

// The open starts from the range's first day and the close from its last; high and low start from
// the first day and scan the rest. The strict comparison keeps the earliest day on ties, and the
// price returned is the raw field, not the shown one.
Anchor AnchorFrame::AnchorOfField(int shownBar, PriceField field) const {
    const DailyRange range = shown_->dailyRanges[static_cast<std::size_t>(shownBar)];
    std::size_t best = field == PriceField::kClose ? range.last : range.first;
    if (field == PriceField::kHigh || field == PriceField::kLow) {
        // Compared as shown: within a week that holds an ex-rights day the raw prices would pick
        // the wrong day.
        double bestPrice = Shown(FieldOf(daily_[best], field), best);
        for (std::size_t i = range.first + 1; i <= range.last; ++i) {
            const double price = Shown(FieldOf(daily_[i], field), i);
            if (field == PriceField::kHigh ? price > bestPrice : price < bestPrice) {
                best = i;
                bestPrice = price;
            }
        }
    }
    return {daily_[best].date, FieldOf(daily_[best], field)};
}

Anchor AnchorFrame::AnchorAt(int shownBar, double shownPrice) const {
    // The range's last day fixes both the date and the product, so the anchor lands on that day
    // whatever price on the bar was picked.
    const std::size_t last = shown_->dailyRanges[static_cast<std::size_t>(shownBar)].last;
    return {daily_[last].date, UnadjustedPrice(shownPrice, adjustment_, Product(last))};
}

}  // namespace tarnvik
