// Switching the chart's period or adjustment: the bars to show and their six moving averages,
// computed afresh from the daily series.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/date_value.h"
#include "series/moving_average.h"
#include "series/shown_bars.h"

namespace {

constexpr int kBars = 10000;
constexpr int kBarsBetweenEvents = 400;  // about one a year and a half

// Weekdays from 1990 with a walk of prices in fen; an ex-rights event every 400 bars (3 bonus
// shares and 1 yuan cash per 10), the prices after it lower by its factor.
struct Market {
    tarnvik::BarSeries daily;
    std::vector<tarnvik::ExRightsEvent> events;
};

Market MakeMarket() {
    Market market;
    int day = *tarnvik::TryEncodeDate(1990, 1, 2);
    int close = 1000;
    for (int i = 0; i < kBars; ++i, ++day) {
        while (tarnvik::DaysSinceMonday(tarnvik::DayOfTheWeek(day)) >= 5)
            ++day;
        const tarnvik::CivilDate date = tarnvik::DecodeDate(day);
        if (i > 0 && i % kBarsBetweenEvents == 0) {
            market.events.push_back({date, 1, 3, 0, 0, static_cast<int>(market.events.size()) + 2});
            close = (close * 10 - 100) / 13;
        }
        const int open = close;
        close = std::max(100, close + (i * 37 % 41) - 20);
        const int high = std::max(open, close) + i % 7;
        const int low = std::min(open, close) - i % 5;
        market.daily.bars.push_back({date, open / 100.0, high / 100.0, low / 100.0, close / 100.0,
                                     100000.0 + i, 1.0e7 + i});
    }
    return market;
}

void BM_SwitchTo(benchmark::State& state) {
    static const Market market = MakeMarket();
    const auto adjustment = static_cast<tarnvik::Adjustment>(state.range(0));
    const auto period = static_cast<tarnvik::Period>(state.range(1));
    for (auto _ : state) {
        const tarnvik::ShownBars shown =
            tarnvik::PrepareShownBars(market.daily, market.events, adjustment, period);
        if (!shown.ok()) state.SkipWithError("events refused");
        for (const int length : tarnvik::kCloseAverageLengths)
            benchmark::DoNotOptimize(
                tarnvik::MovingAverage(shown.series.bars, &tarnvik::DailyBar::close, length));
        for (const int length : tarnvik::kVolumeAverageLengths)
            benchmark::DoNotOptimize(
                tarnvik::MovingAverage(shown.series.bars, &tarnvik::DailyBar::volume, length));
        benchmark::DoNotOptimize(shown);
    }
}

// Adjustment none, forward, back by period day, week, month.
BENCHMARK(BM_SwitchTo)
    ->ArgNames({"adjust", "period"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
