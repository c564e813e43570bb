#pragma once

#include <string>
#include <vector>

#include "series/shown_bars.h"

namespace tarnvik {

// A 除权 mark on the time axis: the shown bar an event applies to and the event in words for
// its tooltip (several events of one week or month share a mark, a line each).
struct ExRightsMark {
    int bar = 0;
    std::string tooltip;  // "除权 2024-06-05  每10股 派2.5元 送10股  前收盘 20.00  参考价 8.88"
};

std::vector<ExRightsMark> ExRightsMarks(const ShownBars& shown);

}  // namespace tarnvik
