#pragma once

#include <string>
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

const std::string& ProjectUsage();  // names the date commands of the table
CommandResult RunProject(Arguments arguments);

extern const std::string_view kDayUsage;
CommandResult RunDay(Arguments arguments);

extern const std::string_view kMonthUsage;
CommandResult RunMonth(Arguments arguments);

extern const std::string_view kPnlUsage;
CommandResult RunPnl(Arguments arguments);

extern const std::string_view kQuotesUsage;
CommandResult RunQuotes(Arguments arguments, LineSink& lines);

const std::string& ChartUsage();  // names the date commands of the table
CommandResult RunChart(Arguments arguments);

extern const std::string_view kTurnsUsage;
CommandResult RunTurns(Arguments arguments);

const std::string& ScoreUsage();  // names the date commands of the table
CommandResult RunScore(Arguments arguments);

const std::string& ScanUsage();  // names the date commands of the table
CommandResult RunScan(Arguments arguments);

}  // namespace tarnvik::cli
