#pragma once

#include <optional>
#include <span>
#include <vector>

#include "chart/readout.h"
#include "chart/rgb.h"
#include "quotes/daily_bar.h"

namespace tarnvik {

// One moving average as the chart draws it: of the close on the price pane or of the volume on
// the volume pane, one value per shown bar.
struct AverageLine {
    int length = 0;
    bool volume = false;
    Rgb colour;
    std::vector<std::optional<double>> values;
};

// The usual colours, readable on white: MA5 near black, MA10 amber, MA20 magenta, MA60 green;
// other lengths blue.
Rgb AverageColour(int length);

// The averages of the close of `priceLengths` bars and of the volume of `volumeLengths` bars.
std::vector<AverageLine> ComputeAverages(std::span<const DailyBar> bars,
                                         std::span<const int> priceLengths,
                                         std::span<const int> volumeLengths);

// The price averages' values at one bar, for the readout.
std::vector<AverageValue> AverageValuesAt(std::span<const AverageLine> averages, std::size_t bar);

}  // namespace tarnvik
