#include <benchmark/benchmark.h>

#include "platform/date_value.h"
#include "projections/cycle_windows.h"
#include "projections/focal_commands.h"
#include "projections/wave_windows.h"

namespace {

using namespace tarnvik;

const DateValue kFocal = *TryEncodeDate(2013, 5, 17) + *TryEncodeTime(18, 44, 0);

void CountLines(benchmark::State& state, std::size_t lines) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_Index(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        auto out = IndexCycleWindows();
        lines = out.size();
        benchmark::DoNotOptimize(out);
    }
    CountLines(state, lines);
}
BENCHMARK(BM_Index)->Name("大盘推演 index");

void BM_Stock(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        auto out = StockCycleWindows(kFocal);
        lines = out.size();
        benchmark::DoNotOptimize(out);
    }
    CountLines(state, lines);
}
BENCHMARK(BM_Stock)->Name("个股推演 stock");

void BM_Wave(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        auto out = WaveWindows(kFocal, kFocal + 100);
        lines = out.size();
        benchmark::DoNotOptimize(out);
    }
    CountLines(state, lines);
}
BENCHMARK(BM_Wave)->Name("波浪推演 wave");

void BM_Focal(benchmark::State& state, FocalCommand command) {
    std::size_t lines = 0;
    for (auto _ : state) {
        auto out = RunFocalCommand(command, kFocal);
        lines = out.size();
        benchmark::DoNotOptimize(out);
    }
    CountLines(state, lines);
}
BENCHMARK_CAPTURE(BM_Focal, fibonacci, FocalCommand::kFibonacci);
BENCHMARK_CAPTURE(BM_Focal, lucas, FocalCommand::kLucas);
BENCHMARK_CAPTURE(BM_Focal, spiral, FocalCommand::kSpiralTime);
BENCHMARK_CAPTURE(BM_Focal, carolan, FocalCommand::kCarolan);
BENCHMARK_CAPTURE(BM_Focal, solar_month, FocalCommand::kSolarMonth);

}  // namespace
