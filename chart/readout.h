#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// A moving average's value at the crosshair's bar (none before it has enough bars).
struct AverageValue {
    int length = 0;
    std::optional<double> value;
};

// The crosshair's readout of bar i in parts: the date with its lunar date and weekday as a
// projected-date line prints them, then open, high, low and close with `priceDecimals` decimals
// (the price unit's), the change from the previous close and the amplitude ((high - low) / the
// previous close) in percent, the volume and the amount (成交额, where the file has one) in
// 万/亿, and the averages ("MA5 12.34"). The painter wraps a readout between its parts where the
// chart is narrow.
std::vector<std::string> ReadoutParts(std::span<const DailyBar> bars, std::size_t i,
                                      int priceDecimals,
                                      std::span<const AverageValue> averages = {});

// The parts on one line, two spaces apart.
std::string Readout(std::span<const DailyBar> bars, std::size_t i, int priceDecimals,
                    std::span<const AverageValue> averages = {});

// A solar-term day between two whole days (both included), with the term's name.
struct SolarTermMark {
    int day;
    std::string name;
};
std::vector<SolarTermMark> SolarTermsBetween(int firstDay, int lastDay);

}  // namespace tarnvik
