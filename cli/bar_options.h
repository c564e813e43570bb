#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "quotes/daily_bar.h"
#include "quotes/price_unit.h"
#include "series/shown_bars.h"

// The options that choose which bars of a price-data file a command works on, shared by the
// commands that read one: --period day|week|month, --adjust none|forward|back, --events FILE,
// --unit 0.01|0.001.
namespace tarnvik::cli {

struct BarOptions {
    Period period = Period::kDay;
    Adjustment adjustment = Adjustment::kNone;
    std::optional<std::string> eventsFile;
    std::optional<PriceUnit> unit;  // none: the one the file name implies
};

// Takes the options out of the arguments. An unknown period, adjustment or unit, or an
// adjustment other than none without --events, is bad usage (UsageError). --events alone is read
// and checked though the prices stay unadjusted.
BarOptions TakeBarOptions(std::vector<std::string>& arguments);

// The bars the options ask for from a file's series. When the events file cannot be read, or
// an event does not fit the bars, `error` holds the one-line message naming the events file and
// its line (exit status 1).
ShownBars PrepareBars(const BarSeries& series, const BarOptions& options);

// A price-data file read in the options' unit and prepared, or why not.
struct BarsRead {
    ShownBars shown;        // its series keeps the file's count of skipped bars
    CommandResult failure;  // exit status 1 with its message when the file or events fail
    bool ok() const { return failure.exitCode == 0; }
};
BarsRead ReadBars(const std::string& file, const BarOptions& options);

}  // namespace tarnvik::cli
