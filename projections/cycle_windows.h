#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// 大盘推演: 151 sixty-day cycles from the index base date 1991-01-30, 758 lines.
std::vector<std::string> IndexCycleWindows();

// 个股推演: 11 sixty-day cycles from the picked date, 56 lines.
std::vector<std::string> StockCycleWindows(DateValue start);

}  // namespace tarnvik
