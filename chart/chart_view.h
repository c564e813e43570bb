#pragma once

#include <optional>
#include <span>
#include <vector>

#include "chart/time_axis.h"
#include "quotes/daily_bar.h"

namespace tarnvik {

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(double x, double y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
};

enum class PriceScale { kLinear, kLogarithmic };

// Where the panes of a chart of the given size go: the price pane above the volume pane, the
// price axis on the right, the date axis at the bottom.
struct ChartLayout {
    Rect price;
    Rect volume;  // height 0 when the volume pane is hidden
    Rect dateAxis;
    Rect priceAxis;
};
inline constexpr double kDefaultPriceAxisWidth = 64;
ChartLayout LayoutChart(double width, double height, bool showVolume,
                        double priceAxisWidth = kDefaultPriceAxisWidth);

// The chart's geometry without any drawing: which slots are visible, how prices and slots map
// to pixels, zooming, panning and hit-testing. Slot i is bar i; slots run on past the last bar
// as weekdays (see TimeAxis). The price range follows the visible bars.
class ChartView {
  public:
    ChartView();
    // The unit the bars' prices were counted in sets the decimals prices print with.
    // Weekly or monthly bars let the slots beyond them go on by weeks or months.
    explicit ChartView(std::span<const DailyBar> bars, PriceUnit unit = PriceUnit::kFen,
                       TimeAxis::Step step = TimeAxis::Step::kWeekday);

    const std::vector<DailyBar>& bars() const { return bars_; }
    PriceUnit unit() const { return unit_; }
    int priceDecimals() const { return UnitDecimals(unit_); }
    const TimeAxis& axis() const { return axis_; }
    int barCount() const { return static_cast<int>(bars_.size()); }

    void resize(double width, double height);
    double width() const { return width_; }
    double height() const { return height_; }
    void setShowVolume(bool show);
    bool showVolume() const { return showVolume_; }
    const ChartLayout& layout() const { return layout_; }
    // The price axis is as wide as its widest label needs (the painter measures it); the right
    // edge of the bars stays where it was.
    void setPriceAxisWidth(double width);
    double priceAxisWidth() const { return priceAxisWidth_; }

    void setScale(PriceScale scale);
    PriceScale scale() const { return scale_; }

    // Horizontal mapping: pixels per slot and the slot at the left edge of the price pane.
    double slotWidth() const { return slotWidth_; }
    double leftEdge() const { return leftEdge_; }
    double rightEdge() const;
    double XOfSlot(double slot) const;
    double SlotAtX(double x) const;

    // Visible slots (whole, may extend past the bars) and visible bars (empty when none).
    long long firstVisibleSlot() const;
    long long lastVisibleSlot() const;
    int firstVisibleBar() const;
    int lastVisibleBar() const;  // < firstVisibleBar() when no bar is visible

    // The price range of the visible bars with a margin; {1, 2} without bars.
    double priceLow() const { return priceLow_; }
    double priceHigh() const { return priceHigh_; }
    double YOfPrice(double price) const;
    double PriceAtY(double y) const;
    double maxVisibleVolume() const { return maxVolume_; }
    double YOfVolume(double volume) const;

    // Price axis ticks about 50 pixels apart.
    std::vector<double> PriceTicks() const;

    // Navigation. Zooming keeps the slot under x where it is.
    void ZoomAt(double x, double factor);
    void PanPixels(double dx);
    void PanSlots(double slots);
    void ShowFirst();  // Home
    void ShowLast();   // End
    void FitAll();
    // The slots first..last fill the width (as far as the zoom allows).
    void ShowSlots(double first, double last);

    // The bar under x, if any, and the slot under x rounded to a whole slot.
    std::optional<int> BarAtX(double x) const;
    long long SlotNearX(double x) const;

    // The index of the line (a price or a slot per line) nearest to y or x within `tolerance`
    // pixels, if any.
    std::optional<std::size_t> HitPriceLine(double y, std::span<const double> prices,
                                            double tolerance) const;
    std::optional<std::size_t> HitSlotLine(double x, std::span<const double> slots,
                                           double tolerance) const;

    static constexpr double kMinSlotWidth = 0.02;
    static constexpr double kMaxSlotWidth = 80;
    // How far past the last bar the view may go, in weekdays: room for the longest windows.
    static constexpr double kFutureSlots = 2600;

  private:
    void relayout();
    void clampAndRefit();
    double Fraction(double price) const;
    // A log scale needs a positive range; anything else is drawn linear.
    bool logarithmic() const {
        return scale_ == PriceScale::kLogarithmic && priceLow_ > 0;
    }  // 0 at priceLow, 1 at priceHigh

    std::vector<DailyBar> bars_;
    PriceUnit unit_ = PriceUnit::kFen;
    TimeAxis axis_;
    double width_ = 800;
    double height_ = 500;
    bool showVolume_ = true;
    double priceAxisWidth_ = kDefaultPriceAxisWidth;
    ChartLayout layout_;
    PriceScale scale_ = PriceScale::kLinear;
    double slotWidth_ = 6;
    double leftEdge_ = -0.5;
    double priceLow_ = 1;
    double priceHigh_ = 2;
    double maxVolume_ = 1;
};

}  // namespace tarnvik
