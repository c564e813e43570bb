#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include "chart/chart_drawings.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "projections/date_commands.h"

namespace tarnvik {
namespace {

DateTime Date(int y, int m, int d) {
    return {*TryEncodeDate(y, m, d), 0};
}

bool LogHasLineContaining(const std::vector<std::string>& lines, const std::string& piece) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(piece) != std::string::npos; });
}

// Every level drawn is a line of the command's own log, with the same ratio and price, and the
// log has no level line that is not drawn.
TEST(ChartDrawings, LevelsAreTheLogLinesValues) {
    struct Case {
        PriceCommand command;
        const char* high;
        const char* low;
        const char* arrow;
    };
    const Case cases[] = {
        {PriceCommand::kHighDown, "15.80", "9.02", " → "},
        {PriceCommand::kLowUp, "15.80", "9.02", " → "},
        {PriceCommand::kResistance, "", "9.02", " →"},
        {PriceCommand::kSupport, "15.80", "1", " → "},
    };
    for (const Case& c : cases) {
        const Drawing drawing = DrawPriceCommand(c.command, {c.high, c.low, 2});
        ASSERT_EQ(drawing.outcome, PriceOutcome::Kind::kOutput);
        ASSERT_FALSE(drawing.levels.empty());
        std::size_t levelLines = 0;
        for (const std::string& line : drawing.logLines)
            levelLines += line.find("→") != std::string::npos;
        EXPECT_EQ(levelLines, drawing.levels.size());
        for (const LevelLine& level : drawing.levels) {
            const std::string ratio = level.label.substr(0, level.label.find(' '));
            const std::string price = FormatFixed(level.price, 2);
            EXPECT_TRUE(LogHasLineContaining(drawing.logLines, ratio + c.arrow + price))
                << level.label;
            EXPECT_EQ(level.label, ratio + "  " + price);
            if (!level.tooltip.empty()) {
                EXPECT_TRUE(LogHasLineContaining(drawing.logLines, price + level.tooltip));
            }
        }
    }
    // 高点下跌 stops at the high: the levels below zero are neither printed nor drawn.
    const Drawing down = DrawPriceCommand(PriceCommand::kHighDown, {"15.80", "9.02", 2});
    EXPECT_LT(down.levels.size(), 24u);
    EXPECT_TRUE(std::all_of(down.levels.begin(), down.levels.end(),
                            [](const LevelLine& l) { return l.price > 0; }));
}

TEST(ChartDrawings, AStoppedPriceCommandDrawsNothingAndKeepsItsMessage) {
    const Drawing drawing = DrawPriceCommand(PriceCommand::kHighDown, {"9", "15", 2});
    EXPECT_EQ(drawing.outcome, PriceOutcome::Kind::kMessage);
    EXPECT_EQ(drawing.message, "高点必须大于低点！");
    EXPECT_TRUE(drawing.levels.empty());
    EXPECT_TRUE(drawing.logLines.empty());
}

// Each window is drawn on a projected date of the run, labelled as the calendar's marks and the
// export label it, never on a weekend; the log is the run's own. A focal command marks its focal
// date and 波浪推演 its start besides; a cycle's first mark is its start.
TEST(ChartDrawings, DateWindowsAreTheRunsProjectedDates) {
    std::vector<DateCommandRun> runs = {
        {DateCommandNamed("stock"), Date(2024, 1, 3)},
        {DateCommandNamed("wave"), Date(2023, 1, 3), Date(2023, 10, 9)},
    };
    for (const DateCommand command : kFocalDateCommands)
        runs.push_back({command, Date(2013, 5, 17)});
    for (const DateCommandRun& run : runs) {
        SCOPED_TRACE(run.command->name);
        const Drawing drawing = DrawDateCommand(run);
        EXPECT_EQ(drawing.logLines, DateCommandLines(run));
        std::vector<WindowLine> windows = drawing.windows;
        ASSERT_FALSE(windows.empty());
        EXPECT_TRUE(windows.front().focal);
        if (run.command->kind != DateCommandKind::kCycle) {
            EXPECT_EQ(windows.front().day, run.first.day);
            EXPECT_EQ(windows.front().label,
                      run.command->kind == DateCommandKind::kFocal ? "焦点" : "起点");
            windows.erase(windows.begin());
        }
        std::vector<std::string> drawn, projected;
        for (const WindowLine& w : windows) {
            drawn.push_back(w.label + FormatDate("yyyy年mm月dd日", DecodeDate(w.day)));
            const Weekday weekday = DayOfTheWeek(w.day);
            EXPECT_TRUE(weekday != Weekday::kSunday && weekday != Weekday::kSaturday) << w.label;
        }
        for (const ProjectedDate& d : ProjectedDates(run))
            projected.push_back(d.label + FormatDate("yyyy年mm月dd日", d.day));
        EXPECT_EQ(drawn, projected);
    }
    EXPECT_EQ(DrawDateCommand({DateCommandNamed("stock"), Date(2024, 1, 3)}).windows[1].label,
              "第1周期 +14天");
}

TEST(ChartDrawings, PriceTextIsTheShortestFormUpToFourDecimals) {
    EXPECT_EQ(PriceText(12.3), "12.3");
    EXPECT_EQ(PriceText(12), "12");
    EXPECT_EQ(PriceText(9.02), "9.02");
    EXPECT_EQ(PriceText(1.234567), "1.2346");
    EXPECT_EQ(PriceText(4.85), "4.85");
}

// A chart of a fund priced in li labels its levels and logs its lines with three decimals, as
// "%.3f" prints them.
TEST(ChartDrawings, LevelsInLiCarryThreeDecimals) {
    const Drawing drawing = DrawPriceCommand(PriceCommand::kHighDown, {"4.85", "4.012", 3});
    ASSERT_EQ(drawing.outcome, PriceOutcome::Kind::kOutput);
    EXPECT_EQ(drawing.levels[0].label, "0.191  4.690");
    EXPECT_TRUE(LogHasLineContaining(drawing.logLines, "0.191 → 4.690"));
    EXPECT_EQ(drawing.logLines[2], "从当前高点   4.85   开始下跌:");
}

// The window takes the C library's locale from the user's. A picked bar's price must still reach
// the price routine with a decimal point, and its lines and labels print with one.
TEST(ChartDrawings, PickedPricesIgnoreADecimalCommaLocale) {
#ifdef _WIN32
    const char* const german = "de-DE";
#else
    setenv("LOCPATH", TARNVIK_TEST_LOCALES, 1);
    const char* const german = "de_DE.UTF-8";
#endif
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, german)) GTEST_SKIP() << "no German locale to test with";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string high = PriceText(11.2);
    const std::string low = PriceText(9.8);
    const Drawing drawing = DrawPriceCommand(PriceCommand::kHighDown, {high, low, 3});
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(high, "11.2");
    EXPECT_EQ(low, "9.8");
    ASSERT_EQ(drawing.outcome, PriceOutcome::Kind::kOutput) << drawing.message;
    EXPECT_EQ(drawing.levels[0].label, "0.191  10.933");
    EXPECT_TRUE(LogHasLineContaining(drawing.logLines, "0.191 → 10.933"));
}

}  // namespace
}  // namespace tarnvik
