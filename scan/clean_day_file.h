#pragma once

#include <string_view>
#include <vector>

#include "quotes/daily_bar.h"
#include "quotes/price_unit.h"

namespace tarnvik {

// The quick way through a terminal day file that holds nothing to correct: whole 32-byte records,
// each a good bar (a real date, prices above 0, open and close within low and high) and each
// dated after the one before. Such files are nearly all a market folder holds, and for them the
// readers' rules change nothing: the bars are the records in file order. Fills `bars` (reusing
// its capacity) with their dates and prices exactly as the readers compute them, but no volume
// or amount, and returns true; returns false for any other file, which the readers must read.
bool DecodeCleanDayFile(std::string_view bytes, PriceUnit unit, std::vector<DailyBar>& bars);

}  // namespace tarnvik
