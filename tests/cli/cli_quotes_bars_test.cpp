// The companion's quotes with --period, --adjust and --events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "../support/scratch_dir.h"
#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

using test::DayFileBytes;

// Writes the bytes under a name prefixed for this file in the scratch folder and returns the path.
// The path is built from a UTF-8 string.
std::string WriteFixture(const std::string& name, const std::string& bytes) {
    const std::string path = tarnvik::test::ScratchDir() + "cli_quotes_bars_" + name;
    std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary)
        << bytes;
    return path;
}

// Takes the vector by value so tests can pass a braced list of strings.
Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

// 10 for 10 on Wednesday 2024-06-05 (P 20.20, f 0.5), then a bar the next week and one in July.
class CliQuotesBars : public ::testing::Test {
  protected:
    // The fixture members are written anew for each test. Prices are in hundredths, so 2000 prints
    // as 20; the close of 06-04, 2020, is the P of 20.20 above.
    const std::string day =
        WriteFixture("sh600000.day", DayFileBytes({{20240603, 2000, 2050, 1980, 2000, 0, 1000},
                                                   {20240604, 2010, 2040, 1990, 2020, 0, 2000},
                                                   {20240605, 1010, 1030, 1000, 1020, 0, 3000},
                                                   {20240611, 1020, 1050, 1010, 1040, 0, 4000},
                                                   {20240703, 1040, 1060, 1030, 1050, 0, 5000}}));
    // The event row fills only the third column, 10, on 06-05; the other columns stay empty.
    const std::string events =
        WriteFixture("events.csv", "日期,派息,送股,配股,配股价\n2024-06-05,,10,,\n");
};

TEST_F(CliQuotesBars, AdjustmentsAndPeriods) {
    // By the expected text: forward adjustment halves the bars before 06-05 (20.5 becomes 10.25),
    // back adjustment doubles those from 06-05 on (10.3 becomes 20.6). A week or month is dated by
    // its last bar, opens with its first, closes with its last and sums volumes: June as a month
    // has 1000+2000+3000+4000 = 10000. Unadjusted, the week of 06-05 has high 20.5 and low 10.
    const struct {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{"--adjust", "forward", "--events", events},
         "2024-06-03\t10\t10.25\t9.9\t10\t1000\n"
         "2024-06-04\t10.05\t10.2\t9.95\t10.1\t2000\n"
         "2024-06-05\t10.1\t10.3\t10\t10.2\t3000\n"
         "2024-06-11\t10.2\t10.5\t10.1\t10.4\t4000\n"
         "2024-07-03\t10.4\t10.6\t10.3\t10.5\t5000\n"},
        {{"--period", "week", "--adjust", "back", "--events", events},
         "2024-06-05\t20\t20.6\t19.8\t20.4\t6000\n"
         "2024-06-11\t20.4\t21\t20.2\t20.8\t4000\n"
         "2024-07-03\t20.8\t21.2\t20.6\t21\t5000\n"},
        {{"--adjust", "forward", "--period", "month", "--events", events},
         "2024-06-11\t10\t10.5\t9.9\t10.4\t10000\n"
         "2024-07-03\t10.4\t10.6\t10.3\t10.5\t5000\n"},
        {{"--period", "week", "--events", events},  // read, marks only: prices as they are
         "2024-06-05\t20\t20.5\t10\t10.2\t6000\n"
         "2024-06-11\t10.2\t10.5\t10.1\t10.4\t4000\n"
         "2024-07-03\t10.4\t10.6\t10.3\t10.5\t5000\n"},
        {{"--period", "day", "--adjust", "none"},
         "2024-06-03\t20\t20.5\t19.8\t20\t1000\n"
         "2024-06-04\t20.1\t20.4\t19.9\t20.2\t2000\n"
         "2024-06-05\t10.1\t10.3\t10\t10.2\t3000\n"
         "2024-06-11\t10.2\t10.5\t10.1\t10.4\t4000\n"
         "2024-07-03\t10.4\t10.6\t10.3\t10.5\t5000\n"},
        // --from and --to pick from the adjusted, grouped bars: the week dated 06-05 begins on
        // 06-03, and the bars before the ex-rights day are adjusted though it is not shown.
        {{"--period", "week", "--from", "2024-06-04", "--to", "2024-06-10"},
         "2024-06-05\t20\t20.5\t10\t10.2\t6000\n"},
        {{"--to", "2024-06-04", "--adjust", "forward", "--events", events},
         "2024-06-03\t10\t10.25\t9.9\t10\t1000\n"
         "2024-06-04\t10.05\t10.2\t9.95\t10.1\t2000\n"},
    };
    // Each case runs quotes on the same day file with its options after the path.
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"quotes", day};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The failure message prints the first two options, so every case carries at least two.
        EXPECT_EQ(r.out, c.out) << c.options.front() << " " << c.options[1];
    }
}

TEST_F(CliQuotesBars, BadEventsFileExitsOneNamingFileAndLine) {
    // The third line's date does not parse; it fails even with --adjust none, so the events file
    // is checked whenever --events is given.
    const std::string badRow =
        WriteFixture("bad_row.csv", "日期,派息,送股,配股,配股价\n2024-06-05,,10,,\nabc,1,,,\n");
    // A cash figure of 300 against the prior close 20.2 leaves no positive reference price; it is
    // tried with back adjustment.
    const std::string tooMuchCash =
        WriteFixture("cash.csv", "日期,派息,送股,配股,配股价\n2024-06-05,300,,,\n");
    const std::string missing = tarnvik::test::ScratchDir() + "cli_quotes_bars_missing.csv";
    const struct {
        std::string path;
        std::string adjust;
        std::string message;
    } cases[] = {
        {badRow, "forward", "第 3 行: 日期“abc”无法识别"},
        {badRow, "none", "第 3 行: 日期“abc”无法识别"},
        {tooMuchCash, "back", "第 2 行: 2024-06-05 的除权参考价不是正数(前收盘 20.2)"},
        {missing, "forward", "无法打开文件"},
    };
    for (const auto& c : cases) {
        const Invocation r = RunWith({"quotes", day, "--adjust", c.adjust, "--events", c.path});
        // File errors exit 1, not the 2 of bad usage, and name the events file before the message.
        EXPECT_EQ(r.exitCode, 1) << c.path;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "除权数据 " + c.path + ": " + c.message + "\n");
    }
}

TEST_F(CliQuotesBars, BadOptionsAreBadUsageBeforeAnyFileIsRead) {
    const std::string missing = tarnvik::test::ScratchDir() + "cli_quotes_bars_missing.day";
    // All are usage errors with exit 2, including a missing day file with --adjust forward and no
    // --events: the options are judged before the file is opened. Values are case sensitive, and
    // --period may be given only once.
    const std::vector<std::vector<std::string>> cases = {
        {"quotes", day, "--period", "year"},
        {"quotes", day, "--period"},
        {"quotes", day, "--adjust", "Forward", "--events", events},
        {"quotes", day, "--adjust", "forward"},
        {"quotes", day, "--adjust", "back"},
        {"quotes", day, "--adjust", "none", "--events"},
        {"quotes", missing, "--adjust", "forward"},
        {"quotes", day, "--period", "week", "--period", "week"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.back();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli quotes: ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Any adjustment other than none needs an events file; this pins the wording.
    EXPECT_EQ(RunWith({"quotes", day, "--adjust", "back"}).err,
              "tarnvik-cli quotes: --adjust back needs --events EVENTS\n");
}

}  // namespace
}  // namespace tarnvik::cli
