#include <benchmark/benchmark.h>

#include "price/price_commands.h"

namespace {

using tarnvik::PriceInputs;
using tarnvik::PriceOutcome;

template <PriceOutcome (*Command)(const PriceInputs&)>
void BM_PriceCommand(benchmark::State& state) {
    const PriceInputs inputs{"3456.78", "1234.56", 4};
    std::size_t lines = 0;
    for (auto _ : state) {
        PriceOutcome outcome = Command(inputs);
        lines += outcome.lines.size();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PriceCommand<tarnvik::HighDown>)->Name("HighDown");
BENCHMARK(BM_PriceCommand<tarnvik::LowUp>)->Name("LowUp");
BENCHMARK(BM_PriceCommand<tarnvik::Resistance>)->Name("Resistance");
BENCHMARK(BM_PriceCommand<tarnvik::Support>)->Name("Support");

}  // namespace
