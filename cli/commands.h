#pragma once

#include <string_view>

#include "cli/cli.h"

// One entry per command of the companion; each lives in its own file.
namespace tarnvik::cli {

extern const std::string_view kPriceUsage;
CommandResult RunPrice(Arguments arguments);

extern const std::string_view kLunarUsage;
CommandResult RunLunar(Arguments arguments, LineSink& lines);

extern const std::string_view kTermsUsage;
CommandResult RunTerms(Arguments arguments);

extern const std::string_view kProjectUsage;
CommandResult RunProject(Arguments arguments);

extern const std::string_view kDayUsage;
CommandResult RunDay(Arguments arguments);

extern const std::string_view kMonthUsage;
CommandResult RunMonth(Arguments arguments);

extern const std::string_view kPnlUsage;
CommandResult RunPnl(Arguments arguments);

extern const std::string_view kQuotesUsage;
CommandResult RunQuotes(Arguments arguments, LineSink& lines);

extern const std::string_view kChartUsage;
CommandResult RunChart(Arguments arguments);

extern const std::string_view kTurnsUsage;
CommandResult RunTurns(Arguments arguments);

extern const std::string_view kScoreUsage;
CommandResult RunScore(Arguments arguments);

extern const std::string_view kScanUsage;
CommandResult RunScan(Arguments arguments);

}  // namespace tarnvik::cli
