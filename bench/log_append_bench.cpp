// Appending a long run to a real output log, offscreen: the cost a user waits for after a click.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/output_log.h"
#include "projections/date_commands.h"

namespace {

void BM_AppendIndexRunToLog(benchmark::State& state) {
    const std::vector<std::string> lines =
        tarnvik::DateCommandLines({tarnvik::DateCommandNamed("index")});
    tarnvik::OutputLog log;
    log.resize(660, 376);
    log.show();
    for (auto _ : state) {
        log.clear();
        log.addLines(lines);
        QApplication::processEvents();  // includes the layout and paint the user sees
    }
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(lines.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AppendIndexRunToLog)->Unit(benchmark::kMillisecond);

// Appends to a log that already holds many runs: the time must not grow with what is there.
void BM_AppendToAFullLog(benchmark::State& state) {
    const std::vector<std::string> lines =
        tarnvik::DateCommandLines({tarnvik::DateCommandNamed("index")});
    tarnvik::OutputLog log;
    log.resize(660, 376);
    log.show();
    for (int i = 0; i < state.range(0); ++i)
        log.addLines(lines);
    for (auto _ : state) {
        log.addLines(lines);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AppendToAFullLog)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
