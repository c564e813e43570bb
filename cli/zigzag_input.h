#pragma once

#include <string>
#include <vector>

#include "cli/cli.h"
#include "quotes/daily_bar.h"
#include "turns/zigzag.h"

namespace tarnvik::cli {

// A price-data file and its turning points, as `turns` and `score` read them.
struct ZigzagInput {
    BarSeries series;
    ZigzagResult zigzag;
};

// The reversal of --zigzag PCT, in percent strictly between 0 and 100, as a fraction; anything
// else throws UsageError.
double ParseReversal(const std::string& text);

// Takes FILE, --zigzag PCT and the bar options (--period, --adjust, --events, --unit) from the
// arguments (the command has taken its own options already) and reads the file. Bad usage throws
// UsageError; a file that cannot be read ends the command with its message in `failure`.
struct ZigzagRead {
    ZigzagInput input;
    CommandResult failure;  // exit status 1 when the file cannot be read
};
ZigzagRead ReadZigzagInput(std::vector<std::string> rest);

// The date of a bar as the companion prints it: YYYY-MM-DD.
std::string BarDateText(const DailyBar& bar);

}  // namespace tarnvik::cli
