#include "chart/label_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnvik {
namespace {

// The best tops for labels sorted by their wished tops: with q[i] = top[i] - i * height the
// labels do not overlap exactly when q does not decrease, so the answer is the isotonic
// regression of the wishes (pooling adjacent violators), clipped to the room. Empty when the
// labels do not fit at all.
std::vector<double> PackSorted(const std::vector<double>& wishes, double height, double top,
                               double bottom) {
    const std::size_t n = wishes.size();
    if (static_cast<double>(n) * height > bottom - top) return {};
    struct Pool {
        double sum;
        std::size_t count;
        double mean() const { return sum / static_cast<double>(count); }
    };
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < n; ++i) {
        pools.push_back({wishes[i] - static_cast<double>(i) * height, 1});
        while (pools.size() > 1 && pools[pools.size() - 2].mean() > pools.back().mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    const double lowest = top;
    const double highest = bottom - static_cast<double>(n) * height;
    std::vector<double> tops;
    tops.reserve(n);
    for (const Pool& pool : pools) {
        const double q = std::clamp(pool.mean(), lowest, highest);
        for (std::size_t k = 0; k < pool.count; ++k)
            tops.push_back(q + static_cast<double>(tops.size()) * height);
    }
    return tops;
}

}  // namespace

std::vector<std::optional<double>> LayOutLabels(std::span<const LabelWish> wishes, double height,
                                                double top, double bottom, double maxShift) {
    std::vector<std::optional<double>> placed(wishes.size());
    if (!(height > 0) || !std::isfinite(top) || !std::isfinite(bottom)) return placed;
    std::vector<std::size_t> order(wishes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return wishes[a].priority > wishes[b].priority;
    });
    // The admitted labels, sorted by their wished tops (ties in the order given).
    std::vector<std::size_t> shown;
    std::vector<double> best;
    for (const std::size_t candidate : order) {
        if (!std::isfinite(wishes[candidate].top)) continue;
        std::vector<std::size_t> trial = shown;
        const auto at = std::upper_bound(
            trial.begin(), trial.end(), candidate, [&](std::size_t a, std::size_t b) {
                return wishes[a].top < wishes[b].top || (wishes[a].top == wishes[b].top && a < b);
            });
        trial.insert(at, candidate);
        std::vector<double> wished;
        wished.reserve(trial.size());
        for (const std::size_t i : trial)
            wished.push_back(wishes[i].top);
        std::vector<double> tops = PackSorted(wished, height, top, bottom);
        if (tops.empty()) continue;
        bool near = true;
        for (std::size_t k = 0; k < trial.size() && near; ++k)
            near = std::abs(tops[k] - wished[k]) <= maxShift;
        if (!near) continue;
        shown = std::move(trial);
        best = std::move(tops);
    }
    for (std::size_t k = 0; k < shown.size(); ++k)
        placed[shown[k]] = best[k];
    return placed;
}

}  // namespace tarnvik
