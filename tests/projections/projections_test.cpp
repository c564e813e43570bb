/*
 * Tests the projection building blocks one at a time: the weekend shift of trading days, the
 * Fibonacci sequence, lunar date lines and dashed out-of-range dates, then whole printed logs of
 * the cycle, wave and focal commands. Helpers turn civil dates into day numbers and date-times,
 * and run a command by name through DateCommandLines. Most expectations are exact log strings, so
 * any change to spacing, padding or number formatting in the projections must be repeated here.
 * The worked dates all start from the Friday evening in kFocal, so weekend shifts show up in them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/date_value.h"
#include "projections/date_commands.h"
#include "projections/fibonacci.h"
#include "projections/focal_projection.h"
#include "projections/lunar_date_line.h"
#include "projections/trading_day.h"

namespace tarnvik {
namespace {

// Dereferences the optional unchecked, so only valid civil dates are passed; out-of-range days are
// built by arithmetic on a valid one, as in Day(1, 1, 1) - 1.
int Day(int y, int m, int d) {
    return *TryEncodeDate(y, m, d);
}
// Hour and minute default to midnight; seconds are always zero.
DateTime At(int y, int m, int d, int hour = 0, int minute = 0) {
    return {Day(y, m, d), *TryEncodeTime(hour, minute, 0)};
}
// 2013-05-17 18:44, a Friday: the focal value of the worked examples.
const DateTime kFocal = At(2013, 5, 17, 18, 44);

// Moves by whole days and keeps the time of day; a negative count goes back, as the backward wave
// run uses.
DateTime DaysOn(DateTime t, int days) {
    return {t.day + days, t.millisecond};
}

// The lines of one run of the command of that name.
std::vector<std::string> Lines(std::string_view name, DateTime first = {}, DateTime second = {}) {
    // value() throws on an unknown name, so a misspelt command fails the test instead of producing
    // an empty log.
    return DateCommandLines({FindDateCommand(name).value(), first, second});
}

// Yields lines.size() when the line is absent, which is why callers assert it is below the size
// before indexing around it.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(ShiftOffWeekend, SaturdayBackSundayForwardTimeKept) {
    EXPECT_EQ(TradingDayOf(Day(2013, 5, 18)).day, Day(2013, 5, 17));  // Saturday
    EXPECT_EQ(TradingDayOf(Day(2013, 5, 19)).day, Day(2013, 5, 20));  // Sunday
    EXPECT_EQ(TradingDayOf(Day(2013, 5, 17)).day, Day(2013, 5, 17));  // Friday
    EXPECT_EQ(TradingDayOf(Day(2013, 5, 20)).day, Day(2013, 5, 20));  // Monday
    // The moment carries the moved date-time, its serial and the printed date and weekday
    // together; all four must agree on Friday 06:00.
    const TradingMoment saturday = TradingMomentOf(SerialOf(At(2013, 5, 18, 6)));
    EXPECT_EQ(saturday.dateTime, At(2013, 5, 17, 6));
    EXPECT_EQ(saturday.serial, SerialOf(At(2013, 5, 17, 6)));
    EXPECT_EQ(saturday.printed.date, (CivilDate{2013, 5, 17}));
    EXPECT_EQ(saturday.printed.weekday, Weekday::kFriday);
    // Before 1899-12-30 alike: Sunday 1899-12-24 in the evening moves to the Monday evening.
    EXPECT_EQ(TradingMomentOf(SerialOf(At(1899, 12, 24, 18))).dateTime, At(1899, 12, 25, 18));
}

// Terms are numbered from 1 with F(1) = F(2) = 1; F(18) = 2584 is the day distance seen in the
// fibonacci log below.
TEST(Fibonacci, Values) {
    const int expected[] = {1, 1, 2, 3, 5, 8, 13, 21, 34, 55};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(Fibonacci(n), expected[n - 1]);
    EXPECT_EQ(Fibonacci(18), 2584);
    EXPECT_EQ(Fibonacci(20), 6765);
    EXPECT_EQ(Fibonacci(26), 121393);
    EXPECT_EQ(Fibonacci(30), 832040);
}

TEST(LunarDateLine, NamesAndLines) {
    EXPECT_EQ(LunarMonthName(1), "正月");
    EXPECT_EQ(LunarMonthName(11), "十一月");
    EXPECT_EQ(LunarMonthName(12), "腊月");
    // Month numbers outside 1..12 give an empty name, not a fault.
    EXPECT_EQ(LunarMonthName(0), "");
    EXPECT_EQ(LunarMonthName(13), "");
    EXPECT_EQ(LunarDateLine(PrintedDayOf(Day(1991, 1, 30))),
              "1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )");
    // 2023-03-22 opens the leap second month: printed as the plain month.
    EXPECT_EQ(LunarDateLine(PrintedDayOf(Day(2023, 3, 22))),
              "2023 年 03月 22日 (农历 2023年 二月 初一  星期三 )");
    // Past the lunar calendar's last year the lunar part is dashes, never garbage.
    EXPECT_EQ(LunarDateLine(PrintedDayOf(Day(2101, 3, 1))),
              "2101 年 03月 01日 (农历 ----  星期二 )");
}

// A date outside the years 1..9999 names no day: dashes for its digits and its weekday alike;
// the first and last days of the range keep theirs.
TEST(LunarDateLine, WeekdayOnlyForANamedDay) {
    // Each case pairs a day number with both line styles that print it: the lunar cycle line and a
    // focal line with term 2 at distance 1.
    const struct {
        int day;
        const char* lunarLine;
        const char* focalLine;
    } cases[] = {
        {Day(1, 1, 1) - 1, "---- 年 --月 --日 (农历 ----  星期- )",
         "F 2 距焦点 1.00 天的时间为 ----年--月--日  星期-"},
        {Day(1, 1, 1) - 400000, "---- 年 --月 --日 (农历 ----  星期- )",
         "F 2 距焦点 1.00 天的时间为 ----年--月--日  星期-"},
        {Day(9999, 12, 31) + 1, "---- 年 --月 --日 (农历 ----  星期- )",
         "F 2 距焦点 1.00 天的时间为 ----年--月--日  星期-"},
        {Day(9999, 12, 31) + 2584, "---- 年 --月 --日 (农历 ----  星期- )",
         "F 2 距焦点 1.00 天的时间为 ----年--月--日  星期-"},
        {Day(9999, 12, 31), "9999 年 12月 31日 (农历 ----  星期五 )",
         "F 2 距焦点 1.00 天的时间为 9999年12月31日  星期五"},
        {Day(2013, 5, 16), "2013 年 05月 16日 (农历 2013年 四月 初七  星期四 )",
         "F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四"},
    };
    for (const auto& c : cases) {
        const PrintedDay printed = PrintedDayOf(c.day);
        EXPECT_EQ(LunarDateLine(printed), c.lunarLine) << c.day;
        EXPECT_EQ(FocalLine(2, 1, printed.date, ProjectedWeekdayText(printed)), c.focalLine)
            << c.day;
    }
}

// The index run needs no dates; the log opens with a title and an empty line, prints each cycle's
// dates 14 days apart, and closes each cycle with a line of one space.
TEST(CycleWindows, IndexRun) {
    const auto lines = Lines("index");
    ASSERT_EQ(lines.size(), 758u);
    EXPECT_EQ(lines[0], "大盘推演……");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )");
    EXPECT_TRUE(lines[3].starts_with("1991 年 02月 13日"));
    EXPECT_TRUE(lines[5].starts_with("1991 年 03月 13日"));
    // The first cycle holds the four dated lines at 2..5, so the second starts at 7.
    EXPECT_EQ(lines[6], " ");
    // The second cycle's Sundays print as Mondays.
    const char* mondays[] = {"1991 年 04月 01日", "1991 年 04月 15日", "1991 年 04月 29日",
                             "1991 年 05月 13日"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(lines[7 + k].starts_with(mondays[k])) << lines[7 + k];
        EXPECT_TRUE(lines[7 + k].ends_with("星期一 )")) << lines[7 + k];
    }
    EXPECT_TRUE(lines[755].starts_with("2015 年 11月 02日")) << lines[755];
    EXPECT_EQ(lines[756], " ");
    EXPECT_EQ(lines[757], " ");
}

TEST(CycleWindows, StockRunFromAWeekendPick) {
    // A Saturday pick at noon still moves back to Friday, and a Sunday pick forward to Monday, so
    // the first dated line follows the pick's trading day.
    const auto fromSaturday = Lines("stock", At(2013, 5, 18, 12));
    ASSERT_EQ(fromSaturday.size(), 56u);
    EXPECT_EQ(fromSaturday[0], "个股推演……");
    EXPECT_TRUE(fromSaturday[1].starts_with("2013 年 05月 17日")) << fromSaturday[1];
    EXPECT_EQ(fromSaturday[55], " ");
    const auto fromSunday = Lines("stock", At(2013, 5, 19));
    EXPECT_TRUE(fromSunday[1].starts_with("2013 年 05月 20日")) << fromSunday[1];
}

TEST(WaveWindows, WorkedLinesHundredDays) {
    const auto lines = Lines("wave", kFocal, DaysOn(kFocal, 100));
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "波浪推演……");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "第 1 时间位为 2013年06月05日  距起点  19.10天 （0.191黄金位）");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[2 + 3 * 2], "第 4 时间位为 2013年07月05日  距起点  50.00天 （0.500黄金位）");
    EXPECT_EQ(lines[2 + 7 * 2], "第 8 时间位为 2013年08月26日  距起点  100.00天 （1.000黄金位）");
    EXPECT_TRUE(lines[2 + 17 * 2].ends_with("（3.140黄金位）"));
    EXPECT_TRUE(lines[2 + 23 * 2].ends_with("（6.000黄金位）"));
    EXPECT_EQ(lines[50], " ");
}

TEST(WaveWindows, BackwardAndEmptySpans) {
    // A negative span projects backwards: 0.500 of -100 days is 50 days before 2013-05-17, a
    // Thursday, and the distance keeps its sign.
    const auto backward = Lines("wave", kFocal, DaysOn(kFocal, -100));
    EXPECT_EQ(backward[2 + 3 * 2],
              "第 4 时间位为 2013年03月28日  距起点  -50.00天 （0.500黄金位）");
    // A zero span puts all 24 positions on the focal day at 0.00 days.
    const auto same = Lines("wave", kFocal, kFocal);
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_TRUE(same[2 + 2 * i].find("2013年05月17日  距起点  0.00天") != std::string::npos)
            << same[2 + 2 * i];
}

// The focal commands differ only by their settings; one table states what each run shows.
struct FocalCase {
    DateCommand command;
    // The total number of lines in the run's log.
    std::size_t lines;
    std::vector<std::string> head;  // the lines up to the first dated line
    std::string laterHeadingBlock;  // "向后推算" and, when present, its empty line
};

// For each focal command the log must start with its head, then the earliest term F{lastTerm};
// after the "向后推算" heading and an optional empty line comes "F 2 ", and the log ends with an empty
// line.
TEST(FocalCommands, HeadingsEmptyLinesAndCounts) {
    const std::string focus = "以2013年05月17日为焦点推算";
    const FocalCase cases[] = {
        {DateCommandNamed("fibonacci"),
         76,
         {"", "斐波那契推演", "", focus, "", "向前推算："},
         "向后推算\n"},
        {DateCommandNamed("lucas"),
         107,
         {"", "鲁卡斯时间推演：", "", "算法：焦点加上 Sqrt(L(n) * 15.21875", "", focus, "",
          "向前推算", ""},
         "向后推算\n"},
        {DateCommandNamed("spiral"),
         86,
         {"螺旋时间推演：", "", "公式：焦点加上Sqrt(f(l)) * 29.5306", "", focus, "", "向前推算",
          ""},
         "向后推算\n"},
        {DateCommandNamed("carolan"),
         45,
         {"", "嘉路兰螺旋", "", "算法： 焦点+f(l) * 29.5306;", "", focus, "", "向前推算："},
         "向后推算"},
        {DateCommandNamed("solar-month"),
         129,
         {"", "节月系时间推演：", "", "注意：此算法以24节气为焦点！", "",
          "公式：以24节气为焦点！加上 Sqrt(Sqrt(f(l))) * 30.4375", "", focus, "", "向前推算", ""},
         "向后推算\n"},
    };
    for (const FocalCase& c : cases) {
        const auto lines = DateCommandLines({c.command, kFocal});
        SCOPED_TRACE(c.head[c.head.size() > 1 ? 1 : 0]);
        EXPECT_EQ(lines.size(), c.lines);
        ASSERT_GT(lines.size(), c.head.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(),
                                           lines.begin() + static_cast<long>(c.head.size())),
                  c.head);
        EXPECT_TRUE(
            lines[c.head.size()].starts_with("F" + std::to_string(c.command->focal.lastTerm)));
        const std::size_t later = IndexOf(lines, "向后推算");
        ASSERT_LT(later, lines.size());
        const bool emptyAfter = lines[later + 1].empty();
        // The trailing newline in laterHeadingBlock only marks that an empty line follows the
        // heading; carolan is the case without one.
        EXPECT_EQ(emptyAfter, c.laterHeadingBlock.ends_with("\n"));
        EXPECT_TRUE(lines[later + (emptyAfter ? 2 : 1)].starts_with("F 2 ")) << lines[later + 1];
        EXPECT_EQ(lines.back(), "");
    }
}

TEST(FocalCommands, WorkedLinesFromAFridayEvening) {
    const auto fib = Lines("fibonacci", kFocal);
    const std::size_t later = IndexOf(fib, "向后推算");
    // F2 before the focal day is one day back, Thursday 05-16.
    EXPECT_EQ(fib[later - 2], "F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四");
    // Saturday moves back to the focal day itself: distance zero prints ".00".
    EXPECT_EQ(fib[later + 2], "F 2 距焦点 .00 天的时间为 2013年05月17日  星期五");
    // F18 is 2,584 days back, printed with a thousands separator and two decimals.
    EXPECT_EQ(fib[6], "F18 距焦点 2,584.00 天的时间为 2006年04月20日  星期四");

    const auto spiral = Lines("spiral", kFocal);
    const std::size_t spiralLater = IndexOf(spiral, "向后推算");
    EXPECT_EQ(spiral[spiralLater - 2], "F 2 距焦点 29.53 天的时间为 2013年04月18日  星期四");
    EXPECT_EQ(spiral[spiralLater - 4], "F 3 距焦点 42.76 天的时间为 2013年04月05日  星期五");
    EXPECT_EQ(spiral[spiralLater + 2], "F 2 距焦点 30.53 天的时间为 2013年06月17日  星期一");
    // 29.5306 × √6765 (F(20)) ≈ 2,428.88 days.
    EXPECT_EQ(spiral[8], "F20 距焦点 2,428.88 天的时间为 2006年09月22日  星期五");

    const auto carolan = Lines("carolan", kFocal);
    // Carolan scales F(10) = 55 linearly: 55 × 29.5306 ≈ 1,624.18 days.
    EXPECT_EQ(carolan[8], "F10 距焦点 1,624.18 天的时间为 2008年12月05日  星期五");
    EXPECT_EQ(carolan.back(), "");

    const auto solar = Lines("solar-month", kFocal);
    const std::size_t solarLater = IndexOf(solar, "向后推算");
    EXPECT_EQ(solar[solarLater - 2], "F 2 距焦点 30.44 天的时间为 2013年04月17日  星期三");
    EXPECT_EQ(solar[solarLater - 4], "F 3 距焦点 36.20 天的时间为 2013年04月11日  星期四");
    EXPECT_EQ(solar[solarLater + 2], "F 2 距焦点 30.44 天的时间为 2013年06月17日  星期一");
    EXPECT_EQ(solar[solarLater + 4], "F 3 距焦点 35.20 天的时间为 2013年06月21日  星期五");

    const auto lucas = Lines("lucas", kFocal);
    // Only the integer part of the long Lucas distance is checked.
    EXPECT_TRUE(lucas[9].starts_with("F25 距焦点 6,233.")) << lucas[9];
}

}  // namespace
}  // namespace tarnvik
