#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "quotes/daily_bar.h"
#include "quotes/price_unit.h"

namespace tarnvik {

// The quick way through a terminal day file that holds nothing to correct: whole 32-byte records,
// each a good bar (a real date, prices above 0, open and close within low and high) and each
// dated after the one before. Such files are nearly all a market folder holds, and for them the
// readers' rules change nothing: the bars are the records in file order.
//
// Decodes only what the scan reads (FindStockSignal): every bar's date, high and low, and the
// last bar's open and close, each exactly as the readers compute it; the other bars' open and
// close and every volume and amount are 0. The bars are the start of `buffer`, whose size only
// grows, so a scan allocates only for a file longer than all before it. None for any other
// file, which the readers must read.
std::optional<std::span<const DailyBar>> DecodeCleanDayFile(std::string_view bytes, PriceUnit unit,
                                                            std::vector<DailyBar>& buffer);

}  // namespace tarnvik
