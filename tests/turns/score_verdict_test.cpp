/*
 * Checks the sentence ScoreVerdict writes for a command score, with one named case per branch of
 * its wording. Counts builds each score from four raw counts the way the scorer does. The hit
 * rate, coverage, lift and p-value quoted in each expected sentence therefore follow from the
 * numbers passed in. The cases probe the edges: no range, no turns, too few turns, no window bar,
 * a hit rate at or below coverage, a p-value judged as printed to four places, and windows above
 * sixty percent of the range.
 */
#include "turns/score_verdict.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "turns/binomial_tail.h"

namespace tarnvik {
namespace {

// A score of these counts with its figures computed as the score computes them.
CommandScore Counts(int turns, int hits, int windowBars, int rangeBars) {
    CommandScore s;
    s.focals = turns + 1;
    s.turns = turns;
    s.hits = hits;
    s.windowBars = windowBars;
    s.rangeBars = rangeBars;
    // Coverage stays empty without range bars, and the hit rate, lift and p-value stay empty
    // without turns. ScoreVerdict has to read that absence, as the NoRange and NoTurns cases show.
    if (rangeBars > 0) s.coverage = static_cast<double>(windowBars) / rangeBars;
    if (turns > 0) {
        s.hitRate = static_cast<double>(hits) / turns;
        // Lift stays empty when no bar lies in a window, so the division never runs on zero
        // coverage. For example, Counts(20, 10, 20, 100) gives 0.5 / 0.2 = 2.5, printed as 2.50.
        if (windowBars > 0) s.lift = *s.hitRate / *s.coverage;
        // The p-value takes chance as 0 when coverage is empty, which happens only when turns
        // exist but the range has no bars.
        s.pValue = BinomialUpperTail(turns, hits, s.coverage.value_or(0));
    }
    return s;
}

// Each row holds the case's name, the score built from counts, and the exact sentence expected.
struct VerdictCase {
    std::string name;
    CommandScore score;
    std::string verdict;
};

// Each case is printed by its name alone, so failure messages stay short instead of dumping the
// whole score.
void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreVerdictWording : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(ScoreVerdictWording, SaysNoMoreThanTheFiguresGive) {
    EXPECT_EQ(ScoreVerdict(GetParam().score), GetParam().verdict);
}

// Nine turns are judged too few even at a tiny p, while ten are judged. Coverage of exactly 60 %
// adds no wide-window note, but 61 % does. The last argument names each test after its case, as in
// Cases/ScoreVerdictWording.SaysNoMoreThanTheFiguresGive/Clear.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreVerdictWording,
    ::testing::Values(
        VerdictCase{"NoRange", Counts(0, 0, 0, 0), "第一个转折点确认之后没有K线，无从检验。"},
        VerdictCase{"NoTurns", Counts(0, 0, 30, 100),
                    "第一个转折点确认之后没有新的转折点，无从检验。"},
        // Nine hits in nine narrow windows would be a p of 1e-9, and still is too few to tell.
        VerdictCase{"NineTurnsAreTooFew", Counts(9, 9, 10, 100),
                    "只有 9 个转折点（命中 9 个），太少，看不出窗口是否比随机日期准。"},
        VerdictCase{"NoWindowBar", Counts(12, 0, 0, 100),
                    "没有一个窗口落在检验的K线里，无从比较。"},
        // p = 0.5298.
        VerdictCase{"SlightlyAboveChance", Counts(12, 7, 551, 1000),
                    "命中率 58.3%，随机日期也有 55.1%：与随机无明显差别。"},
        VerdictCase{"BelowChance", Counts(12, 3, 40, 100),
                    "命中率 25.0%，随机日期却有 40.0%：不比随机日期好，窗口没有显示出作用。"},
        VerdictCase{"EqualToChance", Counts(10, 5, 50, 100),
                    "命中率 50.0%，随机日期却有 50.0%：不比随机日期好，窗口没有显示出作用。"},
        // Ten turns are enough to be judged: p = 0.0026.
        VerdictCase{"Clear", Counts(20, 10, 20, 100),
                    "命中率 50.0%，随机日期只有 20.0%：是随机的 2.50 倍，明显好于随机（p = "
                    "0.0026）。"},
        VerdictCase{"ClearBeyondFourDecimals", Counts(20, 10, 10, 100),
                    "命中率 50.0%，随机日期只有 10.0%：是随机的 5.00 倍，明显好于随机（p < "
                    "0.0001）。"},
        // p = 0.00998 prints as 0.0100: not called below 1 %.
        VerdictCase{"PrintedAtOnePercentIsWeak", Counts(20, 9, 20, 100),
                    "命中率 45.0%，随机日期只有 20.0%：略好于随机，但证据不强，可能只是巧合（p = "
                    "0.0100）。"},
        VerdictCase{"Weak", Counts(20, 8, 20, 100),
                    "命中率 40.0%，随机日期只有 20.0%：略好于随机，但证据不强，可能只是巧合（p = "
                    "0.0321）。"},
        VerdictCase{"TenTurnsAtFivePercent", Counts(10, 3, 5, 100),
                    "命中率 30.0%，随机日期只有 5.0%：略好于随机，但证据不强，可能只是巧合（p = "
                    "0.0115）。"},
        // Windows on most bars: many hits say nothing however the comparison comes out.
        VerdictCase{
            "WideWindows", Counts(20, 14, 65, 100),
            "命中率 70.0%，随机日期也有 65.0%：与随机无明显差别；注意窗口占了六成以上的K线，"
            "随便哪天都多半落在窗口里，命中本身说明不了什么。"},
        VerdictCase{"WideWindowsClear", Counts(40, 32, 61, 100),
                    "命中率 80.0%，随机日期只有 61.0%：是随机的 1.31 倍，明显好于随机（p = "
                    "0.0086）；注意窗口占了六成以上的K线，随便哪天都多半落在窗口里，命中本身说明"
                    "不了什么。"},
        VerdictCase{"SixtyPercentIsNotYetWide", Counts(20, 12, 60, 100),
                    "命中率 60.0%，随机日期却有 60.0%：不比随机日期好，窗口没有显示出作用。"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarnvik
