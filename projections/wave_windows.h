#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"

namespace tarnvik {

// 波浪推演: the span from start to end divided by the golden-section ratios and projected from
// the start, 51 lines. An end before the start gives negative widths.
std::vector<std::string> WaveWindows(DateValue start, DateValue end);

}  // namespace tarnvik
