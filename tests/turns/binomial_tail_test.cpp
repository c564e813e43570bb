/*
 * Checks BinomialUpperTail, the chance of at least k successes in n trials of probability p,
 * against two slow references. The first is a term-by-term sum for small n; the second sums
 * lgamma-based log terms for n in the thousands, where the direct powers underflow. Edge cases pin
 * exact results for k = 0, k > n, p of 0 or 1, and tails that are exact binary fractions.
 */
#include "turns/binomial_tail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarnvik {
namespace {

// Σ C(n, j) p^j (1 - p)^(n - j) for j ≥ k, term by term as written.
long double DirectUpperTail(int n, int k, long double p) {
    long double sum = 0;
    // With max(k, 0), a negative k still sums the whole distribution; k > n leaves the loop empty
    // and gives 0.
    for (int j = std::max(k, 0); j <= n; ++j) {
        long double choose = 1;
        // Builds C(n, j) as a running product of (n−j+i)/i. Each partial product is C(n−j+i, i),
        // so it stays whole up to rounding: for n=5, j=2 it goes 4/1 = 4, then 4·5/2 = 10.
        for (int i = 1; i <= j; ++i)
            choose = choose * (n - j + i) / i;
        sum += choose * std::pow(p, j) * std::pow(1 - p, n - j);
    }
    return sum;
}

// The same with each term through lgamma, for counts whose powers underflow.
long double LogSpaceUpperTail(int n, int k, long double p) {
    long double sum = 0;
    for (int j = k; j <= n; ++j)
        sum += std::exp(std::lgamma(n + 1.0L) - std::lgamma(j + 1.0L) - std::lgamma(n - j + 1.0L) +
                        j * std::log(p) + (n - j) * std::log1p(-p));
    return sum;
}

TEST(BinomialUpperTail, MatchesTheDirectSum) {
    for (const int n : {1, 2, 3, 5, 10, 30, 60})
        for (const double p : {0.01, 0.1, 0.25, 0.37, 0.5, 0.75, 0.9, 0.999})
            for (int k = 0; k <= n + 1; ++k) {
                const double expected = static_cast<double>(DirectUpperTail(n, k, p));
                // The added 1e-300 keeps the tolerance above zero when the expected tail is
                // exactly 0, as for k = n + 1.
                EXPECT_NEAR(BinomialUpperTail(n, k, p), expected, 1e-13 * expected + 1e-300)
                    << "n " << n << " k " << k << " p " << p;
            }
}

TEST(BinomialUpperTail, ManyTrials) {
    struct Case {
        int n, k;
        double p;
    };
    for (const Case& c : std::vector<Case>{{5000, 1500, 0.3},
                                           {5000, 1600, 0.3},
                                           {5000, 1400, 0.3},
                                           {5000, 1, 0.3},
                                           {10000, 2, 0.0001},
                                           {10000, 9990, 0.999},
                                           {2000, 1900, 0.5}}) {
        const double expected = static_cast<double>(LogSpaceUpperTail(c.n, c.k, c.p));
        // Only a relative bound is used here; every listed case has a positive expected tail.
        EXPECT_NEAR(BinomialUpperTail(c.n, c.k, c.p), expected, 1e-11 * expected)
            << "n " << c.n << " k " << c.k << " p " << c.p;
    }
}

TEST(BinomialUpperTail, Edges) {
    EXPECT_EQ(BinomialUpperTail(10, 0, 0.3), 1);
    EXPECT_EQ(BinomialUpperTail(10, 11, 0.3), 0);
    EXPECT_EQ(BinomialUpperTail(10, 1, 0), 0);
    EXPECT_EQ(BinomialUpperTail(10, 10, 1), 1);
    EXPECT_EQ(BinomialUpperTail(0, 0, 0.5), 1);
    // Exact binary fractions come out exact: the p-value prints the tie of 0.03125 as C does.
    EXPECT_EQ(BinomialUpperTail(5, 5, 0.5), 0.03125);
    EXPECT_EQ(BinomialUpperTail(2, 2, 0.75), 0.5625);
    EXPECT_EQ(BinomialUpperTail(2, 1, 0.5), 0.75);
}

}  // namespace
}  // namespace tarnvik
