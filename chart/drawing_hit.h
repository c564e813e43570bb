#pragma once

#include <optional>
#include <span>

#include "chart/chart_view.h"
#include "chart/drawing_figure.h"

namespace tarnvik {

// What a click found: a drawing, and the anchor when it was on one of its handles.
struct DrawingHit {
    std::size_t drawing = 0;
    std::optional<std::size_t> anchor;
    friend bool operator==(const DrawingHit&, const DrawingHit&) = default;
};

// The drawing under (x, y) within `tolerance` pixels: anchor handles first (a handle can then be
// dragged even where lines cross it), then level lines (from their anchor bar to the right
// edge) and window lines. The nearest wins; of equally near ones the last drawn, which lies on top.
std::optional<DrawingHit> HitDrawing(std::span<const DrawingFigure> figures, const ChartView& view,
                                     double x, double y, double tolerance);

inline constexpr double kHitTolerance = 5;  // pixels

}  // namespace tarnvik
