/*
 * Checks the CSV export of window scores, the caption each command gets, and the list of bars that
 * hit. ScoreTimeWindows scores bars and pivots once per command. ScoreCsv turns those scores and
 * the run's parameters into one CRLF-terminated row per command, below a header. HitTurnBars must
 * agree with each score's hit count.
 */
#include "turns/score_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/date_value.h"
#include "turns/window_hits.h"
#include "turns/zigzag.h"
#include "turns_fixtures.h"

namespace tarnvik {
namespace {

using test::DatedBars;

TEST(ScoreCsv, ParametersCaptionsAndFiguresAsPrinted) {
    // Fibonacci from a low on 2024-01-01 confirmed on 01-02 projects 01-03 to 01-05: windows on
    // the whole range (bars 2 to 4), and the high on 01-04 is hit. 节月系's first day is a month
    // away.
    const std::vector<DailyBar> bars =
        DatedBars({{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 3}, {2024, 1, 4}, {2024, 1, 5}});
    const std::vector<TurningPoint> pivots = {{0, TurnKind::kLow, 10, 1},
                                              {3, TurnKind::kHigh, 12, 4}};
    const DateCommand commands[] = {DateCommandNamed("fibonacci"), DateCommandNamed("solar-month")};
    // value() assumes scoring succeeds. One score comes back per command, in the order given,
    // which fixes the order of the CSV rows.
    const auto scores = ScoreTimeWindows(bars, pivots, 0, commands).value();
    // The file path holds a comma and quotes, so the expected row wraps it in quotes and doubles
    // each inner quote.
    const ScoreParameters parameters{"/数据/sh600000, \"A\".day", "日线", "前复权", "7.5", 0};
    // The second command has no window bar, so its lift prints as a dash while its p-value still
    // prints as 1.0000.
    EXPECT_EQ(ScoreCsv(parameters, scores),
              "\xEF\xBB\xBF"
              "文件,周期,复权,转折阈值 %,容差 K,命令,焦点数,转折点,命中,命中率,"
              "覆盖率 (随机命中率),提升倍数,p值\r\n"
              "\"/数据/sh600000, \"\"A\"\".day\",日线,前复权,7.5,0,斐波那契,"
              "2,1,1,100.0,100.0,1.00,1.0000\r\n"
              "\"/数据/sh600000, \"\"A\"\".day\",日线,前复权,7.5,0,节月系,"
              "2,1,0,0.0,0.0,-,1.0000\r\n");
}

TEST(ScoreCommandCaption, EveryCommandHasItsOwn) {
    std::vector<std::string_view> captions;
    for (const DateCommand command : kFocalDateCommands)
        captions.push_back(ScoreCommandCaption(command));
    // There is one caption per entry of kFocalDateCommands, in that order, and no two are alike.
    EXPECT_EQ(captions, (std::vector<std::string_view>{"斐波那契", "鲁卡斯", "螺旋时间",
                                                       "嘉路兰螺旋", "节月系"}));
}

TEST(HitTurnBars, TurnsInsideTheWindows) {
    const std::vector<BarSpan> windows = {{3, 4}, {8, 10}};
    std::vector<TurningPoint> pivots;
    for (const int bar : {1, 3, 5, 8, 10, 11})
        pivots.push_back({bar, TurnKind::kHigh, 10, bar + 1});
    // Both ends of a span count: bars 3, 8 and 10 lie in [3,4] or [8,10], while bars 1, 5 and 11
    // lie outside both.
    EXPECT_EQ(HitTurnBars(windows, pivots), (std::vector<int>{3, 8, 10}));
    // With no windows, no pivot is hit.
    EXPECT_TRUE(HitTurnBars({}, pivots).empty());
}

// On a random walk the marked hits are, command by command, the hits the score counts.
TEST(HitTurnBars, AreTheScoresHits) {
    std::mt19937_64 random(7);
    std::vector<DailyBar> bars;
    int day = *TryEncodeDate(2001, 1, 2);
    double close = 10;
    // Days are consecutive calendar days, with no gap for weekends.
    for (int i = 0; i < 2000; ++i, day += 1) {
        const double open = close;
        // Each close moves from its open by (k/1000 - 0.5) × 0.04 for k in 0..999, so by at most 2
        // % either way; the fixed seed repeats the walk on every run.
        close = open * (1 + 0.04 * (static_cast<double>(random() % 1000) / 1000 - 0.5));
        bars.push_back({DecodeDate(day), open, std::max(open, close) * 1.005,
                        std::min(open, close) * 0.995, close, 1000, 0});
    }
    const ZigzagResult zigzag = FindTurningPoints(bars, 0.05);
    // At a 5 % threshold the walk must give enough pivots for the comparison to cover many turns.
    ASSERT_GT(zigzag.pivots.size(), 50u);
    const auto scores = ScoreTimeWindows(bars, zigzag.pivots, 2, kFocalDateCommands);
    ASSERT_TRUE(scores);
    // Each command's own windows, run back through HitTurnBars with the same pivots, must give
    // exactly score.hits bars.
    for (const CommandScore& score : *scores)
        EXPECT_EQ(std::ssize(HitTurnBars(score.windows, zigzag.pivots)), score.hits);
}

}  // namespace
}  // namespace tarnvik
