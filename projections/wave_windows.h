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

// 波浪推演: the span from start to end divided by the golden-section ratios and projected from
// the start, 51 lines. An end before the start gives negative widths.
std::vector<std::string> WaveWindows(DateValue start, DateValue end);

}  // namespace tarnvik
