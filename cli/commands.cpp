/*
 * Lists every command once, in a function-local static built on the first call, which is when the
 * usage functions are evaluated. Entries with nullptr in the run slot use their streaming
 * function. The chart entry exists only when TARNVIK_CLI_CHART is true at compile time.
 */
#include "cli/commands.h"
#include "cli/cli.h"

namespace tarnvik::cli {

std::span<const Command> Commands() {
    static const Command kCommands[] = {
        {"price", kPriceUsage, RunPrice},
        {"project", ProjectUsage(), RunProject},
        {"lunar", kLunarUsage, nullptr, RunLunar},
        {"terms", kTermsUsage, RunTerms},
        {"day", kDayUsage, RunDay},
        {"month", kMonthUsage, RunMonth},
        // Beyond the window's pages.
        {"quotes", kQuotesUsage, nullptr, RunQuotes},
#if TARNVIK_CLI_CHART
        {"chart", ChartUsage(), RunChart},
#endif
        {"pnl", kPnlUsage, RunPnl},
        {"turns", kTurnsUsage, RunTurns},
        {"score", ScoreUsage(), RunScore},
        {"scan", ScanUsage(), RunScan},
    };
    return kCommands;
}

}  // namespace tarnvik::cli
