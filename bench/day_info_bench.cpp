#include <benchmark/benchmark.h>

#include "calendar/chn_cal_info.h"
#include "calendar/day_marks.h"
#include "calendar/month_model.h"

namespace tarnvik {
namespace {

// The texts of consecutive days, as the calendar fills a month.
void BM_DayInfoOf(benchmark::State& state) {
    const int first = TryEncodeDate(2013, 1, 1).value();
    int day = 0;
    for (auto _ : state) {
        const DayInfo info = DayInfoOf(DecodeDate(first + day));
        benchmark::DoNotOptimize(info.LunarDayText.data());
        day = (day + 1) % 3650;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DayInfoOf);

// A whole month refill (every cell, week numbers and title texts), month after month.
void BM_ComputeMonth(benchmark::State& state) {
    int month = 0;
    for (auto _ : state) {
        const int x = TryEncodeDate(2000 + month / 12, month % 12 + 1, 15).value();
        const MonthModel model = ComputeMonth(x, MonthColours{});
        benchmark::DoNotOptimize(model.Cells.data());
        month = (month + 1) % 1200;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeMonth);

// The same refill with the calendar's time-window marks applied: about as many marked days as
// every date command of both pages gives at once (大盘推演 alone marks 604 days).
void BM_ComputeMonthMarked(benchmark::State& state) {
    DayMarks marks;
    const int first = TryEncodeDate(1991, 1, 30).value();
    for (int day = 0; day < 36000; day += 45)
        marks.Add(DecodeDate(first + day), "大盘 第1周期 +14天");
    int month = 0;
    for (auto _ : state) {
        const int x = TryEncodeDate(2000 + month / 12, month % 12 + 1, 15).value();
        MonthModel model = ComputeMonth(x, MonthColours{});
        MarkMonth(model, marks);
        benchmark::DoNotOptimize(model.Cells.data());
        month = (month + 1) % 1200;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeMonthMarked);

}  // namespace
}  // namespace tarnvik
