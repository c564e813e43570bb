#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/date_value.h"
#include "turns/window_score.h"
#include "turns/zigzag.h"

namespace {

using namespace tarnvik;

constexpr int kBars = 10000;  // forty years of trading days

// A random walk of ±2 % a day on weekdays from 1985, fixed by its seed.
std::vector<DailyBar> WalkBars() {
    std::mt19937_64 random(1985);
    const auto uniform = [&] { return static_cast<double>(random() >> 11) * 0x1p-53; };
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(1985, 1, 2);
    double close = 10;
    while (bars.size() < kBars) {
        if (DayOfTheWeek(day) != Weekday::kSaturday && DayOfTheWeek(day) != Weekday::kSunday) {
            const double open = close;
            close = open * (1 + 0.04 * (uniform() - 0.5));
            bars.push_back({DecodeDate(day), open, std::max(open, close) * (1 + 0.01 * uniform()),
                            std::min(open, close) * (1 - 0.01 * uniform()), close, 1000, 0});
        }
        day += 1;
    }
    return bars;
}

void BM_Zigzag(benchmark::State& state) {
    const std::vector<DailyBar> bars = WalkBars();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTurningPoints(bars, 0.08));
}
BENCHMARK(BM_Zigzag)->Unit(benchmark::kMicrosecond);

// The window's score: all five commands over 10,000 bars, tolerance 2, with the zigzag at the
// argument's percent (the smaller, the more focals).
void BM_ScoreAllCommands(benchmark::State& state) {
    const std::vector<DailyBar> bars = WalkBars();
    const ZigzagResult zigzag = FindTurningPoints(bars, static_cast<double>(state.range(0)) / 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreTimeWindows(bars, zigzag.pivots, 2, kFocalDateCommands));
    state.counters["pivots"] = static_cast<double>(zigzag.pivots.size());
}
BENCHMARK(BM_ScoreAllCommands)->Arg(8)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
