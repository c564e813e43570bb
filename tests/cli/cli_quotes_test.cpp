/*
 * Exercises the quotes command against fixture files it writes: binary day files built by
 * DayFileBytes, a GBK text export and CSV files. Each test runs cli::Run in process and compares
 * stdout, one tab-separated line of date, open, high, low, close and volume per bar, with stderr
 * holding the summary of skipped bars or a single error line. The price unit follows the file name
 * unless --unit overrides it, and bars print in date order whatever their order in the file.
 * Unreadable files exit 1 with a message naming the path; bad usage exits 2 with one line prefixed
 * by the command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../quotes/quotes_fixtures.h"
#include "../support/scratch_dir.h"
#include "cli/cli.h"
#include "platform/gbk.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tarnvik::cli {
namespace {

using test::DayFileBytes;

// Writes a fixture file into a folder of the test's temporary folder and returns its path. The
// name is kept as it is (the price unit follows it); it may be Chinese (UTF-8): written through a
// wide path where the system needs one.
std::string WriteFixture(const std::string& name, const std::string& bytes) {
    // A folder of its own, created on demand, so repeated runs overwrite the same files.
    const std::string folder = tarnvik::test::ScratchDir() + "cli_quotes/";
    std::filesystem::create_directories(folder);
    const std::string path = folder + name;
    std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary)
        << bytes;
    return path;
}

// Takes the vector by value so tests can pass braced lists.
Invocation RunWith(std::vector<std::string> arguments) {
    return Run(arguments);
}

// Records stored as 01-03, 01-02, 01-04 with prices in hundredths; the last volume, 4,000,000,000,
// must print whole.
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

    // Options may precede or follow the file; a --from with a time of day still keeps the bar of
    // that date, and --crlf ends lines with CR LF.
    r = RunWith({"--crlf", "quotes", "--to", "2024-01-03", path, "--from", "2024-01-03T15:00"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "2024-01-03\t7.05\t7.2\t7\t7.19\t350000\r\n");

    r = RunWith({"quotes", path, "--from", "2030-01-01"});
    EXPECT_EQ(r.exitCode, 0) << "no bar in the range is a silent end";
    EXPECT_EQ(r.out, "");
}

TEST(CliQuotes, TextExportNumbersWithoutExponent) {
    // Encoded to GBK: a title line, a header line, one bar with values a default float format
    // would write with an exponent, and a trailing line that is no bar. The slash date 2024/1/2
    // prints as 2024-01-02.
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

TEST(CliQuotes, PriceUnitFromTheNameOrTheOption) {
    // The 510300 file is read in thousandths by its name, so 4850 prints 4.85; --unit 0.01 makes
    // it 48.5, and --unit 0.001, given before the file, reads 704 of sh600000 as 0.704.
    const std::string fund =
        WriteFixture("sh510300.day", DayFileBytes({{20240102, 4850, 4870, 4830, 4860, 0, 100}}));
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"quotes", fund}, "2024-01-02\t4.85\t4.87\t4.83\t4.86\t100\n"},
        {{"quotes", fund, "--unit", "0.01"}, "2024-01-02\t48.5\t48.7\t48.3\t48.6\t100\n"},
        {{"quotes", "--unit", "0.001", WriteFixture("sh600000.day", kDayBytes), "--to",
          "2024-01-02"},
         "2024-01-02\t0.704\t0.71\t0.698\t0.705\t213000\n"},
    };
    for (const auto& c : cases) {
        const Invocation r = RunWith(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// Volumes the terminal counted in lots (the word after the volume reads 0xC36400XX) exceed
// 2^32; they print as whole numbers.
TEST(CliQuotes, VolumesInLotsPrintWhole) {
    // Both expected volumes exceed 2^32 = 4,294,967,296: 5000000055 and 429496729755.
    const std::string path = WriteFixture(
        "sh601398.day", DayFileBytes({{20240102, 504, 510, 498, 505, 0, 50000000, 0xC3640037},
                                      {20240103, 505, 520, 500, 519, 0, 0xFFFFFFFF, 0xC36400FF}}));
    const Invocation r = RunWith({"quotes", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "2024-01-02\t5.04\t5.1\t4.98\t5.05\t5000000055\n"
              "2024-01-03\t5.05\t5.2\t5\t5.19\t429496729755\n");
}

// A terminal still writing the file: the complete records, the partial one counted.
TEST(CliQuotes, DayFileBeingWrittenGivesItsCompleteRecords) {
    // 70 bytes hold two 32-byte records and 6 bytes of the third; the two complete ones, 01-03 and
    // 01-02, print in date order.
    const Invocation r = RunWith({"quotes", WriteFixture("sz000001.day", kDayBytes.substr(0, 70))});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              "2024-01-02\t7.04\t7.1\t6.98\t7.05\t213000\n"
              "2024-01-03\t7.05\t7.2\t7\t7.19\t350000\n");
    EXPECT_EQ(r.err,
              "跳过 1 根无效的K线, 第一根 第 3 条记录: 不完整(文件末尾只有 6 字节, 一条记录是 32 "
              "字节)\n");
}

TEST(CliQuotes, UnreadableFileExitsOneNamingFileAndPlace) {
    const std::string headless = WriteFixture("headless.csv", "2024-01-02,1,1,1,1,1\n");
    const std::string missing = tarnvik::test::ScratchDir() + "cli_quotes_missing.day";
    // Twelve bytes of UTF-16LE text; the explicit length keeps the embedded zero bytes in the
    // string.
    const std::string utf16 = WriteFixture("utf16.csv", std::string("D\0a\0t\0e\0,\0O\0", 12));
    struct Case {
        std::string path;
        std::string message;
    };
    // The scratch folder itself serves as a folder named where a file is expected.
    std::vector<Case> cases = {
        {headless, "没有找到表头(需要 日期、开盘、最高、最低、收盘 列)"},
        {missing, "文件不存在"},
        {tarnvik::test::ScratchDir(), "这是一个文件夹, 不是文件"},
        {utf16, "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK"},
    };
#ifndef _WIN32
    // A pipe would block a reader until something writes to it: refused before it is opened.
    const std::string fifo = tarnvik::test::ScratchDir() + "cli_quotes_fifo.csv";
    // Removed first so a fifo left by an earlier run does not make mkfifo fail.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({fifo, "这是一个管道, 不是普通文件"});
#endif
    // Each failure exits 1 with nothing on stdout and the path in a fixed message.
    for (const auto& c : cases) {
        const Invocation r = RunWith({"quotes", c.path});
        EXPECT_EQ(r.exitCode, 1) << c.path;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "无法读取 " + c.path + ": " + c.message + "\n");
    }
}

TEST(CliQuotes, BadUsageExitsTwoWithNothingOnStdout) {
    const std::string path = WriteFixture("usage.day", kDayBytes);
    // No file, two files, --from with no value, invalid dates, --from after --to, and a unit other
    // than 0.01 or 0.001.
    const std::vector<std::vector<std::string>> cases = {
        {"quotes"},
        {"quotes", path, path},
        {"quotes", path, "--from"},
        {"quotes", path, "--from", "2024-13-01"},
        {"quotes", path, "--to", "yesterday"},
        {"quotes", path, "--from", "2024-01-03", "--to", "2024-01-02"},
        {"quotes", path, "--unit", "0.1"},
        {"quotes", path, "--unit"},
    };
    for (const auto& arguments : cases) {
        const Invocation r = RunWith(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.size();
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tarnvik-cli quotes: ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The command's help begins with its synopsis, and the general help shows the full quotes form
    // on a line of its own.
    EXPECT_TRUE(RunWith({"quotes", "--help"}).out.starts_with("tarnvik-cli quotes FILE"));
    EXPECT_NE(RunWith({"--help"})
                  .out.find("\n  tarnvik-cli quotes FILE [--from DATE] [--to DATE] "
                            "[--period day|week|month] [--adjust "
                            "none|forward|back --events EVENTS] [--unit 0.01|0.001]\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tarnvik::cli
