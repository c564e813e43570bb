#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QImage>

#include <algorithm>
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
    fs::path dir = fs::temp_directory_path() / ("tarnvik_cli_chart_" + std::to_string(::getpid()));
    std::string csv, png;
    void SetUp() override {
        fs::create_directories(dir);
        csv = (dir / "bars.csv").string();
        png = (dir / "out.png").string();
        std::ofstream(csv) << "Date,Open,High,Low,Close,Volume\n"
                              "2024-03-11,10.00,10.80,9.90,10.60,1000\n"
                              "2024-03-12,10.60,10.70,9.80,9.90,1500\n"
                              "2024-03-13,9.90,11.20,9.85,11.00,2000\n";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CliChart, RendersAPngOfTheAskedSizeWithoutADisplay) {
    const Invocation r =
        cli::Run(std::vector<std::string>{"chart", csv, "-o", png, "--size", "640x400", "--levels",
                                          "11.2", "9.8", "--windows", "fibonacci", "2024-03-12"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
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
    };
    for (const Case& c : cases) {
        const Invocation r = cli::Run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.errorPiece), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(png)) << testing::PrintToString(c.arguments);
    }
}

// A picture that cannot be written whole is a failure with one line, and whatever stood at the
// name before stays as it was, with no temporary file left beside it.
TEST_F(CliChart, AFailedWriteIsAFailureAndKeepsTheOldFile) {
    const Invocation full = cli::Run(std::vector<std::string>{"chart", csv, "-o", "/dev/full"});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "/dev/full: 无法写入文件\n");
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device itself was replaced";

    std::ofstream(png) << "the old picture";
    {
        const test::FileSizeLimit diskFull(256);
        const Invocation r = cli::Run(std::vector<std::string>{"chart", csv, "-o", png});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, png + ": 无法写入文件\n");
    }
    std::ifstream old(png);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

    // With room again, the new picture replaces the old file.
    EXPECT_EQ(cli::Run(std::vector<std::string>{"chart", csv, "-o", png}).exitCode, 0);
    EXPECT_EQ(QImage(QString::fromStdString(png)).width(), 1280);
}

TEST_F(CliChart, AReadOnlyFolderKeepsItsFile) {
    const fs::path folder = dir / "read-only";
    fs::create_directories(folder);
    const std::string old = (folder / "chart.png").string();
    std::ofstream(old) << "the old picture";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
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
