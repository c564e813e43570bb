// Repainting the chart: what panning and zooming cost at full-HD size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

#include "chart/averages.h"
#include "chart/chart_drawings.h"
#include "chart/drawing_figure.h"
#include "projections/date_commands.h"
#include "series/moving_average.h"
#include "widgets/chart_painter.h"

namespace tarnvik {
namespace {

// A random walk of weekday bars from 1990 on.
std::vector<DailyBar> RandomWalk(int n) {
    // Seeded with 42, so the series is the same on every run; unlike the chart model's walk it has
    // no price floor, keeps prices unrounded and draws a second step per bar for a varying volume.
    std::mt19937 random(42);
    std::normal_distribution<double> step(0.0003, 0.02);
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(1990, 1, 2);
    double price = 10;
    while (static_cast<int>(bars.size()) < n) {
        const Weekday weekday = DayOfTheWeek(day);
        if (weekday != Weekday::kSunday && weekday != Weekday::kSaturday) {
            const double open = price;
            price *= std::exp(step(random));
            bars.push_back({DecodeDate(day), open, std::max(open, price) * 1.01,
                            std::min(open, price) * 0.99, price,
                            1e6 * (1 + std::abs(step(random)) * 50), 0});
        }
        day += 1;
    }
    return bars;
}

// 24 level lines and 40 window lines, as the program's commands give them.
ChartMarks Marks(const ChartView& view) {
    ChartMarks marks;
    const auto& bars = view.bars();
    // Both ends are pulled 5% inside the view's price range, so the level lines fall within the
    // chart.
    const double high = view.priceHigh() * 0.95, low = view.priceLow() * 1.05;
    marks.levels =
        DrawPriceCommand(PriceCommand::kLowUp, {PriceText(high), PriceText(low), 2}).levels;
    // Counts back 300 bars from the end, so the series needs more than 300 bars.
    const CivilDate mid = bars[bars.size() - 300].date;
    auto windows =
        DrawDateCommand({DateCommandNamed("lucas"), *TryEncodeDate(mid.year, mid.month, mid.day)})
            .windows;
    // Pads the list to 40 by repeating its last window, which needs the list to be non-empty.
    windows.resize(40, windows.back());
    marks.windows = windows;
    return marks;
}

void Repaint(benchmark::State& state, int seriesLength, int visibleBars, bool naive) {
    const auto bars = RandomWalk(seriesLength);
    ChartView view(bars);
    view.resize(1920, 1080);
    // ShowLast leaves a twentieth of the width empty after the last bar.
    view.ZoomAt(0, view.layout().price.width * 0.95 / visibleBars / view.slotWidth());
    view.ShowLast();
    const ChartMarks marks = Marks(view);
    ChartStyle style;
    // This flag is the only difference between each plain benchmark and its naive pair.
    style.naive = naive;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        // A painter per iteration ends its paint when it goes out of scope, so each pass is one
        // complete paint into the same image.
        QPainter painter(&image);
        PaintChart(painter, view, marks, style);
    }
    // Reports how many bars the zoom actually shows, which can differ from the count asked for.
    state.counters["visible_bars"] = view.lastVisibleBar() - view.firstVisibleBar() + 1;
}

// The workbench at full HD: four averages of the close and two of the volume, five drawings
// (four price commands' levels from their anchor bars and one date command whose windows are
// padded to 104) with 200 labels between them, one of them selected, and 除权 marks.
void BM_RepaintWorkbench5000Visible(benchmark::State& state) {
    const auto bars = RandomWalk(50000);
    ChartView view(bars);
    view.resize(1920, 1080);
    view.ZoomAt(0, view.layout().price.width * 0.95 / 5000 / view.slotWidth());
    view.ShowLast();
    ChartMarks marks;
    marks.title = "sh600000  日线  前复权";
    // The averages are computed once, outside the timed loop.
    marks.averages = ComputeAverages(bars, kCloseAverageLengths, kVolumeAverageLengths);
    const double low = view.priceLow(), high = view.priceHigh();
    const PriceCommand commands[] = {PriceCommand::kHighDown, PriceCommand::kLowUp,
                                     PriceCommand::kHighDown, PriceCommand::kLowUp};
    int labels = 0;
    for (int d = 0; d < 4; ++d) {
        // Each drawing's range narrows: with low 10 and high 110, drawing 2 runs from 100 down to
        // 18.
        const double top = high - (high - low) * 0.05 * d, bottom = low + (high - low) * 0.04 * d;
        DrawingFigure figure = PriceFigure(
            commands[d],
            {PriceText(std::round(top * 100) / 100), PriceText(std::round(bottom * 100) / 100), 2},
            kDrawingPalette[static_cast<std::size_t>(d)]);
        // Each drawing's levels start 500 bars after the previous one's, counted from the first
        // visible bar, and its two handles lie 300 bars apart.
        figure.levelsFrom = view.firstVisibleBar() + 500.0 * d;
        figure.handles = {{0, figure.levelsFrom, top}, {1, figure.levelsFrom + 300, bottom}};
        // labels sums the levels of the four price figures, so padding the date figure's windows
        // to 200 minus that sum gives 200 labels in all.
        labels += static_cast<int>(figure.levels.size());
        marks.drawings.push_back(std::move(figure));
    }
    const CivilDate mid = bars[bars.size() - 2000].date;
    DrawingFigure window = *DateFigure(
        "lucas", std::vector<DateTime>{{*TryEncodeDate(mid.year, mid.month, mid.day), 0}},
        kDrawingPalette[4]);
    window.windows.resize(static_cast<std::size_t>(200 - labels), window.windows.back());
    marks.drawings.push_back(std::move(window));
    marks.selectedDrawing = 1;
    for (int i = 0; i < 20; ++i)
        marks.exRights.push_back({static_cast<int>(bars.size()) - 250 * i - 1, "除权"});
    ChartStyle style;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintChart(painter, view, marks, style);
    }
    state.counters["labels"] = 200;
    state.counters["visible_bars"] = view.lastVisibleBar() - view.firstVisibleBar() + 1;
}

void BM_Repaint5000Visible(benchmark::State& state) {
    Repaint(state, 50000, 5000, false);
}
void BM_RepaintNaive5000VisibleOf50000(benchmark::State& state) {
    Repaint(state, 50000, 5000, true);
}
void BM_Repaint250Visible(benchmark::State& state) {
    Repaint(state, 50000, 250, false);
}
void BM_RepaintNaive250VisibleOf50000(benchmark::State& state) {
    Repaint(state, 50000, 250, true);
}
void BM_RepaintAll50000(benchmark::State& state) {
    Repaint(state, 50000, 50000, false);
}
BENCHMARK(BM_Repaint5000Visible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintWorkbench5000Visible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintNaive5000VisibleOf50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint250Visible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintNaive250VisibleOf50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAll50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnvik

int main(int argc, char** argv) {
    // Without a display the offscreen platform is used, unless the environment already names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Painting text into a QImage needs a QGuiApplication; it is created first so Qt removes its
    // own options from argv before the benchmark library parses the rest.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
