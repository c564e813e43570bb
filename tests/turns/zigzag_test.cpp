#include "turns/zigzag.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "turns_fixtures.h"

namespace tarnvik {
namespace {

using test::HighLowBars;

constexpr TurnKind H = TurnKind::kHigh;
constexpr TurnKind L = TurnKind::kLow;

struct ZigzagCase {
    std::string name;
    std::vector<std::pair<double, double>> highLows;
    double percent;
    std::vector<TurningPoint> pivots;
    std::optional<RunningExtreme> running;
};

// Named by their names alone: the test list (and so each ctest name) prints the parameter.
void PrintTo(const ZigzagCase& c, std::ostream* out) {
    *out << c.name;
}

class ZigzagRule : public ::testing::TestWithParam<ZigzagCase> {};

TEST_P(ZigzagRule, PivotsAndRunningExtreme) {
    const ZigzagCase& c = GetParam();
    const std::vector<DailyBar> bars = HighLowBars(c.highLows);
    const ZigzagResult result = FindTurningPoints(bars, c.percent / 100);
    EXPECT_EQ(result.pivots, c.pivots);
    EXPECT_EQ(result.runningExtreme, c.running);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, ZigzagRule,
    ::testing::Values(
        ZigzagCase{"NoBars", {}, 10, {}, std::nullopt},
        ZigzagCase{"OneBar", {{10, 9}}, 10, {}, std::nullopt},
        // Before the first pivot both ends are open: the first bar is the top and the bottom.
        ZigzagCase{"RiseFromTheStartConfirmsTheFirstLow",
                   {{5.2, 5.0}, {5.3, 5.1}, {5.5, 5.2}},
                   10,
                   {{0, L, 5.0, 2}},
                   RunningExtreme{2, H, 5.5}},
        ZigzagCase{"FallFromTheStartConfirmsTheFirstHigh",
                   {{5.5, 5.3}, {5.4, 5.2}, {5.0, 4.95}},
                   10,
                   {{0, H, 5.5, 2}},
                   RunningExtreme{2, L, 4.95}},
        ZigzagCase{"TopAfterTheStart",
                   {{10, 9.8}, {10.5, 10.1}, {10.2, 9.4}},
                   10,
                   {{1, H, 10.5, 2}},
                   RunningExtreme{2, L, 9.4}},
        ZigzagCase{"ShortOfTheThresholdNothing", {{3.1, 3.0}, {3.29, 3.1}}, 10, {}, std::nullopt},
        // Bar 1 spans the threshold both ways; which end came first is unknown, so only the
        // next new top confirms its low.
        ZigzagCase{"OutsideBarAtTheStartConfirmsNeither",
                   {{10, 9.5}, {12, 8}, {11, 10.8}, {13, 11}},
                   10,
                   {{1, L, 8, 3}},
                   RunningExtreme{3, H, 13}},
        ZigzagCase{"OutsideBarInARiseExtendsIt",
                   {{10, 9.9}, {11.5, 11}, {12, 9}, {11, 10.7}},
                   10,
                   {{0, L, 9.9, 1}, {2, H, 12, 3}},
                   RunningExtreme{3, L, 10.7}},
        ZigzagCase{"OutsideBarInAFallExtendsIt",
                   {{10, 9.9}, {9, 8.9}, {11, 8}, {8.9, 8.5}},
                   10,
                   {{0, H, 10, 1}, {2, L, 8, 3}},
                   RunningExtreme{3, H, 8.9}},
        ZigzagCase{"EqualHighsKeepTheFirst",
                   {{10, 9.9}, {11.5, 11}, {12, 11.5}, {12, 11.6}, {11.9, 10.7}},
                   10,
                   {{0, L, 9.9, 1}, {2, H, 12, 4}},
                   RunningExtreme{4, L, 10.7}},
        ZigzagCase{"EqualLowsAtTheStartKeepTheFirst",
                   {{9.5, 9}, {9.4, 9}, {9.9, 9.2}},
                   10,
                   {{0, L, 9, 2}},
                   RunningExtreme{2, H, 9.9}},
        // An equal high is no new top, so it confirms nothing before the first pivot.
        ZigzagCase{"EqualHighAtTheStartIsNoNewTop", {{9.9, 9}, {9.9, 9.5}}, 10, {}, std::nullopt},
        // The confirming bar starts the new leg and may itself be the next pivot.
        ZigzagCase{"ConfirmingBarBecomesThePivot",
                   {{10, 9.9}, {11, 10.9}, {10.9, 9.8}, {10.8, 10.7}},
                   10,
                   {{0, L, 9.9, 1}, {1, H, 11, 2}, {2, L, 9.8, 3}},
                   RunningExtreme{3, H, 10.8}},
        // A long rise after the last pivot is never reported until price turns.
        ZigzagCase{"RunningExtremeIsNoPivot",
                   {{10, 9}, {11, 10}, {12, 11}, {13, 12}, {12.5, 12}},
                   10,
                   {{0, L, 9, 1}},
                   RunningExtreme{3, H, 13}}),
    [](const auto& info) { return info.param.name; });

// 5.00 to 5.50 is a rise of 10 %; 3.00 × 1.1 and 3.30 × 0.9 miss 3.30 and 2.97 by a rounding in
// double, and still count.
struct ThresholdCase {
    std::string name;
    double from;
    double to;
    double percent;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << c.name;
}

class ThresholdReachedExactly : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdReachedExactly, Counts) {
    const ThresholdCase& c = GetParam();
    const double p = c.percent / 100;
    // Once from the start, once from a running extreme of the opposite leg.
    if (c.to > c.from) {
        EXPECT_EQ(
            FindTurningPoints(HighLowBars({{c.from + 0.01, c.from}, {c.to, c.from + 0.01}}), p)
                .pivots,
            (std::vector<TurningPoint>{{0, L, c.from, 1}}));
        const std::vector<DailyBar> bars = HighLowBars(
            {{c.to * 2, c.to * 2 - 0.01}, {c.from + 0.01, c.from}, {c.to, c.from + 0.01}});
        EXPECT_EQ(FindTurningPoints(bars, p).pivots,
                  (std::vector<TurningPoint>{{0, H, c.to * 2, 1}, {1, L, c.from, 2}}));
    } else {
        EXPECT_EQ(
            FindTurningPoints(HighLowBars({{c.from, c.from - 0.01}, {c.from - 0.01, c.to}}), p)
                .pivots,
            (std::vector<TurningPoint>{{0, H, c.from, 1}}));
        const std::vector<DailyBar> bars = HighLowBars(
            {{c.to / 2 + 0.01, c.to / 2}, {c.from, c.from - 0.01}, {c.from - 0.01, c.to}});
        EXPECT_EQ(FindTurningPoints(bars, p).pivots,
                  (std::vector<TurningPoint>{{0, L, c.to / 2, 1}, {1, H, c.from, 2}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rises, ThresholdReachedExactly,
                         ::testing::Values(ThresholdCase{"FiveToFiveFifty", 5.0, 5.5, 10},
                                           ThresholdCase{"ThreeToThreeThirty", 3.0, 3.3, 10},
                                           ThresholdCase{"SevenToSevenSeventy", 7.0, 7.7, 10},
                                           ThresholdCase{"ThreeThirtyToTwoNinetySeven", 3.3, 2.97,
                                                         10},
                                           ThresholdCase{"FiveToFourSixty", 5.0, 4.6, 8}),
                         [](const auto& info) { return info.param.name; });

TEST(ThresholdReachedExactly, TheCasesNeedTheSlack) {
    EXPECT_LT(3.3, 3.0 * (1 + 0.1));
    EXPECT_LT(7.7, 7.0 * (1 + 0.1));
    EXPECT_GT(2.97, 3.3 * (1 - 0.1));
}

TEST(Zigzag, SlackIsRelativeAndTiny) {
    // A thousandth of a fen short of 10 % on a price of 1000 yuan is short.
    const std::vector<DailyBar> bars = HighLowBars({{1000.01, 1000}, {1099.99999, 1000.01}});
    EXPECT_TRUE(FindTurningPoints(bars, 0.1).pivots.empty());
}

}  // namespace
}  // namespace tarnvik
