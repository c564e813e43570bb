/*
 * Times the four price commands on one fixed input and the position calculator on two trades,
 * reporting for the commands how many output lines they produce per second.
 */
#include <benchmark/benchmark.h>

#include "price/position_calculator.h"
#include "price/price_commands.h"

namespace {

using tarnvik::PriceInputs;
using tarnvik::PriceOutcome;

// The command is a template argument, so one body serves every command and each instantiation
// below is registered under its own name.
template <PriceOutcome (*Command)(const PriceInputs&)>
void BM_PriceCommand(benchmark::State& state) {
    const PriceInputs inputs{"3456.78", "1234.56", 4};
    std::size_t lines = 0;
    for (auto _ : state) {
        PriceOutcome outcome = Command(inputs);
        // Lines are summed over all iterations; kIsRate divides that total by the elapsed time to
        // give lines per second.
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

// The position calculator, break-even included: with the market's rates, and with rates that take
// all but 3·10^-8 of the amount, where the search for the break-even passes 3·10^7 prices.
void BM_Position(benchmark::State& state, tarnvik::Trade trade, tarnvik::FeeRates rates) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tarnvik::ComputePosition(trade, rates));
}

BENCHMARK_CAPTURE(BM_Position, MarketRates, tarnvik::Trade{20'479'095, 20'499'990, 1},
                  tarnvik::FeeRates{});
BENCHMARK_CAPTURE(BM_Position, NearlyAllTaken, tarnvik::Trade{10, 1'000, 1},
                  tarnvik::FeeRates{99'999'997, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
