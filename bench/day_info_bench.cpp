#include <benchmark/benchmark.h>

#include "calendar/chn_cal_info.h"
#include "calendar/month_model.h"

namespace tarnvik {
namespace {

// One record filled for consecutive days, as the calendar fills a month: the year and month
// texts are renewed only at lunar year and month changes.
void BM_ComputeDay(benchmark::State& state) {
    const DateValue first = TryEncodeDate(2013, 1, 1).value();
    TChnCal record;
    int day = 0;
    for (auto _ : state) {
        ComputeDay(record, first + day);
        benchmark::DoNotOptimize(record.LunarDayText.data());
        day = (day + 1) % 3650;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeDay);

// A whole month refill (every cell, week numbers and title texts), month after month.
void BM_ComputeMonth(benchmark::State& state) {
    TChnCal record;
    int month = 0;
    for (auto _ : state) {
        const DateValue x = TryEncodeDate(2000 + month / 12, month % 12 + 1, 15).value();
        const MonthModel model = ComputeMonth(record, x, MonthColours{});
        benchmark::DoNotOptimize(model.Cells.data());
        month = (month + 1) % 1200;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeMonth);

}  // namespace
}  // namespace tarnvik
