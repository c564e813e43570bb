#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "chart/chart_state_file.h"
#ifndef _WIN32
#include "../support/file_size_limit.h"
#endif

namespace tarnvik {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ChartStateFile : public ::testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() / ("tarnvik_chart_state_" + std::to_string(::getpid()));
    std::string folder = (dir / "data" / "charts").string();
    ChartState state;
    void SetUp() override {
        fs::remove_all(dir);
        state.period = Period::kWeek;
        state.adjustment = Adjustment::kForward;
        state.eventsFile = "/home/交易员/除权 数据/sh600000%.csv";
        state.drawings = {
            {DrawingTool::kGoldenSection, {{{2024, 1, 5}, 234.52}, {{2024, 3, 8}, 118.3}}, {}, 0},
            {DrawingTool::kTimeWindow, {{{2024, 1, 5}, 0.1 + 0.2}}, "fibonacci", 1},
            {DrawingTool::kWave, {{{2023, 12, 29}, 7}, {{2024, 2, 2}, 9.99}}, {}, 9},
            {DrawingTool::kResistance, {{{2024, 3, 8}, 118.3}}, {}, 3},
            {DrawingTool::kSupport, {{{2024, 3, 8}, 118.3}}, {}, 4},
        };
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(ChartStateFile, KeysByMarketAndCodeOrByPath) {
    EXPECT_EQ(SecurityKey("/vipdoc/sh/lday/sh600000.day"), "sh600000");
    EXPECT_EQ(SecurityKey("/tdx/SZ#159919.day"), "sz159919");
    EXPECT_EQ(SecurityKey("/exports/600000.csv"), "/exports/600000.csv");
    EXPECT_EQ(SecurityKey("/exports/sh6000001.day"), "/exports/sh6000001.day");
    EXPECT_EQ(fs::path(ChartStatePath("/d", "sh600000")).filename(), "sh600000.chart");
    const std::string a = ChartStatePath("/d", "/exports/a.csv");
    EXPECT_TRUE(fs::path(a).filename().string().starts_with("file-"));
    EXPECT_NE(a, ChartStatePath("/d", "/exports/b.csv"));
}

// Written and read back, everything is as it was, every price to the last bit; the file is
// small, says what it is and which version wrote it, and nothing is left beside it.
TEST_F(ChartStateFile, RoundTrip) {
    ASSERT_EQ(SaveChartState(folder, "sh600000", state), "");
    const std::string text = Slurp(ChartStatePath(folder, "sh600000"));
    EXPECT_TRUE(text.starts_with("tarnvik-chart 1\n")) << text;
    EXPECT_NE(text.find("drawing golden colour 0 at 2024-01-05 234.52 at 2024-03-08 118.3\n"),
              std::string::npos)
        << text;
    const ChartStateLoad load = LoadChartState(folder, "sh600000");
    EXPECT_TRUE(load.found);
    EXPECT_FALSE(load.readOnly);
    EXPECT_EQ(load.message, "");
    EXPECT_EQ(load.state, state);
    EXPECT_EQ(Files(), std::vector<fs::path>{"sh600000.chart"});

    // A text export is kept by its path, which is written inside.
    const std::string path = "/exports/平安 银行.csv";
    ASSERT_EQ(SaveChartState(folder, path, state), "");
    EXPECT_EQ(LoadChartState(folder, path).state, state);
    // A file of that name that belongs to another security is neither read nor written over.
    const fs::path other = ChartStatePath(folder, "sz000001");
    fs::copy_file(ChartStatePath(folder, "sh600000"), other);
    EXPECT_FALSE(LoadChartState(folder, "sz000001").found);
    EXPECT_NE(SaveChartState(folder, "sz000001", ChartState()), "");
    EXPECT_EQ(LoadChartState(folder, "sh600000").state, state);
    fs::remove(other);
    // Nothing saved yet: nothing found, no message.
    const ChartStateLoad none = LoadChartState(folder, "sz000001");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.message, "");
}

// A damaged file costs only its bad lines: what could be read is restored, the file is moved
// aside byte for byte with a message naming the line, and the next save writes afresh.
TEST_F(ChartStateFile, ADamagedFileIsSetAsideAndNeverBlocks) {
    ASSERT_EQ(SaveChartState(folder, "sh600000", state), "");
    const fs::path file = ChartStatePath(folder, "sh600000");
    std::string text = Slurp(file);
    text.insert(text.find("drawing window"), "drawing golden colour 0 at 2024-13-05 1\n");
    std::ofstream(file, std::ios::binary) << text;

    const ChartStateLoad load = LoadChartState(folder, "sh600000");
    EXPECT_FALSE(load.readOnly);
    EXPECT_NE(load.message.find("第 8 行已损坏"), std::string::npos) << load.message;
    EXPECT_EQ(load.state, state);  // all the good lines
    const auto files = Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].string().starts_with("sh600000.chart.damaged-")) << files[0];
    EXPECT_EQ(Slurp(fs::path(folder) / files[0]), text);
    EXPECT_NE(load.message.find(files[0].string()), std::string::npos);

    ASSERT_EQ(SaveChartState(folder, "sh600000", load.state), "");
    EXPECT_EQ(LoadChartState(folder, "sh600000").message, "");

    // Bytes that are no state file at all: set aside, nothing restored.
    std::ofstream(file, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    const ChartStateLoad garbage = LoadChartState(folder, "sh600000");
    EXPECT_NE(garbage.message.find("第 1 行已损坏"), std::string::npos) << garbage.message;
    EXPECT_EQ(garbage.state, ChartState());
    EXPECT_FALSE(fs::exists(file));
}

// A later version's file: read what this version understands, and never written over.
TEST_F(ChartStateFile, AFutureVersionIsReadButNeverOverwritten) {
    fs::create_directories(folder);
    const fs::path file = ChartStatePath(folder, "sh600000");
    const std::string future =
        "tarnvik-chart 2\n"
        "security sh600000\n"
        "period month\n"
        "theme dark\n"
        "drawing golden colour 2 at 2024-01-05 20 at 2024-02-05 10 style dotted\n"
        "drawing resistance colour 1 at 2024-01-05 20\n";
    std::ofstream(file, std::ios::binary) << future;
    const ChartStateLoad load = LoadChartState(folder, "sh600000");
    EXPECT_TRUE(load.readOnly);
    EXPECT_NE(load.message.find("较新版本"), std::string::npos);
    EXPECT_EQ(load.state.period, Period::kMonth);
    ASSERT_EQ(load.state.drawings.size(), 1u);  // the line it understands
    EXPECT_EQ(load.state.drawings[0].tool, DrawingTool::kResistance);

    const std::string refused = SaveChartState(folder, "sh600000", state);
    EXPECT_NE(refused.find("不会覆盖"), std::string::npos) << refused;
    EXPECT_EQ(Slurp(file), future);
    EXPECT_EQ(Files(), std::vector<fs::path>{"sh600000.chart"});
}

// A write that fails says so and leaves the old file as it was.
TEST_F(ChartStateFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_EQ(SaveChartState(folder, "sh600000", state), "");
    const std::string old = Slurp(ChartStatePath(folder, "sh600000"));
    // The temporary file cannot be made: a folder stands at its name.
    fs::create_directories(ChartStatePath(folder, "sh600000") + ".tmp");
    EXPECT_NE(SaveChartState(folder, "sh600000", ChartState()).find("无法保存画线文件"),
              std::string::npos);
    EXPECT_EQ(Slurp(ChartStatePath(folder, "sh600000")), old);
    fs::remove(ChartStatePath(folder, "sh600000") + ".tmp");
    // A folder that cannot be made.
    std::ofstream(dir / "plain") << "x";
    EXPECT_NE(SaveChartState((dir / "plain" / "sub").string(), "sh600000", state), "");
#ifndef _WIN32
    // A full disk: the new file's bytes do not fit (this stops the superuser too).
    {
        const test::FileSizeLimit full(16);
        EXPECT_NE(SaveChartState(folder, "sh600000", state).find("无法保存画线文件"),
                  std::string::npos);
    }
    EXPECT_EQ(Slurp(ChartStatePath(folder, "sh600000")), old);
    EXPECT_FALSE(fs::exists(ChartStatePath(folder, "sh600000") + ".tmp"));
#endif
    // A folder without write permission (the superuser writes anyway).
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = ::access(folder.c_str(), W_OK) == 0;
    ChartState changed = state;
    changed.drawings.pop_back();
    const std::string message = writable ? "" : SaveChartState(folder, "sh600000", changed);
    fs::permissions(folder, fs::perms::owner_all);
    if (writable) GTEST_SKIP() << "the superuser writes in a read-only folder";
    EXPECT_NE(message.find("无法保存画线文件"), std::string::npos) << message;
    EXPECT_EQ(Slurp(ChartStatePath(folder, "sh600000")), old);
}

}  // namespace
}  // namespace tarnvik
