#include "turns/window_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "turns/projected_days.h"
#include "turns/score_figures.h"
#include "turns_fixtures.h"

namespace tarnvik {
namespace {

using test::DatedBars;
constexpr TurnKind H = TurnKind::kHigh;
constexpr TurnKind L = TurnKind::kLow;
constexpr DateCommand kFibonacciOnly[] = {DateCommandNamed("fibonacci")};

CommandScore ScoreOne(const std::vector<DailyBar>& bars, const std::vector<TurningPoint>& pivots,
                      int tolerance, DateCommand command) {
    const DateCommand commands[] = {command};
    return ScoreTimeWindows(bars, pivots, tolerance, commands).value().front();
}

// Weekday bars of 2024-01-01 (a Monday) to 01-19 without the holiday 01-10:
//   bar  0  1  2  3  4  5  6  7  8  9 10 11 12 13
//   Jan  1  2  3  4  5  8  9 11 12 15 16 17 18 19
// Fibonacci projects 1, 2, 3, 5, 8, 13, 21, ... days, a Saturday to the Friday before and a
// Sunday to the Monday after. From
//   A (bar 0, Jan 1, confirmed at bar 2): Jan 2, 3, 4, 5, 9, 15 -> bars 1, 2, 3, 4, 6, 9
//   B (bar 5, Jan 8, confirmed at bar 7): Jan 9, 10, 11, 12, 16 -> bars 6, 7, 7, 8, 10 (no bar
//     on Jan 10: the next bar, Jan 11)
//   C (bar 12, Jan 18, confirmed at bar 13): Jan 19, 19 -> bars 13, 13
// and the days past Jan 19 are dropped. Each window begins after its focal's confirming bar.
// The range is bars 3..13 (11 bars); B and C lie in it.
class HandWorkedScore : public ::testing::Test {
  protected:
    std::vector<DailyBar> bars = DatedBars({{2024, 1, 1},
                                            {2024, 1, 2},
                                            {2024, 1, 3},
                                            {2024, 1, 4},
                                            {2024, 1, 5},
                                            {2024, 1, 8},
                                            {2024, 1, 9},
                                            {2024, 1, 11},
                                            {2024, 1, 12},
                                            {2024, 1, 15},
                                            {2024, 1, 16},
                                            {2024, 1, 17},
                                            {2024, 1, 18},
                                            {2024, 1, 19}});
    std::vector<TurningPoint> pivots = {{0, L, 10, 2}, {5, H, 10, 7}, {12, L, 10, 13}};
};

TEST_F(HandWorkedScore, ToleranceOneBar) {
    // A: [0,2] cut away, [1,3] -> 3, [2,4] -> 3..4, [3,5], [5,7], [8,10]
    // B: [5,7] cut away, [6,8] -> 8, [7,9] -> 8..9, [9,11];  C: all cut (after bar 13)
    // W = 3..11: 9 of 11 bars. Of the turns B (bar 5) is in a window, C (bar 12) is not.
    const CommandScore s = ScoreOne(bars, pivots, 1, DateCommandNamed("fibonacci"));
    EXPECT_EQ(s.focals, 3);
    EXPECT_EQ(s.rangeBars, 11);
    EXPECT_EQ(s.windowBars, 9);
    EXPECT_EQ(s.windows, (std::vector<BarSpan>{{3, 11}}));
    EXPECT_EQ(s.turns, 2);
    EXPECT_EQ(s.hits, 1);
    EXPECT_DOUBLE_EQ(*s.coverage, 9.0 / 11);
    EXPECT_DOUBLE_EQ(*s.hitRate, 0.5);
    EXPECT_DOUBLE_EQ(*s.lift, 11.0 / 18);
    EXPECT_DOUBLE_EQ(*s.pValue, 1 - (2.0 / 11) * (2.0 / 11));  // 1 - P(no hit in two)
    EXPECT_EQ(ScoreFigures(s),
              (std::array<std::string, 7>{"3", "2", "1", "50.0", "81.8", "0.61", "0.9669"}));
}

TEST_F(HandWorkedScore, ToleranceZero) {
    // A: 3, 4, 6, 9; B: 8, 10 (6 and 7 come before its confirmation ends). Neither turn hits.
    const CommandScore s = ScoreOne(bars, pivots, 0, DateCommandNamed("fibonacci"));
    EXPECT_EQ(s.windows, (std::vector<BarSpan>{{3, 4}, {6, 6}, {8, 10}}));
    EXPECT_EQ(s.windowBars, 6);
    EXPECT_EQ(s.hits, 0);
    EXPECT_EQ(ScoreFigures(s),
              (std::array<std::string, 7>{"3", "2", "0", "0.0", "54.5", "0.00", "1.0000"}));
}

TEST_F(HandWorkedScore, WindowsEndAtTheLastBar) {
    // A wide tolerance covers the whole range but nothing before or after it.
    const CommandScore s = ScoreOne(bars, pivots, 1000000, DateCommandNamed("fibonacci"));
    EXPECT_EQ(s.windows, (std::vector<BarSpan>{{3, 13}}));
    EXPECT_EQ(ScoreFigures(s),
              (std::array<std::string, 7>{"3", "2", "2", "100.0", "100.0", "1.00", "1.0000"}));
}

// The figures that cannot be computed print as "-".
struct UncomputableCase {
    std::string name;
    std::vector<CivilDate> dates;
    std::vector<TurningPoint> pivots;
    int tolerance;
    std::array<std::string, 7> figures;
};

// Named by their names alone: the test list (and so each ctest name) prints the parameter.
void PrintTo(const UncomputableCase& c, std::ostream* out) {
    *out << c.name;
}

class UncomputableFigures : public ::testing::TestWithParam<UncomputableCase> {};

TEST_P(UncomputableFigures, PrintAsDash) {
    const UncomputableCase& c = GetParam();
    EXPECT_EQ(ScoreFigures(ScoreOne(DatedBars(c.dates), c.pivots, c.tolerance,
                                    DateCommandNamed("fibonacci"))),
              c.figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncomputableFigures,
    ::testing::Values(UncomputableCase{"NoBars", {}, {}, 2, {"0", "0", "0", "-", "-", "-", "-"}},
                      UncomputableCase{"NoPivots",
                                       {{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}},
                                       {},
                                       2,
                                       {"0", "0", "0", "-", "-", "-", "-"}},
                      // Confirmed by the last bar: nothing comes after it.
                      UncomputableCase{"RangeEmpty",
                                       {{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}},
                                       {{0, L, 10, 2}},
                                       2,
                                       {"1", "0", "0", "-", "-", "-", "-"}},
                      // Bars 2 and 3 are the range and lie in windows, but no turn does: the
                      // second pivot is the bar that confirmed the first, not after it.
                      UncomputableCase{"NoTurns",
                                       {{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}, {2024, 1, 4}},
                                       {{0, L, 10, 1}, {1, H, 10, 2}},
                                       2,
                                       {"2", "0", "0", "-", "100.0", "-", "-"}},
                      // Eight years between the first two bars put every day from the first focal
                      // on bar 1, its confirming bar; from the second only one day reaches a bar,
                      // again its confirming bar.
                      UncomputableCase{"NoWindow",
                                       {{2000, 1, 3}, {2008, 1, 7}, {2008, 1, 8}, {2008, 1, 9}},
                                       {{0, L, 10, 1}, {2, H, 10, 3}},
                                       0,
                                       {"2", "1", "0", "0.0", "0.0", "-", "1.0000"}}),
    [](const auto& info) { return info.param.name; });

// Every projected day counts once however many windows hold it, and a score runs per command.
TEST(WindowScore, CommandsInTheOrderGiven) {
    const std::vector<DailyBar> bars = DatedBars({{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}});
    const std::vector<TurningPoint> pivots = {{0, L, 10, 1}};
    const DateCommand commands[] = {DateCommandNamed("solar-month"), DateCommandNamed("fibonacci")};
    const auto scores = ScoreTimeWindows(bars, pivots, 0, commands);
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 2u);
    EXPECT_EQ((*scores)[0].command, DateCommandNamed("solar-month"));
    EXPECT_EQ((*scores)[1].command, DateCommandNamed("fibonacci"));
    EXPECT_EQ((*scores)[0].windowBars, 0);  // its first day is a month away
    EXPECT_EQ((*scores)[1].windows, (std::vector<BarSpan>{{2, 2}}));
}

TEST(WindowScore, ReportsProgressAndStops) {
    const std::vector<DailyBar> bars = DatedBars({{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}});
    const std::vector<TurningPoint> pivots = {{0, L, 10, 1}};
    std::vector<long long> reported;
    ScoreControl control;
    control.progress = [&](long long done, long long total) {
        EXPECT_EQ(total, 5);
        reported.push_back(done);
    };
    ASSERT_TRUE(ScoreTimeWindows(bars, pivots, 2, kFocalDateCommands, control));
    EXPECT_EQ(reported, (std::vector<long long>{1, 2, 3, 4, 5}));

    std::stop_source source;
    control.stop = source.get_token();
    source.request_stop();
    EXPECT_FALSE(ScoreTimeWindows(bars, pivots, 2, kFocalDateCommands, control));
}

// ----- Planted and random series -----

double Uniform(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1p-53;
}

// Weekday bars from 2000-01-03 along a path of closes, each opening at the close before and
// reaching `spread` (a fraction, drawn at random up to it) beyond its open and close.
std::vector<DailyBar> BarsAlong(const std::vector<double>& closes, double spread,
                                std::mt19937_64& random) {
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(2000, 1, 3);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        while (DayOfTheWeek(day) == Weekday::kSaturday || DayOfTheWeek(day) == Weekday::kSunday)
            day += 1;
        const double open = i == 0 ? closes[i] : closes[i - 1];
        const double close = closes[i];
        bars.push_back({DecodeDate(day), open,
                        std::max(open, close) * (1 + spread * Uniform(random)),
                        std::min(open, close) * (1 - spread * Uniform(random)), close, 1000, 0});
        day += 1;
    }
    return bars;
}

std::vector<int> DayNumbers(const std::vector<DailyBar>& bars) {
    std::vector<int> days;
    for (const DailyBar& bar : bars)
        days.push_back(
            static_cast<int>(*TryEncodeDate(bar.date.year, bar.date.month, bar.date.day)));
    return days;
}

// Each next turn falls on the first of the previous turn's carolan days at least 15 bars on;
// prices run straight between lows of 10 and highs of 12, so a 10 % zigzag finds the turns.
TEST(WindowScore, TurnsPlantedInTheWindowsScoreHigh) {
    constexpr int kBars = 3000;
    std::mt19937_64 random(7);
    const std::vector<int> days = DayNumbers(BarsAlong(std::vector<double>(kBars, 10), 0, random));
    std::vector<int> planted = {0};
    for (bool more = true; more;) {
        more = false;
        for (const int day :
             ProjectedDaysAfter(DateCommandNamed("carolan"), days[planted.back()])) {
            const auto bar = std::lower_bound(days.begin(), days.end(), day) - days.begin();
            if (bar >= kBars) break;
            if (bar >= planted.back() + 15) {
                planted.push_back(static_cast<int>(bar));
                more = true;
                break;
            }
        }
    }
    std::vector<double> closes(kBars, 10);
    for (std::size_t k = 0; k + 1 < planted.size(); ++k) {
        const double from = k % 2 == 0 ? 10 : 12;
        const double to = k % 2 == 0 ? 12 : 10;
        for (int bar = planted[k]; bar <= planted[k + 1]; ++bar)
            closes[static_cast<std::size_t>(bar)] =
                from + (to - from) * (bar - planted[k]) / (planted[k + 1] - planted[k]);
    }
    for (std::size_t bar = static_cast<std::size_t>(planted.back()) + 1; bar < closes.size(); ++bar)
        closes[bar] = closes[bar - 1];
    const std::vector<DailyBar> bars = BarsAlong(closes, 0, random);

    const ZigzagResult zigzag = FindTurningPoints(bars, 0.1);
    std::vector<int> found;
    for (const TurningPoint& pivot : zigzag.pivots)
        found.push_back(pivot.bar);
    planted.pop_back();  // the last turn is never confirmed
    ASSERT_EQ(found, planted);

    const CommandScore s = ScoreOne(bars, zigzag.pivots, 0, DateCommandNamed("carolan"));
    EXPECT_GT(s.turns, 100);
    EXPECT_EQ(s.hits, s.turns);
    EXPECT_GT(*s.lift, 2);
    EXPECT_LT(*s.pValue, 1e-9);
}

// A random walk's turns meet every command's windows about as often as days picked at random.
// Windows of single bars leave room for a difference: with two bars each side they cover nearly
// every day of so many turns.
TEST(WindowScore, RandomSeriesScoresALiftNearOne) {
    std::mt19937_64 random(20240101);
    std::vector<double> closes = {10};
    for (int i = 1; i < 5000; ++i)
        closes.push_back(closes.back() * (1 + 0.04 * (Uniform(random) - 0.5)));
    const std::vector<DailyBar> bars = BarsAlong(closes, 0.005, random);
    const ZigzagResult zigzag = FindTurningPoints(bars, 0.05);
    const auto scores = ScoreTimeWindows(bars, zigzag.pivots, 0, kFocalDateCommands);
    ASSERT_TRUE(scores);
    for (const CommandScore& s : *scores) {
        SCOPED_TRACE(s.command->name);
        EXPECT_GT(s.turns, 100);
        EXPECT_NEAR(*s.lift, 1, 0.2);
        EXPECT_GT(*s.pValue, 0.01);
    }
}

}  // namespace
}  // namespace tarnvik
