#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/anchor_frame.h"
#include "chart/rgb.h"

namespace tarnvik {

// The 画线 tools, each one of the program's commands drawn from bars picked on the chart.
enum class DrawingTool {
    kGoldenSection,  // 黄金分割: two bars' prices, 高点下跌 or 低点上涨 by their direction
    kTimeWindow,     // 时间窗口: a focal bar and a date command
    kWave,           // 波浪: two bars, 波浪推演 between their dates
    kResistance,     // 阻力线 from one bar's price
    kSupport,        // 支撑线 from one bar's price
};

// How many anchors a tool takes.
std::size_t AnchorCount(DrawingTool tool);
// The tool's name in the file of drawings ("golden", "window", "wave", "resistance",
// "support") and back.
std::string_view DrawingToolKey(DrawingTool tool);
std::optional<DrawingTool> DrawingToolFromKey(std::string_view key);

// The drawings' colours, distinct from each other, from the candles' red and green and from the
// averages, and readable on white; new drawings take them in turn.
inline constexpr std::array<Rgb, 8> kDrawingPalette = {{
    {30, 90, 210},    // blue
    {230, 110, 0},    // orange
    {140, 60, 190},   // violet
    {0, 150, 160},    // teal
    {190, 30, 110},   // crimson
    {110, 90, 40},    // brown
    {70, 130, 255},   // light blue
    {120, 120, 120},  // grey
}};
Rgb DrawingColour(int colour);

// One drawing: its tool, its anchors in the order they were placed, the date command of a
// 时间窗口 (its companion name, "fibonacci"), and its colour (an index into the palette).
struct ChartDrawing {
    DrawingTool tool = DrawingTool::kGoldenSection;
    std::vector<Anchor> anchors;
    std::string dateCommand;
    int colour = 0;
    friend bool operator==(const ChartDrawing&, const ChartDrawing&) = default;
};

}  // namespace tarnvik
