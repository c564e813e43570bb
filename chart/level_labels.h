#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart_view.h"
#include "chart/drawing_figure.h"

namespace tarnvik {

// A level's label where it is shown, in the column of labels at the right of the price pane.
struct PlacedLabel {
    std::size_t drawing = 0;
    std::size_t level = 0;
    double lineY = 0;  // the level's line
    double top = 0;    // the label's box, labelHeight tall
    std::string text;
    bool abbreviated = false;
};

// The labels of every visible level of every drawing, none covering another. Each wants to sit
// just above its line; where lines crowd, labels stack (moved at most kMaxLabelShift label
// heights), and the rest are hidden, the selected drawing's labels first, then the levels with
// a remark. When the visible levels would fill more than half the pane's height, labels show
// only their price ("190.25" for "0.382  190.25"), except the selected drawing's.
std::vector<PlacedLabel> LayOutLevelLabels(std::span<const DrawingFigure> figures,
                                           const ChartView& view, double labelHeight,
                                           std::optional<std::size_t> selected);

inline constexpr double kMaxLabelShift = 3;

// The full list for the tooltip at y: every level within `tolerance` pixels, one line each,
// naming its drawing ("高点下跌 234.52 → 118.30  0.382  190.25  (remark)"); empty when none.
std::string LevelTooltip(std::span<const DrawingFigure> figures, const ChartView& view, double x,
                         double y, double tolerance);

}  // namespace tarnvik
