/*
 * Lays out the price labels of drawings' level lines in the price pane and builds the hover text
 * for levels near the cursor. LayOutLevelLabels gathers one candidate and one placement wish per
 * visible level in the same order, so the i-th result of LayOutLabels belongs to the i-th
 * candidate. Shortening crowded labels happens before placement and leaves the wishes unchanged.
 * LevelTooltip works apart from the layout and walks all figures again in pixel terms.
 */
#include "chart/level_labels.h"

#include <cmath>

#include "chart/label_layout.h"

namespace tarnvik {
namespace {

// "0.382  190.25" -> "190.25".
std::string PriceOnly(const std::string& label) {
    // rfind takes the last double space, so a label with several parts keeps only what follows the
    // final gap; a label without one comes back whole.
    const std::size_t gap = label.rfind("  ");
    return gap == std::string::npos ? label : label.substr(gap + 2);
}

bool LineVisible(const DrawingFigure& figure, const ChartView& view) {
    // Only the left end is checked. A drawing whose levels start at or left of the view's right
    // edge counts as visible, however far left that is.
    return figure.levelsFrom <= view.rightEdge();
}

}  // namespace

std::vector<PlacedLabel> LayOutLevelLabels(std::span<const DrawingFigure> figures,
                                           const ChartView& view, double labelHeight,
                                           std::optional<std::size_t> selected) {
    const Rect& pane = view.layout().price;
    std::vector<PlacedLabel> candidates;
    std::vector<LabelWish> wishes;
    for (std::size_t d = 0; d < figures.size(); ++d) {
        if (!LineVisible(figures[d], view)) continue;
        for (std::size_t k = 0; k < figures[d].levels.size(); ++k) {
            const LevelLine& level = figures[d].levels[k];
            // Rounding down and adding 0.5 puts the line on a pixel centre so a one-pixel line
            // stays sharp; e.g. 120.7 becomes 120.5.
            const double y = std::floor(view.YOfPrice(level.price)) + 0.5;
            // Written as a negated test so that a NaN y, which fails both comparisons, is dropped
            // too.
            if (!(y >= pane.top && y <= pane.bottom())) continue;
            // top stays 0 until the layout has placed the label.
            candidates.push_back({d, k, y, 0, level.label, false});
            // The selected drawing adds 2 and a remark adds 1, so a selected level outweighs any
            // remark. `selected == d` is false when nothing is selected.
            const int priority = (selected == d ? 2 : 0) + (level.tooltip.empty() ? 0 : 1);
            // The wished top puts the label's bottom one pixel above its line.
            wishes.push_back({y - labelHeight - 1, priority});
        }
    }
    // Crowding counts every candidate at full height, before any is hidden; e.g. 20 levels at 14
    // px need 280 px, which is crowded in a pane under 560 px tall.
    const bool crowded = static_cast<double>(candidates.size()) * labelHeight > pane.height / 2;
    if (crowded)
        for (PlacedLabel& label : candidates)
            if (selected != label.drawing) {
                label.text = PriceOnly(label.text);
                label.abbreviated = true;
            }
    // tops is indexed like wishes and candidates; an empty entry is a label that found no place
    // within kMaxLabelShift label heights.
    const auto tops =
        LayOutLabels(wishes, labelHeight, pane.top, pane.bottom(), kMaxLabelShift * labelHeight);
    std::vector<PlacedLabel> shown;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!tops[i]) continue;
        candidates[i].top = *tops[i];
        // Moving out is fine because candidates is not read again.
        shown.push_back(std::move(candidates[i]));
    }
    return shown;
}

// Matches in pixels: a level counts when its line lies within tolerance of y and x is no more than
// tolerance left of where the drawing's levels start. Lines follow figure order, then level order.
std::string LevelTooltip(std::span<const DrawingFigure> figures, const ChartView& view, double x,
                         double y, double tolerance) {
    std::string text;
    for (const DrawingFigure& figure : figures) {
        if (x < view.XOfSlot(figure.levelsFrom) - tolerance) continue;
        for (const LevelLine& level : figure.levels) {
            if (std::abs(view.YOfPrice(level.price) - y) > tolerance) continue;
            if (!text.empty()) text += '\n';
            text += figure.legend + "  " + level.label;
            if (!level.tooltip.empty()) text += "  " + level.tooltip;
        }
    }
    return text;
}

}  // namespace tarnvik
