#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quotes/daily_bar.h"
#include "series/shown_bars.h"

// The options that choose which bars of a price-data file a command works on, shared by the
// commands that read one: --period day|week|month, --adjust none|forward|back, --events FILE.
namespace tarnvik::cli {

struct BarOptions {
    Period period = Period::kDay;
    Adjustment adjustment = Adjustment::kNone;
    std::optional<std::string> eventsFile;
};

// Takes the options out of the arguments. An unknown period or adjustment, or an adjustment
// other than none without --events, is bad usage (UsageError). --events alone is read and
// checked though the prices stay unadjusted.
BarOptions TakeBarOptions(std::vector<std::string>& arguments);

// The bars the options ask for from a file's series. When the events file cannot be read, or
// an event does not fit the bars, `error` holds the one-line message naming the events file and
// its line (exit status 1).
ShownBars PrepareBars(const BarSeries& series, const BarOptions& options);

}  // namespace tarnvik::cli
