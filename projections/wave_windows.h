#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// One wave time window: its row (0-based), the width in days as printed, the ratio and the
// weekend-shifted date.
struct WaveDate {
    std::size_t row;
    float width;
    double ratio;
    DateValue date;
};

// The dates of 波浪推演 in the order its lines print them.
std::vector<WaveDate> WaveDates(DateValue start, DateValue end);

// "第01 时间位为 2013年06月03日  距起点  17.42天 （0.191黄金位）"
std::string WaveLine(const WaveDate& date);

// 波浪推演: the span from start to end divided by the golden-section ratios and projected from
// the start, 51 lines. An end before the start gives negative widths.
std::vector<std::string> WaveWindows(DateValue start, DateValue end);

}  // namespace tarnvik
