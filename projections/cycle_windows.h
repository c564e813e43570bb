#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// 大盘推演: 151 sixty-day cycles from the index base date 1991-01-30, 758 lines.
std::vector<std::string> IndexCycleWindows();

// One mark of a sixty-day cycle: cycle 0.., the mark 0, 14, 28 or 42 days into it, and the
// weekend-shifted date its line prints.
struct CycleDate {
    int cycle;
    int mark;
    DateValue date;
};

// The dates of 大盘推演 in the order its lines print them.
std::vector<CycleDate> IndexCycleDates();

// The dates of 个股推演 in the order its lines print them.
std::vector<CycleDate> StockCycleDates(DateValue start);

// 个股推演: 11 sixty-day cycles from the picked date, 56 lines.
std::vector<std::string> StockCycleWindows(DateValue start);

}  // namespace tarnvik
