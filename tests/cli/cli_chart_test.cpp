/*
 * Runs the chart subcommand end to end on files in a per-process temporary folder and checks the
 * PNG it writes with QImage, without a display. The fixture writes a three-bar CSV and names the
 * output file; TearDown deletes the folder. The tests cover the requested image size and a table
 * of invalid arguments and unreadable files, split by exit code 2 or 1. They also compare the
 * --log text with the price and project subcommands' own output, render a weekly adjusted chart
 * from a binary day file, and check that failed writes leave any earlier file untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/file_size_limit.h"
#include "cli/cli.h"

namespace tarnvik::cli {
namespace {

namespace fs = std::filesystem;

class CliChart : public ::testing::Test {
  protected:
    // The process id keeps apart the folders of test runs in parallel processes; every test in
    // this fixture gets its folder through SetUp.
    fs::path dir = fs::temp_directory_path() / ("tarnvik_cli_chart_" + std::to_string(::getpid()));
    std::string csv, png;
    void SetUp() override {
        fs::create_directories(dir);
        csv = (dir / "bars.csv").string();
        png = (dir / "out.png").string();
        // The temporary stream is closed at the end of this statement, so the bars are on disk
        // before any test calls Run.
        std::ofstream(csv) << "Date,Open,High,Low,Close,Volume\n"
                              "2024-03-11,10.00,10.80,9.90,10.60,1000\n"
                              "2024-03-12,10.60,10.70,9.80,9.90,1500\n"
                              "2024-03-13,9.90,11.20,9.85,11.00,2000\n";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CliChart, RendersAPngOfTheAskedSizeWithoutADisplay) {
    // --levels takes a high and then a low, and --windows takes a sequence name and then a start
    // date.
    const Invocation r =
        cli::Run(std::vector<std::string>{"chart", csv, "-o", png, "--size", "640x400", "--levels",
                                          "11.2", "9.8", "--windows", "fibonacci", "2024-03-12"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A successful chart run writes nothing to stdout unless --log is given.
    EXPECT_EQ(r.out, "");
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.height(), 400);
}

TEST_F(CliChart, BadUsageAndUnreadableFiles) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errorPiece;
    };
    // Exit code 2 marks invalid usage, and 1 a failure while running, such as a missing file, an
    // unwritable path or a message from the price page; errorPiece is a substring that the single
    // error line must contain.
    const Case cases[] = {
        {{"chart", csv}, 2, "-o"},
        {{"chart", "-o", png}, 2, "FILE"},
        {{"chart", csv, "-o", png, "--size", "big"}, 2, "--size"},
        {{"chart", csv, "-o", png, "--levels", "12"}, 2, "--levels"},
        {{"chart", csv, "-o", png, "--windows", "wave", "2024-01-01"}, 2, "wave"},
        {{"chart", csv, "-o", png, "--windows", "lucas", "2024-13-01"}, 2, "2024-13-01"},
        {{"chart", (dir / "none.csv").string(), "-o", png}, 1, "none.csv"},
        {{"chart", csv, "-o", png, "--levels", "9", "12"}, 1, "高点必须大于低点！"},
        {{"chart", csv, "-o", (dir / "no" / "such" / "dir.png").string()}, 1, "dir.png"},
        // Levels the price page would pass over in silence draw nothing: bad usage, as are
        // texts that are no prices. The page's own messages stop the command as they stop it.
        {{"chart", csv, "-o", png, "--levels", "20", "-1"}, 2, "LOW above 0"},
        {{"chart", csv, "-o", png, "--levels", "20", "20"}, 2, "HIGH above LOW"},
        {{"chart", csv, "-o", png, "--levels", "0", "0"}, 2, "HIGH above LOW"},
        {{"chart", csv, "-o", png, "--levels", "NaN", "1"}, 2, "HIGH must be a price, not 'NaN'"},
        {{"chart", csv, "-o", png, "--levels", "12", "1e1"}, 2, "LOW must be a price"},
        {{"chart", csv, "-o", png, "--levels", "", "1"}, 1, "高点不能为空！"},
        {{"chart", csv, "-o", png, "--levels", "-1", "-0.5"}, 1, "高点必须大于低点！"},
        // The calendar skipped ten days in 1582.
        {{"chart", csv, "-o", png, "--windows", "fibonacci", "1582-10-05"}, 2, "1582-10-05"},
        {{"chart", csv, "-o", png, "--unit", "0.1"}, 2, "--unit"},
        {{"chart", csv, "-o", png, "--levels", "12", "10", "--levels-command", "sideways"},
         2,
         "--levels-command must be down, up, resistance or support"},
        {{"chart", csv, "-o", png, "--levels-command", "up"}, 2, "needs --levels"},
        {{"chart", csv, "-o", png, "--levels", "12", "10", "--levels", "11", "10",
          "--levels-command", "up", "--levels-command", "down", "--levels-command", "up"},
         2,
         "once for each --levels"},
        {{"chart", csv, "-o", png, "--ma", "5,,10"}, 2, "--ma"},
        {{"chart", csv, "-o", png, "--ma", "5,5"}, 2, "--ma"},
        {{"chart", csv, "-o", png, "--ma", "0"}, 2, "--ma"},
        {{"chart", csv, "-o", png, "--period", "year"}, 2, "--period"},
        {{"chart", csv, "-o", png, "--adjust", "forward"}, 2, "--events"},
        {{"chart", csv, "-o", png, "--from", "2024-03-13", "--to", "2024-03-12"}, 2, "--from"},
        {{"chart", csv, "-o", png, "--from", "2024-04-01"}, 1, "没有K线"},
        {{"chart", csv, "-o", png, "--adjust", "back", "--events", (dir / "none.csv").string()},
         1,
         "none.csv"},
    };
    for (const Case& c : cases) {
        const Invocation r = cli::Run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.errorPiece), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
        // No case may create the output file, so each failure must be caught before the picture is
        // written; all cases share the fixture's png path.
        EXPECT_FALSE(fs::exists(png)) << testing::PrintToString(c.arguments);
    }
}

// --log prints the drawings' lines as the window appends them, levels before windows, each
// the price or date command's own lines; nothing when the picture cannot be written.
TEST_F(CliChart, LogPrintsTheDrawingsLines) {
    // Two --levels with two --levels-command pair up in order: the first range is down and the
    // second up.
    const Invocation r = cli::Run(
        std::vector<std::string>{"chart", csv, "-o", png, "--levels", "11.2", "9.8", "--levels",
                                 "11", "10", "--levels-command", "down", "--levels-command", "up",
                                 "--windows", "lucas", "2024-03-12", "--log"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Built from the stand-alone subcommands, so the chart's log must match their output byte for
    // byte.
    const std::string expected =
        cli::Run(std::vector<std::string>{"price", "down", "--high", "11.2", "--low", "9.8"}).out +
        cli::Run(std::vector<std::string>{"price", "up", "--high", "11", "--low", "10"}).out +
        cli::Run(std::vector<std::string>{"project", "lucas", "2024-03-12"}).out;
    // Guards against both sides being empty, which would make the equality below hold trivially.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(r.out, expected);
    const Invocation noLog =
        cli::Run(std::vector<std::string>{"chart", csv, "-o", png, "--levels", "11.2", "9.8"});
    EXPECT_EQ(noLog.out, "");
    // /dev/full accepts the open but fails every write, so this run exits 1 and the log it would
    // have printed is withheld.
    const Invocation failed = cli::Run(std::vector<std::string>{
        "chart", csv, "-o", "/dev/full", "--levels", "11.2", "9.8", "--log"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, "");
}

// A weekly 前复权 chart of a day file with a bonus: the adjusted bars drawn, the title names the
// code, the legend each drawing in its colour; --from/--to pick the bars shown.
TEST_F(CliChart, PeriodAdjustmentAveragesAndLegend) {
    const std::string day = (dir / "sh600000.day").string();
    {
        std::ofstream file(day, std::ios::binary);
        // Dates are built as yyyymmdd integers. The two checks below roll day 29 over to the first
        // of the next month and month 13 over to January of the next year, for example 20240128
        // and then 20240201. Every month is therefore cut to 28 days, and weekends are included.
        int date = 20240102;
        for (int i = 0; i < 120; ++i, ++date) {
            if (date % 100 > 28) date = (date / 100 + 1) * 100 + 1;
            if (date / 100 % 100 > 12) date = (date / 10000 + 1) * 10000 + 101;
            const std::int32_t base = i < 60 ? 2000 + i * 10 : 1300 + i * 5;  // halved by the bonus
            // Eight 32-bit words per record, the date first and four prices around base after it,
            // written in the host's byte order.
            const std::uint32_t record[8] = {static_cast<std::uint32_t>(date),
                                             static_cast<std::uint32_t>(base),
                                             static_cast<std::uint32_t>(base + 30),
                                             static_cast<std::uint32_t>(base - 30),
                                             static_cast<std::uint32_t>(base + 10),
                                             0,
                                             static_cast<std::uint32_t>(100000 + i * 1000),
                                             0};
            file.write(reinterpret_cast<const char*>(record), sizeof record);
        }
    }
    const std::string events = (dir / "events.csv").string();
    // --adjust forward requires --events, as the bad-usage table checks; this file gives it one
    // event row.
    std::ofstream(events) << "日期,派息,送股,配股,配股价\n2024-03-28,0,10,,\n";
    const std::vector<std::string> base = {"chart",    day,        "-o",   png,         "--size",
                                           "900x500",  "--period", "week", "--adjust",  "forward",
                                           "--events", events,     "--ma", "5,10,20,60"};
    std::vector<std::string> arguments = base;
    for (const char* extra :
         {"--levels", "15", "10", "--levels", "12", "10.5", "--windows", "fibonacci", "2024-02-01"})
        arguments.push_back(extra);
    const Invocation r = cli::Run(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(900, 500));
    // The drawings' colours are there: the first two of the palette.
    bool blue = false, orange = false;
    // Only exact colour matches count, so antialiased edges are ignored; one pure pixel of each
    // colour anywhere in the image is enough.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue |= c == QColor(30, 90, 210);
            orange |= c == QColor(230, 110, 0);
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(orange);

    std::vector<std::string> ranged = base;
    // --from and --to inside the bars' dates must still succeed on the weekly adjusted chart.
    for (const char* extra : {"--from", "2024-02-01", "--to", "2024-03-29"})
        ranged.push_back(extra);
    EXPECT_EQ(cli::Run(ranged).exitCode, 0);
}

// A picture that cannot be written whole is a failure with one line, and whatever stood at the
// name before stays as it was, with no temporary file left beside it.
TEST_F(CliChart, AFailedWriteIsAFailureAndKeepsTheOldFile) {
    const Invocation full = cli::Run(std::vector<std::string>{"chart", csv, "-o", "/dev/full"});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "/dev/full: 无法写入文件\n");
    // After the failure, /dev/full must still be a character device, so the failed write did not
    // replace the name with a regular file.
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device itself was replaced";

    std::ofstream(png) << "the old picture";
    {
        // The limit lives only inside this block, so the run after it can write the picture.
        const test::FileSizeLimit diskFull(256);
        const Invocation r = cli::Run(std::vector<std::string>{"chart", csv, "-o", png});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, png + ": 无法写入文件\n");
    }
    std::ifstream old(png);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture");
    // Two entries, bars.csv and out.png, so no temporary file from the failed write remains in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    // With room again, the new picture replaces the old file.
    EXPECT_EQ(cli::Run(std::vector<std::string>{"chart", csv, "-o", png}).exitCode, 0);
    // With no --size, the picture is 1280 pixels wide.
    EXPECT_EQ(QImage(QString::fromStdString(png)).width(), 1280);
}

TEST_F(CliChart, AReadOnlyFolderKeepsItsFile) {
    const fs::path folder = dir / "read-only";
    fs::create_directories(folder);
    const std::string old = (folder / "chart.png").string();
    std::ofstream(old) << "the old picture";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The chart runs only when the folder really is read-only. Permissions are restored before any
    // skip or assertion so that TearDown can delete the folder.
    const bool writable = ::access(folder.c_str(), W_OK) == 0;
    Invocation r;
    if (!writable) r = cli::Run(std::vector<std::string>{"chart", csv, "-o", old});
    fs::permissions(folder, fs::perms::owner_all);
    if (writable) GTEST_SKIP() << "the superuser writes in a read-only folder";
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    std::ifstream kept(old);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the old picture");
}

}  // namespace
}  // namespace tarnvik::cli
