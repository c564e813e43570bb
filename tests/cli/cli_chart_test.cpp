#include <gtest/gtest.h>

#include <unistd.h>
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    };
    for (const Case& c : cases) {
        const Invocation r = cli::Run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.errorPiece), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace tarnvik::cli
