/*
 * Maps the chart's keys onto the view, the crosshair and the drawing book, and finds a bar by
 * date. Keys that move the crosshair keep its bar in view through KeepBarVisible, and editing keys
 * return the DrawingBook's own result. The ChartCursor's view pointer is dereferenced at once, so
 * it must be set before any key is pressed.
 */
#include "chart/chart_keys.h"

#include <algorithm>
#include <tuple>

namespace tarnvik {

void KeepBarVisible(ChartView& view, int bar) {
    const double visible = view.rightEdge() - view.leftEdge();
    // The margin is one slot, or a quarter of the visible width when fewer than four slots show.
    // Example: edges 10 and 50 with bar 50 give 50 + 1 > 50, so the view pans by one slot.
    const double margin = std::min(1.0, visible / 4);
    if (bar - margin < view.leftEdge())
        view.PanSlots(bar - margin - view.leftEdge());
    else if (bar + margin > view.rightEdge())
        view.PanSlots(bar + margin - view.rightEdge());
}

std::optional<int> BarOnOrAfter(std::span<const DailyBar> bars, const CivilDate& date) {
    // The same binary search as the anchor frame's: the bars must be sorted by date.
    const auto it = std::lower_bound(
        bars.begin(), bars.end(), date, [](const DailyBar& bar, const CivilDate& d) {
            return std::tie(bar.date.year, bar.date.month, bar.date.day) <
                   std::tie(d.year, d.month, d.day);
        });
    if (it == bars.end()) return std::nullopt;
    return static_cast<int>(it - bars.begin());
}

bool PressChartKey(ChartKey key, KeyModifiers modifiers, ChartCursor& cursor, DrawingBook& book) {
    ChartView& view = *cursor.view;
    const int n = view.barCount();
    switch (key) {
        case ChartKey::kLeft:
        case ChartKey::kRight: {
            const int step = key == ChartKey::kLeft ? -1 : 1;
            if (modifiers.ctrl) {
                // Ctrl pans even when there are no bars, by a fifth of the visible width, negative
                // to the left.
                view.PanSlots(step * (view.rightEdge() - view.leftEdge()) / 5);
                return true;
            }
            if (n == 0) return false;
            // With the crosshair off it starts at the later of the first and last visible bar,
            // without a step; with it on it moves one bar. The clamp stops it at 0 and n − 1.
            const int from = cursor.crosshair
                                 ? *cursor.crosshair + step
                                 : std::max(view.firstVisibleBar(), view.lastVisibleBar());
            cursor.crosshair = std::clamp(from, 0, n - 1);
            KeepBarVisible(view, *cursor.crosshair);
            return true;
        }
        case ChartKey::kUp:
        case ChartKey::kDown: {
            // Zooms about the crosshair's x, or the price pane's right edge when there is none,
            // passing kKeyZoomFactor for ↑ and its inverse for ↓.
            const double x =
                cursor.crosshair ? view.XOfSlot(*cursor.crosshair) : view.layout().price.right();
            view.ZoomAt(x, key == ChartKey::kUp ? kKeyZoomFactor : 1 / kKeyZoomFactor);
            if (cursor.crosshair) KeepBarVisible(view, *cursor.crosshair);
            return true;
        }
        case ChartKey::kHome:
        case ChartKey::kEnd:
            if (key == ChartKey::kHome)
                view.ShowFirst();
            else
                view.ShowLast();
            // The crosshair moves to the first or last bar only when it is already on.
            if (cursor.crosshair && n > 0) cursor.crosshair = key == ChartKey::kHome ? 0 : n - 1;
            return true;
        case ChartKey::kEscape:
            // The book is asked first; the crosshair is cleared only when the book had nothing to
            // cancel.
            if (book.Escape()) return true;
            if (!cursor.crosshair) return false;
            cursor.crosshair.reset();
            return true;
        case ChartKey::kDelete:
            return book.RemoveSelected();
        case ChartKey::kZ:
            // Without Ctrl, Z and Y are not handled, so the window may pass them on.
            if (!modifiers.ctrl) return false;
            return modifiers.shift ? book.Redo() : book.Undo();
        case ChartKey::kY:
            return modifiers.ctrl && book.Redo();
    }
    return false;
}

}  // namespace tarnvik
