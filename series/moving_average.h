#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// The averages a K-line chart draws: MA5, MA10, MA20 and MA60 of the close, MA5 and MA10 of the
// volume.
inline constexpr int kCloseAverageLengths[] = {5, 10, 20, 60};
inline constexpr int kVolumeAverageLengths[] = {5, 10};

// The simple moving average of one field of the bars (&DailyBar::close, &DailyBar::volume) over
// `length` bars (length >= 1), one entry per bar: none for the first length - 1 bars.
std::vector<std::optional<double>> MovingAverage(std::span<const DailyBar> bars,
                                                 double DailyBar::*field, int length);

}  // namespace tarnvik
