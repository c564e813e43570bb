/*
 * Places the chart's panes and keeps ChartView's geometry. Horizontally, leftEdge_ (the slot at
 * the price pane's left edge, with slot i centred on i) and slotWidth_ (pixels per slot) map slots
 * to pixels; vertically, priceLow_ and priceHigh_ map prices linearly or logarithmically. Every
 * navigation, resize or setting change ends in clampAndRefit, which bounds leftEdge_ and refits
 * the price range and largest volume to the bars now visible. That way the mapping methods and
 * PriceTicks always read a range that matches the view.
 */
#include "chart/chart_view.h"

#include <algorithm>
#include <cmath>

#include "chart/ticks.h"

namespace tarnvik {
namespace {

constexpr double kDateAxisHeight = 22;
constexpr double kTopMargin = 18;  // room for the window labels
constexpr double kPaneGap = 6;
constexpr double kVolumeShare = 0.2;
constexpr double kPriceMargin = 0.05;  // of the visible range, above and below
constexpr double kPriceTickGap = 50;   // pixels

// Bars whose date TryEncodeDate rejects get day 0; the list goes to the TimeAxis.
std::vector<int> DaysOf(std::span<const DailyBar> bars) {
    std::vector<int> days;
    days.reserve(bars.size());
    for (const DailyBar& bar : bars)
        days.push_back(TryEncodeDate(bar.date.year, bar.date.month, bar.date.day).value_or(0));
    return days;
}

}  // namespace

// For 800 by 500 with volume and a 64-pixel axis: the plot is 736 wide and 460 high, volume is
// floor(92) = 92, and price is 460 − 92 − 6 = 362, from y = 18 to 380; volume starts at y = 386
// and dates at y = 478.
ChartLayout LayoutChart(double width, double height, bool showVolume, double priceAxisWidth) {
    ChartLayout l;
    const double plotWidth = std::max(1.0, width - priceAxisWidth);
    const double plotHeight = std::max(2.0, height - kDateAxisHeight - kTopMargin);
    const double volumeHeight = showVolume ? std::floor(plotHeight * kVolumeShare) : 0;
    const double priceHeight = plotHeight - volumeHeight - (showVolume ? kPaneGap : 0);
    l.price = {0, kTopMargin, plotWidth, std::max(1.0, priceHeight)};
    l.volume = {0, height - kDateAxisHeight - volumeHeight, plotWidth, volumeHeight};
    l.dateAxis = {0, height - kDateAxisHeight, plotWidth, kDateAxisHeight};
    l.priceAxis = {plotWidth, 0, priceAxisWidth, height};
    return l;
}

// layout_ can read width_, height_ and showVolume_ because they are declared before it and so are
// initialised first.
ChartView::ChartView() : layout_(LayoutChart(width_, height_, showVolume_)) {}

ChartView::ChartView(std::span<const DailyBar> bars, PriceUnit unit, TimeAxis::Step step)
    : bars_(bars.begin(), bars.end()),
      unit_(unit),
      axis_(DaysOf(bars), step),
      layout_(LayoutChart(width_, height_, showVolume_)) {
    // Opens on the latest bars and fits the price range to them.
    ShowLast();
}

void ChartView::resize(double width, double height) {
    width_ = std::max(1.0, width);
    height_ = std::max(1.0, height);
    relayout();
}

void ChartView::setPriceAxisWidth(double width) {
    priceAxisWidth_ = std::max(1.0, width);
    relayout();
}

void ChartView::relayout() {
    // The right edge stays put: the latest bars are what a trader keeps in view.
    const double right = rightEdge();
    layout_ = LayoutChart(width_, height_, showVolume_, priceAxisWidth_);
    // The slot width is kept, so a wider pane shows more slots to the left rather than wider bars.
    leftEdge_ = right - layout_.price.width / slotWidth_;
    clampAndRefit();
}

void ChartView::setShowVolume(bool show) {
    showVolume_ = show;
    // The plot width does not depend on the volume pane, so leftEdge_ needs no change; only the
    // price range refits.
    layout_ = LayoutChart(width_, height_, showVolume_, priceAxisWidth_);
    clampAndRefit();
}

void ChartView::setScale(PriceScale scale) {
    scale_ = scale;
    clampAndRefit();
}

double ChartView::rightEdge() const {
    return leftEdge_ + layout_.price.width / slotWidth_;
}

double ChartView::XOfSlot(double slot) const {
    return layout_.price.left + (slot - leftEdge_) * slotWidth_;
}

double ChartView::SlotAtX(double x) const {
    return leftEdge_ + (x - layout_.price.left) / slotWidth_;
}

long long ChartView::firstVisibleSlot() const {
    // Slot i covers i − 0.5 to i + 0.5, so this is the slot holding the left edge: −0.5 and 0.3
    // both give 0, while 0.5 gives 1.
    return static_cast<long long>(std::floor(leftEdge_ + 0.5));
}

long long ChartView::lastVisibleSlot() const {
    // Likewise this is the slot holding the right edge: 99.5 gives 99 and 99.6 gives 100.
    return static_cast<long long>(std::ceil(rightEdge() - 0.5));
}

int ChartView::firstVisibleBar() const {
    // Clamping to 0..barCount here and to −1..barCount−1 below makes first exceed last whenever
    // the view lies wholly before or after the bars.
    return static_cast<int>(std::clamp<long long>(firstVisibleSlot(), 0, barCount()));
}

int ChartView::lastVisibleBar() const {
    return static_cast<int>(std::clamp<long long>(lastVisibleSlot(), -1, barCount() - 1));
}

double ChartView::Fraction(double price) const {
    if (logarithmic()) {
        // Non-positive prices are raised to a millionth of priceLow_ so the logarithm stays
        // defined; prices outside the range give fractions below 0 or above 1.
        const double p = std::max(price, priceLow_ * 1e-6);
        return std::log(p / priceLow_) / std::log(priceHigh_ / priceLow_);
    }
    return (price - priceLow_) / (priceHigh_ - priceLow_);
}

double ChartView::YOfPrice(double price) const {
    const Rect& r = layout_.price;
    return r.top + (1 - Fraction(price)) * r.height;
}

double ChartView::PriceAtY(double y) const {
    const Rect& r = layout_.price;
    const double f = 1 - (y - r.top) / r.height;
    // The inverse of YOfPrice on either scale.
    if (logarithmic()) return priceLow_ * std::pow(priceHigh_ / priceLow_, f);
    return priceLow_ + f * (priceHigh_ - priceLow_);
}

double ChartView::YOfVolume(double volume) const {
    const Rect& r = layout_.volume;
    // clampAndRefit keeps maxVolume_ at 1 or more, so there is no division by zero; the largest
    // visible volume reaches the pane's top.
    return r.bottom() - volume / maxVolume_ * r.height;
}

std::vector<double> ChartView::PriceTicks() const {
    // A 362-pixel pane, for example, asks for 7 ticks; the count is never below 2.
    const int count = std::max(2, static_cast<int>(layout_.price.height / kPriceTickGap));
    if (!logarithmic()) return NiceTicks(priceLow_, priceHigh_, count);
    // On a log scale the steps are chosen fine and thinned where they crowd together.
    std::vector<double> ticks;
    double lastY = 1e300;
    for (double tick : NiceTicks(priceLow_, priceHigh_, count * 4)) {
        if (tick <= 0) continue;
        const double y = YOfPrice(tick);
        // y grows downward, so a tick is kept only when it is at least 40 pixels above the last
        // kept one; the first positive tick is always kept.
        if (lastY - y >= kPriceTickGap * 0.8) {
            ticks.push_back(tick);
            lastY = y;
        }
    }
    return ticks;
}

void ChartView::ZoomAt(double x, double factor) {
    const double anchor = SlotAtX(x);
    slotWidth_ = std::clamp(slotWidth_ * factor, kMinSlotWidth, kMaxSlotWidth);
    // Solves for the left edge that puts the slot found before the zoom back under x; clamping may
    // still move the view.
    leftEdge_ = anchor - (x - layout_.price.left) / slotWidth_;
    clampAndRefit();
}

void ChartView::PanPixels(double dx) {
    // Dragging right (positive dx) moves the view toward earlier slots.
    PanSlots(-dx / slotWidth_);
}

void ChartView::PanSlots(double slots) {
    leftEdge_ += slots;
    clampAndRefit();
}

void ChartView::ShowFirst() {
    leftEdge_ = -0.5;
    clampAndRefit();
}

void ChartView::ShowLast() {
    // A little room after the last bar, so the newest candle is not on the axis.
    const double visible = layout_.price.width / slotWidth_;
    // With 100 visible slots and 500 bars, leftEdge_ is 404.5 and the right edge 504.5, leaving
    // five empty slots after bar 499.
    leftEdge_ = barCount() - 0.5 + visible * 0.05 - visible;
    clampAndRefit();
}

void ChartView::FitAll() {
    // Adds 5% of spare room: 700 bars in 736 pixels give 735 slots of about 1.0 pixel each.
    const double slots = std::max(1, barCount()) * 1.05;
    slotWidth_ = std::clamp(layout_.price.width / slots, kMinSlotWidth, kMaxSlotWidth);
    leftEdge_ = -0.5;
    clampAndRefit();
}

void ChartView::ShowSlots(double first, double last) {
    if (last < first) std::swap(first, last);
    // The count is inclusive: slots 10 to 19 in 736 pixels get 73.6 pixels each; the zoom limits
    // can stop the slots from exactly filling the width.
    slotWidth_ = std::clamp(layout_.price.width / (last - first + 1), kMinSlotWidth, kMaxSlotWidth);
    leftEdge_ = first - 0.5;
    clampAndRefit();
}

std::optional<int> ChartView::BarAtX(double x) const {
    const long long slot = SlotNearX(x);
    // A slot outside the bars, or an x outside the price pane, finds no bar.
    if (slot < 0 || slot >= barCount() || x < layout_.price.left || x >= layout_.price.right())
        return std::nullopt;
    return static_cast<int>(slot);
}

long long ChartView::SlotNearX(double x) const {
    return static_cast<long long>(std::floor(SlotAtX(x) + 0.5));
}

std::optional<std::size_t> ChartView::HitPriceLine(double y, std::span<const double> prices,
                                                   double tolerance) const {
    std::optional<std::size_t> best;
    double bestDistance = tolerance;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const double d = std::abs(YOfPrice(prices[i]) - y);
        // A distance equal to the tolerance still counts as a hit, and on ties the later line
        // wins.
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<std::size_t> ChartView::HitSlotLine(double x, std::span<const double> slots,
                                                  double tolerance) const {
    std::optional<std::size_t> best;
    double bestDistance = tolerance;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const double d = std::abs(XOfSlot(slots[i]) - x);
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ChartView::clampAndRefit() {
    // Keep at least one bar's worth of the series on the screen, and no further into the future
    // than the longest projection reaches.
    const double visible = layout_.price.width / slotWidth_;
    const double n = std::max(1, barCount());
    // The lower bound puts the right edge at 0.5, the right side of bar 0; the upper bound lets
    // the left edge run kFutureSlots past the last bar's left side.
    leftEdge_ = std::clamp(leftEdge_, -visible + 0.5, n - 1.5 + kFutureSlots);

    const int first = firstVisibleBar();
    const int last = lastVisibleBar();
    double low = 0, high = 0, volume = 0;
    for (int i = first; i <= last; ++i) {
        const DailyBar& b = bars_[static_cast<std::size_t>(i)];
        if (i == first || b.low < low) low = b.low;
        if (i == first || b.high > high) high = b.high;
        volume = std::max(volume, b.volume);
    }
    if (last < first) {
        // Nothing visible (the future): keep the range of the nearest bars.
        if (barCount() == 0)
            low = 1, high = 2;
        else {
            // Past the end, the last bar's range is used; before the start, the first bar's.
            const DailyBar& b = first >= barCount() ? bars_.back() : bars_.front();
            low = b.low, high = b.high;
        }
    }
    if (high <= low) {
        // A flat range such as 10 to 10 becomes 9.9 to 10.1; a price of zero gets ±0.01.
        const double pad = std::max(std::abs(low) * 0.01, 0.01);
        low -= pad;
        high += pad;
    }
    if (scale_ == PriceScale::kLogarithmic && low > 0) {
        const double span = std::log(high / low);
        // The margin is 5% of the log span: 10 to 20 becomes about 9.66 to 20.70, the same ratio
        // below and above.
        priceLow_ = low * std::exp(-span * kPriceMargin);
        priceHigh_ = high * std::exp(span * kPriceMargin);
    } else {
        const double span = high - low;
        // The linear margin turns 10 to 20 into 9.5 to 20.5; a non-positive low puts a logarithmic
        // scale on this range too.
        priceLow_ = low - span * kPriceMargin;
        priceHigh_ = high + span * kPriceMargin;
    }
    maxVolume_ = volume > 0 ? volume : 1;
}

}  // namespace tarnvik
