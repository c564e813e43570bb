#pragma once

#include <string>
#include <vector>

#include "chart/time_axis.h"

namespace tarnvik {

// Round values between lo and hi, about `count` of them (at most half as many again), on steps of
// 1, 2 or 5 times a power of ten. Empty for an empty or inverted range.
std::vector<double> NiceTicks(double lo, double hi, int count);

// The step NiceTicks uses.
double NiceStep(double lo, double hi, int count);

struct DateTick {
    long long slot;
    std::string label;  // "2024" at a new year, "3月" at a new month, "3/14" within a month
    bool major;         // a new year (or a new month when the ticks are days or weeks)
};

// Ticks of the visible slots [first, last]: the first slot of each new period, the period
// chosen so that ticks stand at least minGap pixels apart at slotWidth pixels per slot.
std::vector<DateTick> DateTicks(const TimeAxis& axis, long long first, long long last,
                                double slotWidth, double minGap);

}  // namespace tarnvik
