#include "turns/binomial_tail.h"

#include <algorithm>
#include <cmath>

namespace tarnvik {
namespace {

using Wide = long double;

// Terms this far below the sum no longer change it.
constexpr Wide kNegligible = 1e-24L;

// log P(X = k). The binomial coefficient as a sum of logarithms rather than through lgamma,
// which writes the C library's global sign variable and so must not run on two threads at once.
Wide LogProbability(int n, int k, Wide p) {
    const int shorter = std::min(k, n - k);
    Wide logChoose = 0;
    for (int i = 1; i <= shorter; ++i)
        logChoose += std::log(static_cast<Wide>(n - shorter + i) / i);
    return logChoose + k * std::log(p) + (n - k) * std::log1p(-p);
}

}  // namespace

double BinomialUpperTail(int trials, int successes, double probability) {
    if (successes <= 0) return 1;
    if (successes > trials) return 0;
    if (!(probability > 0)) return 0;
    if (!(probability < 1)) return 1;

    // The terms rise to the mode and fall after it. Sum them relative to the largest one in
    // [successes, trials], walking away from it in both directions by the ratio of neighbouring
    // terms, so that nothing overflows and the walk stops where the terms vanish.
    const int n = trials;
    const Wide p = probability;
    const Wide odds = p / (1 - p);
    const int mode = std::min(n, static_cast<int>(std::floor((n + 1) * p)));
    const int peak = std::max(successes, mode);

    Wide sum = 1;
    Wide term = 1;
    for (int k = peak; k < n; ++k) {
        term *= static_cast<Wide>(n - k) / (k + 1) * odds;
        sum += term;
        if (term < sum * kNegligible) break;
    }
    term = 1;
    for (int k = peak; k > successes; --k) {
        term *= static_cast<Wide>(k) / (n - k + 1) / odds;
        sum += term;
        if (term < sum * kNegligible) break;
    }
    const Wide tail = std::exp(LogProbability(n, peak, p)) * sum;
    return static_cast<double>(std::min<Wide>(tail, 1));
}

}  // namespace tarnvik
