// The chart's model: switching period or adjustment with the drawings placed anew, and restoring
// a security's drawings from its file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "chart/anchor_frame.h"
#include "chart/chart_state_file.h"
#include "chart/drawing_figure.h"

namespace tarnvik {
namespace {

// A random walk of weekday bars from 1990 on, with a 10-for-10 bonus or a dividend every 500 bars.
struct Market {
    BarSeries daily;
    std::vector<ExRightsEvent> events;
};

// Seeded with 42, so every run builds the same n weekday bars; each close is the previous one
// times e raised to a normal step of mean 0.0003 and deviation 0.02.
Market RandomMarket(int n) {
    std::mt19937 random(42);
    std::normal_distribution<double> step(0.0003, 0.02);
    Market market;
    int day = *TryEncodeDate(1990, 1, 2);
    double price = 10;
    while (static_cast<int>(market.daily.bars.size()) < n) {
        const Weekday weekday = DayOfTheWeek(day);
        if (weekday != Weekday::kSunday && weekday != Weekday::kSaturday) {
            const std::size_t i = market.daily.bars.size();
            // Before every 500th bar an event is dated on that bar's day: at 1,000, 2,000 and so
            // on a bonus with the price halved, at 500, 1,500 and so on a dividend of 2.0.
            if (i > 0 && i % 500 == 0) {
                const bool bonus = i % 1000 == 0;
                market.events.push_back({DecodeDate(day), bonus ? 0 : 2.0, bonus ? 10.0 : 0});
                if (bonus) price /= 2;
            }
            const double open = price;
            // The floor of 0.5 keeps the walk from drifting towards zero over 10,000 bars.
            price = std::max(0.5, price * std::exp(step(random)));
            // Prices are rounded to cents, the high 1% above the larger and the low 1% below the
            // smaller of open and close; the last two values are the same on every bar.
            market.daily.bars.push_back({DecodeDate(day), std::round(open * 100) / 100,
                                         std::round(std::max(open, price) * 101) / 100,
                                         std::round(std::min(open, price) * 99) / 100,
                                         std::round(price * 100) / 100, 1e6, 1e7});
        }
        // Counts calendar days, so Saturdays and Sundays are passed over and give no bars.
        day += 1;
    }
    return market;
}

// Five drawings spread over the series: two golden sections, 阻力线, 斐波那契 and 波浪.
std::vector<ChartDrawing> FiveDrawings(const std::vector<DailyBar>& bars) {
    // Anchors a drawing at the high or the low of bar i.
    const auto at = [&](std::size_t i, bool high) {
        return Anchor{bars[i].date, high ? bars[i].high : bars[i].low};
    };
    // Indices reach back 900 bars from the end, so the series needs at least 900 bars.
    const std::size_t n = bars.size();
    return {
        {DrawingTool::kGoldenSection, {at(n - 900, false), at(n - 600, true)}, {}, 0},
        {DrawingTool::kGoldenSection, {at(n - 300, true), at(n - 100, false)}, {}, 1},
        {DrawingTool::kResistance, {at(n - 50, false)}, {}, 2},
        {DrawingTool::kTimeWindow, {at(n - 200, true)}, "fibonacci", 3},
        {DrawingTool::kWave, {at(n - 400, true), at(n - 250, false)}, {}, 4},
    };
}

// The market and drawings are built once; each iteration does a whole switch, preparing the shown
// bars for the period and adjustment, building the anchor frame over them and placing the five
// drawings.
void Switch(benchmark::State& state, Adjustment adjustment, Period period) {
    const Market market = RandomMarket(10000);
    const auto drawings = FiveDrawings(market.daily.bars);
    for (auto _ : state) {
        const ShownBars shown = PrepareShownBars(market.daily, market.events, adjustment, period);
        const AnchorFrame frame(market.daily.bars, shown, adjustment);
        benchmark::DoNotOptimize(PlaceDrawings(drawings, frame));
    }
}

// 10,000 weekday bars, about 38 years, go through every switch.
void BM_SwitchToWeeklyForward10000(benchmark::State& state) {
    Switch(state, Adjustment::kForward, Period::kWeek);
}
void BM_SwitchToDailyBack10000(benchmark::State& state) {
    Switch(state, Adjustment::kBack, Period::kDay);
}
void BM_SwitchToMonthlyNone10000(benchmark::State& state) {
    Switch(state, Adjustment::kNone, Period::kMonth);
}
// The drawings alone, without the bars: what placing them costs of a switch.
void BM_PlaceFiveDrawings(benchmark::State& state) {
    const Market market = RandomMarket(10000);
    const auto drawings = FiveDrawings(market.daily.bars);
    // Shown bars and frame are prepared once, outside the loop, so only the placing is timed.
    const ShownBars shown =
        PrepareShownBars(market.daily, market.events, Adjustment::kForward, Period::kWeek);
    const AnchorFrame frame(market.daily.bars, shown, Adjustment::kForward);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceDrawings(drawings, frame));
}

// Restoring a security: its file read and parsed, for five drawings and for five hundred.
void Restore(benchmark::State& state, int copies) {
    // The bars serve only to give the drawings their anchors.
    const Market market = RandomMarket(2000);
    ChartState chart;
    chart.period = Period::kWeek;
    chart.adjustment = Adjustment::kForward;
    chart.eventsFile = "/home/trader/sh600000-除权.csv";
    // copies sets of the same five drawings: 1 gives five, 100 gives five hundred.
    for (int k = 0; k < copies; ++k)
        for (const ChartDrawing& d : FiveDrawings(market.daily.bars))
            chart.drawings.push_back(d);
    // The process id keeps concurrent runs from writing into each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tarnvik_restore_bench_" + std::to_string(::getpid()));
    // A non-empty result from SaveChartState counts as a failed write, and the benchmark skips.
    if (!SaveChartState(folder.string(), "sh600000", chart).empty()) {
        state.SkipWithError("cannot write the state file");
        return;
    }
    // Every iteration reads and parses the same file again.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadChartState(folder.string(), "sh600000"));
    // Removed after timing, so the temporary folder does not outlive the run.
    std::filesystem::remove_all(folder);
    state.counters["drawings"] = static_cast<double>(chart.drawings.size());
}
void BM_RestoreFiveDrawings(benchmark::State& state) {
    Restore(state, 1);
}
void BM_RestoreFiveHundredDrawings(benchmark::State& state) {
    Restore(state, 100);
}

BENCHMARK(BM_SwitchToWeeklyForward10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToDailyBack10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToMonthlyNone10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceFiveDrawings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreFiveDrawings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreFiveHundredDrawings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnvik
