#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "cli/cli.h"
#include "platform/gbk.h"

namespace tarnvik::cli {
namespace {

using test::DayFileBytes;

// Writes a fixture file into the test's temporary folder and returns its path.
// The name may be Chinese (UTF-8): written through a wide path where the system needs one.
std::string WriteFixture(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + "cli_quotes_" + name;
    std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary)
        << bytes;
    return path;
}

Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

const std::string kDayBytes = DayFileBytes({{20240103, 705, 720, 700, 719, 2.5e6f, 350000},
                                            {20240102, 704, 710, 698, 705, 1.5e6f, 213000},
                                            {20240104, 719, 725, 711, 715, 0, 4000000000u}});

TEST(CliQuotes, DayFileOneLinePerBarInDateOrder) {
    const std::string path = WriteFixture("sh600000.day", kDayBytes);
    Invocation r = RunWith({"quotes", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "2024-01-02\t7.04\t7.1\t6.98\t7.05\t213000\n"
              "2024-01-03\t7.05\t7.2\t7\t7.19\t350000\n"
              "2024-01-04\t7.19\t7.25\t7.11\t7.15\t4000000000\n");

    r = RunWith({"--crlf", "quotes", "--to", "2024-01-03", path, "--from", "2024-01-03T15:00"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "2024-01-03\t7.05\t7.2\t7\t7.19\t350000\r\n");

    r = RunWith({"quotes", path, "--from", "2030-01-01"});
    EXPECT_EQ(r.exitCode, 0) << "no bar in the range is a silent end";
    EXPECT_EQ(r.out, "");
}

TEST(CliQuotes, TextExportNumbersWithoutExponent) {
    const std::string path = WriteFixture(
        "export.txt", Utf8ToGbk("600000 浦发银行 日线\n日期\t开盘\t最高\t最低\t收盘\t成交量\n"
                                "2024/1/2\t0.00001\t1234567.89\t1e-6\t0.1\t12345678901\n"
                                "数据来源:通达信\n"));
    const Invocation r = RunWith({"quotes", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "2024-01-02\t0.00001\t1234567.89\t0.000001\t0.1\t12345678901\n");
}

TEST(CliQuotes, SkippedBarsCountedInOneLine) {
    const std::string path = WriteFixture("skips.csv",
                                          "Date,Open,High,Low,Close,Volume\n2024-01-02,1,1,1,1,1\n"
                                          "2024-01-03,1,0.5,1,1,1\n2024-02-30,1,1,1,1,1\n");
    const Invocation r = RunWith({"quotes", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "2024-01-02\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(r.err, "跳过 2 根无效的K线, 第一根 第 3 行: 最高价低于最低价\n");
}

// Windows opens a file named in Chinese only through a wide path.
TEST(CliQuotes, ReadsAFileWithAChineseName) {
    const std::string path = WriteFixture("浦发银行.day", kDayBytes);
    const Invocation r = RunWith({"quotes", path, "--from", "2024-01-04"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2024-01-04\t7.19\t7.25\t7.11\t7.15\t4000000000\n");
}

TEST(CliQuotes, UnreadableFileExitsOneNamingFileAndPlace) {
    const std::string truncated = WriteFixture("sz000001.day", kDayBytes.substr(0, 70));
    const std::string headless = WriteFixture("headless.csv", "2024-01-02,1,1,1,1,1\n");
    const std::string missing = ::testing::TempDir() + "cli_quotes_missing.day";
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {truncated, "第 3 条记录不完整(文件长 70 字节, 不是 32 的整数倍)"},
        {headless, "没有找到表头(需要 日期、开盘、最高、最低、收盘 列)"},
        {missing, "无法打开文件"},
        {::testing::TempDir(), "这是一个文件夹, 不是文件"},
    };
    for (const auto& c : cases) {
        const Invocation r = RunWith({"quotes", c.path});
        EXPECT_EQ(r.exitCode, 1) << c.path;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "无法读取 " + c.path + ": " + c.message + "\n");
    }
}

TEST(CliQuotes, BadUsageExitsTwoWithNothingOnStdout) {
    const std::string path = WriteFixture("usage.day", kDayBytes);
    const std::vector<std::vector<std::string>> cases = {
        {"quotes"},
        {"quotes", path, path},
        {"quotes", path, "--from"},
        {"quotes", path, "--from", "2024-13-01"},
        {"quotes", path, "--to", "yesterday"},
        {"quotes", path, "--from", "2024-01-03", "--to", "2024-01-02"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.size();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli quotes: ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_TRUE(RunWith({"quotes", "--help"}).out.starts_with("tarnvik-cli quotes FILE"));
    EXPECT_NE(RunWith({"--help"})
                  .out.find("\n  tarnvik-cli quotes FILE [--from DATE] [--to DATE] "
                            "[--period day|week|month] [--adjust "
                            "none|forward|back --events EVENTS]\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tarnvik::cli
