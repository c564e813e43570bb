// The chart fed with what the price-data reader makes of arbitrary bytes: any series it accepts
// (one bar or thousands, prices from a li to ten million yuan, dates from year 1 to 9999) goes
// through the view's zooming, panning, fitting and hit-testing, gets levels and windows drawn
// from its own bars, and is painted into a small picture. The view's numbers must stay finite and
// within their bounds, the labels it lays out must not overlap, and nothing may crash.
//
// Input: the first byte picks the file name (and so the price unit), the last eight steer the
// view; the bytes between are the file.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "chart/chart_drawings.h"
#include "chart/label_layout.h"
#include "chart/readout.h"
#include "fuzz_check.h"
#include "projections/date_commands.h"
#include "quotes/quotes_reader.h"
#include "widgets/chart_painter.h"

namespace {

using namespace tarnvik;

constexpr std::array<std::string_view, 4> kNames = {"sh600000.day", "sh510300.day", "export.csv",
                                                    ""};
constexpr std::size_t kSteeringBytes = 8;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void CheckView(const ChartView& view) {
    FUZZ_CHECK(view.slotWidth() >= ChartView::kMinSlotWidth &&
               view.slotWidth() <= ChartView::kMaxSlotWidth);
    FUZZ_CHECK(std::isfinite(view.leftEdge()));
    FUZZ_CHECK(std::isfinite(view.priceLow()) && std::isfinite(view.priceHigh()));
    FUZZ_CHECK(view.priceLow() < view.priceHigh());
    const int first = view.firstVisibleBar();
    const int last = view.lastVisibleBar();
    FUZZ_CHECK(first >= 0 && first <= view.barCount());
    FUZZ_CHECK(last >= -1 && last < view.barCount());
    if (first > last) return;
    // Some of the series stays in view, and its prices map to finite pixels.
    for (const int i : {first, last}) {
        const DailyBar& bar = view.bars()[static_cast<std::size_t>(i)];
        FUZZ_CHECK(std::isfinite(view.YOfPrice(bar.high)) && std::isfinite(view.YOfPrice(bar.low)));
        FUZZ_CHECK(std::isfinite(view.XOfSlot(i)));
    }
    const Rect& pane = view.layout().price;
    for (double x = pane.left; x < pane.right(); x += pane.width / 7) {
        if (const auto bar = view.BarAtX(x)) FUZZ_CHECK(*bar >= 0 && *bar < view.barCount());
    }
}

// One move of the view, chosen by a steering byte.
void Move(ChartView& view, std::uint8_t byte) {
    const double x = view.layout().price.width * (byte % 16) / 15.0;
    switch (byte / 16 % 8) {
        case 0:
            view.ZoomAt(x, byte & 1 ? 7.5 : 1 / 7.5);
            break;
        case 1:
            view.PanPixels(x * (byte & 1 ? 1 : -1) * 3);
            break;
        case 2:
            view.PanSlots((byte & 1 ? 1 : -1) * ChartView::kFutureSlots * (byte % 16));
            break;
        case 3:
            view.ShowFirst();
            break;
        case 4:
            view.ShowLast();
            break;
        case 5:
            view.FitAll();
            break;
        case 6:
            view.setScale(byte & 1 ? PriceScale::kLogarithmic : PriceScale::kLinear);
            break;
        case 7:
            view.setShowVolume(byte & 1);
            break;
    }
}

}  // namespace

// The painter needs an application for its fonts; it lives as long as the process.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 + kSteeringBytes) return 0;
    const std::string_view name = kNames[data[0] % kNames.size()];
    const std::uint8_t* steering = data + size - kSteeringBytes;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1),
                                 size - 1 - kSteeringBytes);
    const QuotesReadResult read = ReadQuotes(bytes, name);
    if (!read.ok()) return 0;
    const std::vector<DailyBar>& bars = read.series.bars;

    ChartView view(bars, read.series.unit);
    view.setPriceAxisWidth(PriceAxisWidthFor(view, QGuiApplication::font()));
    view.resize(160 + 60 * (steering[0] % 8), 120 + 40 * (steering[0] / 8 % 8));
    CheckView(view);
    for (std::size_t k = 1; k < 5; ++k) {
        Move(view, steering[k]);
        CheckView(view);
    }

    // The drawings a trader would make from the series' own bars.
    double low = bars.front().low;
    double high = bars.front().high;
    for (const DailyBar& b : bars) {
        low = std::min(low, b.low);
        high = std::max(high, b.high);
    }
    const int decimals = UnitDecimals(read.series.unit);
    const Drawing levels =
        DrawPriceCommand(PriceCommand::kHighDown, {PriceText(high), PriceText(low), decimals});
    FUZZ_CHECK(levels.outcome != PriceOutcome::Kind::kError);
    const std::size_t picked = steering[5] * bars.size() / 256;
    const CivilDate d = bars[picked].date;
    const Drawing windows = DrawDateCommand(
        {DateCommandNamed("fibonacci"), {*TryEncodeDate(d.year, d.month, d.day), 0}});
    FUZZ_CHECK(!ReadoutParts(bars, picked, decimals).empty());

    std::vector<double> prices;
    std::vector<LabelWish> wishes;
    for (const LevelLine& level : levels.levels) {
        prices.push_back(level.price);
        wishes.push_back({view.YOfPrice(level.price) - 16, level.tooltip.empty() ? 0 : 1});
    }
    const Rect& pane = view.layout().price;
    const auto tops = LayOutLabels(wishes, 16, pane.top, pane.bottom(), 48);
    std::vector<double> shown;
    for (const auto& top : tops)
        if (top) shown.push_back(*top);
    std::sort(shown.begin(), shown.end());
    for (std::size_t k = 1; k < shown.size(); ++k)
        FUZZ_CHECK(shown[k] - shown[k - 1] >= 16 - 1e-6);
    const double y = pane.top + pane.height * steering[6] / 255.0;
    if (const auto hit = view.HitPriceLine(y, prices, 4)) FUZZ_CHECK(*hit < prices.size());

    ChartMarks marks;
    marks.levels = levels.levels;
    marks.windows = windows.windows;
    const int bar = static_cast<int>(picked);
    marks.picks = {{bar, "高", true}, {bar, "焦点", true}, {bar, "低", false}};
    marks.crosshair = QPointF(pane.left + pane.width * steering[7] / 255.0, y);
    ChartStyle style;
    style.solarTerms = steering[7] & 1;
    const QImage image = RenderChart(view, marks, style);
    FUZZ_CHECK(image.width() == static_cast<int>(view.width()) &&
               image.height() == static_cast<int>(view.height()));
    return 0;
}
