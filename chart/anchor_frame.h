#pragma once

#include <optional>
#include <span>

#include "platform/date_value.h"
#include "quotes/daily_bar.h"
#include "series/shown_bars.h"

namespace tarnvik {

// A point a drawing is pinned to: a trading day and a price as the file has it (unadjusted), so
// that the drawing stays on its bar and price whatever period and adjustment are shown.
struct Anchor {
    CivilDate date;
    double price = 0;
    friend bool operator==(const Anchor&, const Anchor&) = default;
};

enum class PriceField { kOpen, kHigh, kLow, kClose };

double FieldOf(const DailyBar& bar, PriceField field);

// The translation between anchors and the shown bars of one choice of period and adjustment.
// It refers to the daily series and the shown bars it was made from: keep both alive and
// unchanged while it is used.
class AnchorFrame {
  public:
    AnchorFrame() = default;
    AnchorFrame(std::span<const DailyBar> daily, const ShownBars& shown, Adjustment adjustment);

    int shownBarCount() const { return static_cast<int>(shown_ ? shown_->series.bars.size() : 0); }
    int priceDecimals() const;

    // The shown bar holding the daily bar on or after the date; nullopt past the last bar.
    std::optional<int> ShownBarOf(const CivilDate& date) const;
    // An anchor's price as shown: adjusted for its date and rounded to the unit, as the bar's
    // own prices are.
    double ShownPrice(const Anchor& anchor) const;

    // The anchor of a shown bar's open, high, low or close: the daily bar that gave the shown bar
    // that price (the first bar's open, the last one's close, the day of the highest high or the
    // lowest low) with its price as the file has it.
    Anchor AnchorOfField(int shownBar, PriceField field) const;
    // The anchor of any price on a shown bar: its last day, the price unadjusted for that day.
    Anchor AnchorAt(int shownBar, double shownPrice) const;

  private:
    std::size_t DailyIndexOf(const CivilDate& date) const;
    double Product(std::size_t dailyIndex) const;
    double Shown(double price, std::size_t dailyIndex) const;

    std::span<const DailyBar> daily_;
    const ShownBars* shown_ = nullptr;
    Adjustment adjustment_ = Adjustment::kNone;
};

}  // namespace tarnvik
