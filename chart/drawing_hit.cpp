/*
 * Finds the drawing under a point in two passes. Handles are measured by straight-line pixel
 * distance. Only when no handle lies within tolerance are level lines (by vertical distance) and
 * window lines (by horizontal distance) considered. One best distance, starting at the tolerance,
 * lets each nearer candidate replace a farther one.
 */
#include "chart/drawing_hit.h"

#include <cmath>

namespace tarnvik {

std::optional<DrawingHit> HitDrawing(std::span<const DrawingFigure> figures, const ChartView& view,
                                     double x, double y, double tolerance) {
    const ChartLayout& l = view.layout();
    std::optional<DrawingHit> best;
    double bestDistance = tolerance;
    const auto consider = [&](double distance, std::size_t drawing,
                              std::optional<std::size_t> anchor) {
        // Using <= lets a later figure at an equal distance replace an earlier one, so the last
        // drawn wins a tie.
        if (distance <= bestDistance) {
            best = DrawingHit{drawing, anchor};
            bestDistance = distance;
        }
    };
    for (std::size_t d = 0; d < figures.size(); ++d)
        for (const FigureHandle& handle : figures[d].handles)
            consider(std::hypot(view.XOfSlot(handle.slot) - x, view.YOfPrice(handle.price) - y), d,
                     handle.anchor);
    if (best) return best;

    const bool inPrice = y >= l.price.top && y <= l.price.bottom();
    const bool inPanes = y >= l.price.top && y <= l.volume.bottom();
    for (std::size_t d = 0; d < figures.size(); ++d) {
        const DrawingFigure& figure = figures[d];
        // A level line can be hit from a tolerance's width left of its start bar, but never left
        // of the price pane's edge.
        const double from = std::max(l.price.left, view.XOfSlot(figure.levelsFrom) - tolerance);
        if (inPrice && x >= from && x <= l.price.right())
            for (const LevelLine& level : figure.levels)
                consider(std::abs(view.YOfPrice(level.price) - y), d, std::nullopt);
        // Window lines are vertical and span the price and volume panes, so they are tested over
        // both.
        if (inPanes)
            for (const WindowLine& window : figure.windows)
                consider(std::abs(view.XOfSlot(view.axis().SlotOf(window.day)) - x), d,
                         std::nullopt);
    }
    return best;
}

}  // namespace tarnvik
