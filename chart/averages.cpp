/*
 * Builds the chart's moving-average lines and gives each its colour. Every requested length
 * becomes one line, the close lengths first and then the volume lengths, each group in the order
 * given. AverageValuesAt then reads the close lines back at one bar for the readout.
 */
#include "chart/averages.h"

#include "series/moving_average.h"

namespace tarnvik {
namespace {

struct LengthColour {
    int length;
    Rgb colour;
};

// Matched by exact length; a length listed nowhere gets kOtherAverage.
constexpr LengthColour kAverageColours[] = {
    {5, {40, 40, 40}},
    {10, {225, 160, 0}},
    {20, {205, 0, 205}},
    {60, {0, 150, 0}},
};
constexpr Rgb kOtherAverage{0, 110, 220};

}  // namespace

Rgb AverageColour(int length) {
    for (const LengthColour& c : kAverageColours)
        if (c.length == length) return c.colour;
    return kOtherAverage;
}

std::vector<AverageLine> ComputeAverages(std::span<const DailyBar> bars,
                                         std::span<const int> priceLengths,
                                         std::span<const int> volumeLengths) {
    // A length given twice yields two identical lines.
    std::vector<AverageLine> lines;
    for (const int length : priceLengths)
        lines.push_back(
            {length, false, AverageColour(length), MovingAverage(bars, &DailyBar::close, length)});
    for (const int length : volumeLengths)
        lines.push_back(
            {length, true, AverageColour(length), MovingAverage(bars, &DailyBar::volume, length)});
    return lines;
}

// Volume lines are skipped, and a line with no value at this bar is left out rather than read past
// its end, so the result can hold fewer entries than there are price lines.
std::vector<AverageValue> AverageValuesAt(std::span<const AverageLine> averages, std::size_t bar) {
    std::vector<AverageValue> values;
    for (const AverageLine& line : averages)
        if (!line.volume && bar < line.values.size())
            values.push_back({line.length, line.values[bar]});
    return values;
}

}  // namespace tarnvik
