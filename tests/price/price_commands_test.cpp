/*
 * These tests cover four price commands that take the typed high and low texts plus a count of
 * decimals. Each returns an outcome that is output lines, a message, silence, or a conversion
 * error. HighDown and Support count down from the high. LowUp counts up from the low, and
 * Resistance uses the low alone. Each target row is a ratio and a single-precision price, with
 * remarks on some rows. RunPriceCommand and PriceCommandLevels must give the same levels whether
 * the prices arrive as text or as numbers.
 */
#include "price/price_commands.h"
#include "price/price_input.h"

#include <gtest/gtest.h>

namespace tarnvik {
namespace {

using Kind = PriceOutcome::Kind;

// These remarks follow the target of rows 3, 4, 5 and 8. Lines are compared exactly, so kRemark5's
// trailing space is part of the expected text.
const char* kRemark3 = "（第一关键位，在此止跌概率熊市为25%,牛市为75%）";
const char* kRemark4 = "（注意此关键位，大级别的浪形多在此翻转）";
const char* kRemark5 = "（第二关键位，在此止跌概率熊市为75%，牛市为25%） ";
const char* kRemark8 = "（冲破0.618位，具有较大直接冲击此目标位的概率）";

TEST(HighDown, WorkedExampleHigh20Low10) {
    // The target is high - (high - low)·ratio, for example 20 - 10·0.191 = 18.09. Rows end after
    // 13 because the next target is no longer positive.
    const PriceOutcome out = HighDown({"20", "10", 2});
    ASSERT_EQ(out.kind, Kind::kOutput);
    const std::vector<std::string> expected = {
        "〓〓〓〓〓〓〓〓〓〓高点下跌〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   20   开始下跌:",
        "",
        "第   1  下跌阻力位  0.191 → 18.09",
        "第   2  下跌阻力位  0.236 → 17.64",
        std::string("第   3  下跌阻力位  0.382 → 16.18") + kRemark3,
        std::string("第   4  下跌阻力位  0.5 → 15.00") + kRemark4,
        std::string("第   5  下跌阻力位  0.618 → 13.82") + kRemark5,
        "第   6  下跌阻力位  0.764 → 12.36",
        "第   7  下跌阻力位  0.809 → 11.91",
        std::string("第   8  下跌阻力位  1 → 10.00") + kRemark8,
        "第   9  下跌阻力位  1.236 → 7.64",
        "第  10  下跌阻力位  1.382 → 6.18",
        "第  11  下跌阻力位  1.5 → 5.00",
        "第  12  下跌阻力位  1.618 → 3.82",
        "第  13  下跌阻力位  1.764 → 2.36",
        "",
    };
    EXPECT_EQ(out.lines, expected);
}

TEST(LowUp, WorkedExampleHigh20Low10) {
    const PriceOutcome out = LowUp({"20", "10", 2});
    ASSERT_EQ(out.kind, Kind::kOutput);
    // Four header lines, then 24 rows each followed by a blank line, then a closing blank line: 53
    // lines in all.
    ASSERT_EQ(out.lines.size(), 4u + 24 * 2 + 1);
    EXPECT_EQ(out.lines[0], "〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓");
    // Unlike the down header, the low is not padded with three spaces on each side.
    EXPECT_EQ(out.lines[2], "从当前低点 10 开始上涨:");
    EXPECT_EQ(out.lines[4], "第   1  上涨目标位  0.191 → 11.91");
    EXPECT_EQ(out.lines[5], "");
    EXPECT_EQ(out.lines[4 + 7 * 2], std::string("第   8  上涨目标位  1 → 20.00") + kRemark8);
    EXPECT_EQ(out.lines[4 + 23 * 2], "第  24  上涨目标位  6 → 70.00");
    EXPECT_EQ(out.lines.back(), "");
}

TEST(Resistance, WorkedExampleLow10WithEmptyHigh) {
    const PriceOutcome out = Resistance({"", "10", 2});
    ASSERT_EQ(out.kind, Kind::kOutput);
    ASSERT_EQ(out.lines.size(), 4u + 24 * 2 + 1);
    EXPECT_EQ(out.lines[0], "〓〓〓〓〓〓〓〓〓〓〓阻力线〓〓〓〓〓〓〓〓〓〓〓〓");
    EXPECT_EQ(out.lines[2], "从当前低点 10 开始上涨:");
    // The target is low·(1 + ratio): 10·1.191 = 11.91, and with ratio 6 it is 10·7 = 70.
    EXPECT_EQ(out.lines[4], "第   1  超级阻力线  0.191 →11.91");  // no space after the arrow
    EXPECT_EQ(out.lines[4 + 2 * 2], std::string("第   3  超级阻力线  0.382 →13.82") + kRemark3);
    EXPECT_EQ(out.lines[4 + 7 * 2], std::string("第   8  超级阻力线  1 →20.00") + kRemark8);
    EXPECT_EQ(out.lines[4 + 8 * 2], "第   9  超级阻力线  1.236 →22.36");
    EXPECT_EQ(out.lines[4 + 23 * 2], "第  24  超级阻力线  6 →70.00");
}

TEST(Support, WorkedExampleHigh20PrintsRowsOneToSevenOnly) {
    const PriceOutcome out =
        Support({"20", "999", 2});  // the low text is only checked for presence
    ASSERT_EQ(out.kind, Kind::kOutput);
    // The target is high·ratio with the ratios descending: 20·0.809 = 16.18 and 20·0.5 = 10.00.
    const std::vector<std::string> expected = {
        "〓〓〓〓〓〓〓〓〓〓〓支撑线〓〓〓〓〓〓〓〓〓〓〓〓",
        "",
        "从当前高点   20   开始下跌:",
        "",
        "第   1  超级支撑位  0.809 → 16.18",
        "",
        "第   2  超级支撑位  0.764 → 15.28",
        "",
        "第   3  超级支撑位  0.618 → 12.36",
        "",
        "第   4  超级支撑位  0.5 → 10.00",
        "",
        "第   5  超级支撑位  0.382 → 7.64",
        "",
        "第   6  超级支撑位  0.236 → 4.72",
        "",
        "第   7  超级支撑位  0.191 → 3.82",
        "",
        "",
    };
    EXPECT_EQ(out.lines, expected);
}

TEST(PriceTargets, AreThirtyTwoBitFloatsRoundedHalfUp) {
    // 10 - 5·0.191 = 9.045, and the nearest float lies above it, giving 9.05. 2 + 0.25·0.5 = 2.125
    // is an exact tie that rounds up to 2.13.
    EXPECT_EQ(HighDown({"10", "5", 2}).lines[4], "第   1  下跌阻力位  0.191 → 9.05");
    EXPECT_EQ(LowUp({"2.25", "2", 2}).lines[4 + 3 * 2],
              std::string("第   4  上涨目标位  0.5 → 2.13") + kRemark4);
    const PriceOutcome four = HighDown({"3456.78", "1234.56", 4});
    // 3456.78 - 2222.22·0.191 = 3032.33598, and the float holds 3032.3359375. Likewise 2345.67
    // prints as 2345.6699.
    EXPECT_EQ(four.lines[4], "第   1  下跌阻力位  0.191 → 3032.3359");
    EXPECT_EQ(four.lines[7], std::string("第   4  下跌阻力位  0.5 → 2345.6699") + kRemark4);
}

TEST(PriceHeader, RepeatsTheBoxTextAsTyped) {
    // The header repeats the box text as typed, so "020." and "010" stay unnormalised even though
    // they parse.
    EXPECT_EQ(HighDown({"020.", "10", 2}).lines[2], "从当前高点   020.   开始下跌:");
    EXPECT_EQ(LowUp({"20", "010", 2}).lines[2], "从当前低点 010 开始上涨:");
}

struct EndCase {
    const char* name;
    PriceOutcome (*command)(const PriceInputs&);
    PriceInputs inputs;
    Kind kind;
    const char* message;
};

// Empty checks come before any conversion. A high below the low gives a message, but an equal high
// or a non-positive price ends silently. A conversion error quotes the text that failed.
TEST(PriceCommands, EndWithoutOutput) {
    const char* notNumber = "'1.2.3' is not a valid floating point value.";
    const EndCase cases[] = {
        // The order of the empty checks differs between the commands.
        {"down both empty", HighDown, {"", "", 2}, Kind::kMessage, "高点不能为空！"},
        {"up both empty", LowUp, {"", "", 2}, Kind::kMessage, "低点不能为空！"},
        {"down low empty", HighDown, {"20", "", 2}, Kind::kMessage, "低点不能为空！"},
        {"up high empty", LowUp, {"", "10", 2}, Kind::kMessage, "高点不能为空！"},
        {"resistance low empty", Resistance, {"20", "", 2}, Kind::kMessage, "低点不能为空！"},
        {"support low empty", Support, {"20", "", 2}, Kind::kMessage, "低点不能为空！"},
        {"support high empty", Support, {"", "10", 2}, Kind::kMessage, "高点不能为空！"},
        {"down high below low", HighDown, {"5", "10", 2}, Kind::kMessage, "高点必须大于低点！"},
        {"up high below low", LowUp, {"5", "10", 2}, Kind::kMessage, "高点必须大于低点！"},
        {"down equal", HighDown, {"10", "10", 2}, Kind::kSilent, ""},
        {"up equal", LowUp, {"10.0", "10", 2}, Kind::kSilent, ""},
        {"down low negative", HighDown, {"20", "-5", 2}, Kind::kSilent, ""},
        {"up low zero", LowUp, {"20", "0", 2}, Kind::kSilent, ""},
        {"resistance low zero", Resistance, {"", "0", 2}, Kind::kSilent, ""},
        {"support high zero", Support, {"0", "1", 2}, Kind::kSilent, ""},
        {"support high negative", Support, {"-0", "1", 2}, Kind::kSilent, ""},
        // The low is converted before the high.
        {"down low bad", HighDown, {"1.2.3", "1.2.3", 2}, Kind::kError, notNumber},
        {"down lone point",
         HighDown,
         {"20", ".", 2},
         Kind::kError,
         "'.' is not a valid floating point value."},
        {"up high bad", LowUp, {"1.2.3", "10", 2}, Kind::kError, notNumber},
        {"resistance bad", Resistance, {"", "1.2.3", 2}, Kind::kError, notNumber},
        {"support bad", Support, {"1.2.3", "x", 2}, Kind::kError, notNumber},
        // Only the box a command uses is converted.
        {"resistance ignores high", Resistance, {"1.2.3", "-1", 2}, Kind::kSilent, ""},
    };
    for (const auto& c : cases) {
        const PriceOutcome out = c.command(c.inputs);
        EXPECT_EQ(out.kind, c.kind) << c.name;
        EXPECT_EQ(out.message, c.message) << c.name;
        // Every way of ending without output leaves the lines empty.
        EXPECT_TRUE(out.lines.empty()) << c.name;
    }
}

TEST(PriceCommands, DownStopsAtTheFirstNonPositiveTarget) {
    // High 20, low 19: every target stays positive, so all 24 rows print.
    EXPECT_EQ(HighDown({"20", "19", 2}).lines.size(), 4u + 24 + 1);
    // A very low low: targets fall below zero from row 8 on (20 - 19.9 * 1.0 = 0.1 > 0, row 9 < 0).
    EXPECT_EQ(HighDown({"20", "0.1", 2}).lines.size(), 4u + 8 + 1);
}

// A caller holding the prices as numbers gets the very levels the lines print: the same rows,
// ratios and single-precision targets.
TEST(PriceCommands, LevelsOfNumbersAreThoseOfTheTypedPrices) {
    struct Case {
        PriceCommand command;
        const char* high;
        const char* low;
    };
    const Case cases[] = {{PriceCommand::kHighDown, "20", "0.1"},
                          {PriceCommand::kHighDown, "16.18", "10.01"},
                          {PriceCommand::kLowUp, "2.345", "1.001"},
                          {PriceCommand::kResistance, "", "7.77"},
                          {PriceCommand::kSupport, "33.3", "1"}};
    for (const Case& c : cases) {
        const PriceResult typed = RunPriceCommand(c.command, {c.high, c.low, 2});
        const std::vector<PriceLevel> levels =
            PriceCommandLevels(c.command, *ParsePrice(*c.high ? c.high : "0"), *ParsePrice(c.low));
        // Equal sizes show that both paths stop at the same row.
        ASSERT_EQ(levels.size(), typed.levels.size()) << c.high << " " << c.low;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].row, typed.levels[i].row);
            EXPECT_EQ(levels[i].ratio, typed.levels[i].ratio);
            EXPECT_EQ(levels[i].price, typed.levels[i].price);
            EXPECT_EQ(levels[i].remark, typed.levels[i].remark);
        }
    }
}

}  // namespace
}  // namespace tarnvik
