#pragma once

#include <optional>
#include <span>

#include "chart/chart_view.h"
#include "chart/drawing_book.h"
#include "platform/date_value.h"
#include "quotes/daily_bar.h"

namespace tarnvik {

// The keys the chart answers, as a trader's terminal has them.
enum class ChartKey { kLeft, kRight, kUp, kDown, kHome, kEnd, kEscape, kDelete, kZ, kY };

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
};

// The chart's state that keys move: the view and the crosshair's bar.
struct ChartCursor {
    ChartView* view = nullptr;
    std::optional<int> crosshair;  // a bar, or none when the crosshair is off
};

// What a key does; false when it does nothing here (the window may then pass it on):
//   ←/→         the crosshair one bar (from the last visible bar when it was off); the view
//               scrolls to keep it visible
//   Ctrl+←/→    pan by a fifth of the visible bars
//   ↑/↓         zoom in/out around the crosshair (the right edge without one)
//   Home/End    the first/last bars
//   Esc         a drawing in progress, a drag, the selection, then the crosshair
//   Delete      the selected drawing
//   Ctrl+Z      undo; Ctrl+Y or Ctrl+Shift+Z redo
bool PressChartKey(ChartKey key, KeyModifiers modifiers, ChartCursor& cursor, DrawingBook& book);

// Zooming by one key press.
inline constexpr double kKeyZoomFactor = 1.25;

// Scrolls the view as little as needed to show the bar, a bar's width from the edges.
void KeepBarVisible(ChartView& view, int bar);

// Ctrl+G: the first bar on or after the date (nullopt past the last bar).
std::optional<int> BarOnOrAfter(std::span<const DailyBar> bars, const CivilDate& date);

}  // namespace tarnvik
