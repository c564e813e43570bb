#pragma once

#include <span>
#include <string>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// The crosshair's readout of bar i in parts: the date with its lunar date and weekday as a
// projected-date line prints them, then open, high, low and close with `priceDecimals` decimals
// (the price unit's), the change from the previous close in percent and the volume. The painter
// wraps a readout between its parts where the chart is narrow.
std::vector<std::string> ReadoutParts(std::span<const DailyBar> bars, std::size_t i,
                                      int priceDecimals);

// The parts on one line, two spaces apart.
std::string Readout(std::span<const DailyBar> bars, std::size_t i, int priceDecimals);

// A solar-term day between two whole days (both included), with the term's name.
struct SolarTermMark {
    int day;
    std::string name;
};
std::vector<SolarTermMark> SolarTermsBetween(int firstDay, int lastDay);

}  // namespace tarnvik
