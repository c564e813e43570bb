/*
 * Drives the companion's day and month commands in-process through cli::Run and checks the
 * Invocation it returns: the exit code, standard output and standard error. The day command prints
 * one tab-separated key and value per line in a fixed order. The month command prints an
 * eight-line grid, checked here by exact strings, line prefixes and a display-width count. Lines
 * splits the output so tests can index its rows. Bad usage must exit 2 with empty output and a
 * one-line message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

// Returns the pieces that end at each newline and drops any text after the last one, so "a\nb"
// gives {"a"} and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Empty fields still print their key and tab, as SolarTermText does here, and the time part of the
// argument is accepted.
TEST(CliDay, PrintsTheRecordInFieldOrder) {
    const Invocation r = cli::Run(std::vector<std::string>{"day", "1900-06-01T12:30"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "SolarTermText\t\nFestivalText\t儿童节\nLunarMonthText\t五月\nYearCycleText\t庚子\n"
              "LunarFestivalText\t端午节\nLunarDayText\t初五\nAnimalText\t鼠\n"
              "StarSignText\t双子\nReignEraText\t[清]德宗 爱新觉罗载湉 光绪26年\n");
}

// The year name changes on the day of 立春 and the animal is the one of its earthly branch.
TEST(CliDay, YearNameAndAnimalAroundTheStartOfSpring) {
    const struct {
        const char* date;
        const char* yearName;
        const char* animal;
    } cases[] = {
        {"2024-02-03", "癸卯", "兔"}, {"2024-02-04", "甲辰", "龙"}, {"2024-02-10", "甲辰", "龙"},
        {"2023-01-22", "壬寅", "虎"}, {"2023-02-04", "癸卯", "兔"},
    };
    for (const auto& c : cases) {
        const Invocation r = cli::Run(std::vector<std::string>{"day", c.date});
        // Each search string is framed by newlines, so it matches a whole line and cannot hit the
        // same text inside another field.
        EXPECT_NE(r.out.find("\nYearCycleText\t" + std::string(c.yearName) + "\n"),
                  std::string::npos)
            << c.date << "\n"
            << r.out;
        EXPECT_NE(r.out.find("\nAnimalText\t" + std::string(c.animal) + "\n"), std::string::npos)
            << c.date << "\n"
            << r.out;
    }
    // The month is filled for its first day: 2023-02-01 lies before 立春, in the tiger year.
    const std::vector<std::string> lines =
        Lines(cli::Run(std::vector<std::string>{"month", "2023-02"}).out);
    // The month grid always has eight lines here: the title, the weekday header, five week rows
    // and the footer. For example, February 2023 starts on a Wednesday and fills five rows: 1–4,
    // 5–11, 12–18, 19–25 and 26–28.
    ASSERT_EQ(lines.size(), 8u);
    // The footer ends with the year name and the animal taken from the month's first day.
    EXPECT_TRUE(lines[7].ends_with("壬寅      虎年")) << lines[7];
}

TEST(CliDay, ADayWithoutLunarDateLeavesEveryTextEmpty) {
    // The engine gives this date no lunar date, yet the command still exits 0, and every line ends
    // in its tab with no value after it.
    const Invocation r = cli::Run(std::vector<std::string>{"day", "2101-01-01"});
    EXPECT_EQ(r.exitCode, 0);
    for (const std::string& line : Lines(r.out))
        EXPECT_EQ(line.back(), '\t') << line;
}

TEST(CliMonth, GridOfMarch2015) {
    const Invocation r = cli::Run(std::vector<std::string>{"month", "2015-03"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 8u);
    // The title gives the month, its first day and that day's lunar date. The header begins with
    // the week column W and then 日. So row 2 starts with week 9 and Sunday the 1st.
    EXPECT_EQ(lines[0], "2015年3月  2015-03-01 农历正月十一");
    EXPECT_EQ(lines[1].rfind("W   日", 0), 0u);
    EXPECT_EQ(lines[2].rfind("9   1 十一    2 十二", 0), 0u);
    // The last week row, week 13, holds only the 29th to the 31st.
    EXPECT_EQ(lines[6], "13 29 初十   30 十一   31 十二");
    // The footer is padded to fixed columns and holds the star sign, the year name and the animal.
    EXPECT_EQ(lines[7], "14                                         双鱼      乙未      羊年");
}

// Before the reform the month is the Julian one under the engine's weekdays: 1 May 1500 was a
// Friday; October 1582 goes from Thursday the 4th to Friday the 15th.
TEST(CliMonth, MonthsBeforeAndAtTheReform) {
    std::vector<std::string> lines =
        Lines(cli::Run(std::vector<std::string>{"month", "1500-05"}).out);
    ASSERT_EQ(lines.size(), 8u);
    // 1 May 1500 is a Friday, so week 18 is blank up to the Friday cell.
    EXPECT_EQ(lines[2], "18" + std::string(52, ' ') + "1 劳动节  2 初五");
    lines = Lines(cli::Run(std::vector<std::string>{"month", "1582-10"}).out);
    ASSERT_EQ(lines.size(), 8u);
    // The row jumps from the 4th to the 15th while the lunar days run on from 十八 to 十九, so the
    // dropped days carry no lunar dates.
    EXPECT_EQ(lines[2], "40            1 国庆节  2 十六    3 十七    4 十八   15 十九   16 二十");
    // The closing row holds the 31st alone, and its week column is blank.
    EXPECT_EQ(lines[5], "   31 万圣节");
}

TEST(CliMonth, LinesFitEightyColumns) {
    const Invocation r = cli::Run(std::vector<std::string>{"month", "2015-08"});
    for (const std::string& line : Lines(r.out)) {
        std::size_t width = 0;
        // Each ASCII byte counts one column and each UTF-8 lead byte (0xC0 and up) counts two.
        // Continuation bytes (0x80–0xBF) count nothing, so each CJK character counts two columns.
        for (const char c : line)
            width += static_cast<unsigned char>(c) < 0x80
                         ? 1
                         : (static_cast<unsigned char>(c) >= 0xC0 ? 2 : 0);
        EXPECT_LE(width, 80u) << line;
    }
}

TEST(CliDayMonth, BadUsageExitsTwo) {
    // The cases cover a missing or extra argument, month 13 or 00, a month without zero padding, a
    // full date given to month, and the years 2101 and 0000.
    const std::vector<std::vector<std::string>> cases = {
        {"day"},
        {"day", "2013-13-01"},
        {"day", "2013-02-09", "x"},
        {"month"},
        {"month", "2013-2"},
        {"month", "2013-00"},
        {"month", "2101-01"},
        {"month", "0000-01"},
        {"month", "2013-02-01"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = cli::Run(arguments);
        EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(r.out, "");
        // A first newline at the last position means the message is one line that ends in a
        // newline.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

}  // namespace
}  // namespace tarnvik::cli
