/*
 * Holds one table row per tool, with the tool's file key and anchor count. Lookups by tool index
 * the table by the enum's value, so the rows must stay in enum order. Lookup by key scans the
 * rows, and palette indices wrap modulo the palette size.
 */
#include "chart/drawing_tools.h"

namespace tarnvik {
namespace {

struct ToolRow {
    DrawingTool tool;
    std::string_view key;
    std::size_t anchors;
};

constexpr ToolRow kTools[] = {
    {DrawingTool::kGoldenSection, "golden", 2},
    {DrawingTool::kTimeWindow, "window", 1},
    {DrawingTool::kWave, "wave", 2},
    {DrawingTool::kResistance, "resistance", 1},
    {DrawingTool::kSupport, "support", 1},
};

const ToolRow& RowOf(DrawingTool tool) {
    return kTools[static_cast<std::size_t>(tool)];
}

}  // namespace

std::size_t AnchorCount(DrawingTool tool) {
    return RowOf(tool).anchors;
}

std::string_view DrawingToolKey(DrawingTool tool) {
    return RowOf(tool).key;
}

std::optional<DrawingTool> DrawingToolFromKey(std::string_view key) {
    for (const ToolRow& row : kTools)
        if (row.key == key) return row.tool;
    // A key that matches no row gives nullopt.
    return std::nullopt;
}

Rgb DrawingColour(int colour) {
    const int n = static_cast<int>(kDrawingPalette.size());
    // Any int maps into the palette: with 8 colours, 9 gives 1 and -1 gives 7.
    return kDrawingPalette[static_cast<std::size_t>(((colour % n) + n) % n)];
}

}  // namespace tarnvik
