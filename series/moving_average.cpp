#include "series/moving_average.h"

namespace tarnvik {

std::vector<std::optional<double>> MovingAverage(std::span<const DailyBar> bars,
                                                 double DailyBar::*field, int length) {
    std::vector<std::optional<double>> average(bars.size());
    if (length < 1) return average;
    const auto n = static_cast<std::size_t>(length);
    double sum = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (i >= n && i % n == 0) {
            // Summed afresh once per window length, so that the rounding of the running sum's
            // subtractions cannot build up along a long series; still O(bars).
            sum = 0;
            for (std::size_t k = i + 1 - n; k <= i; ++k)
                sum += bars[k].*field;
        } else {
            sum += bars[i].*field;
            if (i >= n) sum -= bars[i - n].*field;
        }
        if (i + 1 >= n) average[i] = sum / length;
    }
    return average;
}

}  // namespace tarnvik
