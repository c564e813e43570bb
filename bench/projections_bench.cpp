/*
 * Times each projection command producing its full set of lines from a fixed focal date and time,
 * and reports lines per second.
 */
#include <benchmark/benchmark.h>

#include "platform/date_value.h"
#include "projections/date_commands.h"

namespace {

using namespace tarnvik;

const DateTime kFocal = {*TryEncodeDate(2013, 5, 17), *TryEncodeTime(18, 44, 0)};

// Multiplies one run's line count by the iteration count and lets kIsRate divide by time, which
// holds only if every run yields the same count.
void CountLines(benchmark::State& state, std::size_t lines) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// One run of a command, its projected dates and the lines around them, as a button gives it.
void BM_Run(benchmark::State& state, DateCommandRun run) {
    std::size_t lines = 0;
    for (auto _ : state) {
        auto out = DateCommandLines(run);
        lines = out.size();
        benchmark::DoNotOptimize(out);
    }
    CountLines(state, lines);
}
BENCHMARK_CAPTURE(BM_Run, index, {DateCommandNamed("index")});
BENCHMARK_CAPTURE(BM_Run, stock, {DateCommandNamed("stock"), kFocal});
// The wave command also takes a second date, 100 days after the focal one, with the same time of
// day.
BENCHMARK_CAPTURE(BM_Run, wave,
                  {DateCommandNamed("wave"), kFocal, {kFocal.day + 100, kFocal.millisecond}});
BENCHMARK_CAPTURE(BM_Run, fibonacci, {DateCommandNamed("fibonacci"), kFocal});
BENCHMARK_CAPTURE(BM_Run, lucas, {DateCommandNamed("lucas"), kFocal});
BENCHMARK_CAPTURE(BM_Run, spiral, {DateCommandNamed("spiral"), kFocal});
BENCHMARK_CAPTURE(BM_Run, carolan, {DateCommandNamed("carolan"), kFocal});
BENCHMARK_CAPTURE(BM_Run, solar_month, {DateCommandNamed("solar-month"), kFocal});

}  // namespace
