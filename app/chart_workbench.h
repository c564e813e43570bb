#pragma once

#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "chart/anchor_frame.h"
#include "chart/drawing_book.h"
#include "chart/drawing_figure.h"
#include "chart/range_stats.h"
#include "series/ex_rights_event.h"
#include "series/shown_bars.h"
#include "turns/zigzag.h"

namespace tarnvik {

// The chart window's workbench for the open security: what is shown (period, adjustment and
// their bars), the drawings with their history, the view's extras (averages, turning points)
// and what the mouse and keys are in the middle of.
struct ChartWorkbench {
    // 查看
    Period period = Period::kDay;
    Adjustment adjustment = Adjustment::kNone;
    QString eventsFile;  // the security's events file; empty for none chosen
    std::vector<ExRightsEvent> events;
    ShownBars shown;
    AnchorFrame frame;  // refers to shown and the window's daily series
    std::vector<int> averages{5, 10, 20, 60};
    bool turns = false;
    double turnPercent = 8;
    ZigzagResult zigzag;  // of the shown bars at turnPercent, whether shown or not

    // 画线
    DrawingBook book;
    std::vector<DrawingFigure> figures;  // the book's drawings placed on the shown bars
    bool magnet = false;
    std::optional<QPoint> toolPress;  // where a drawing's first anchor was pressed (drag to draw)

    // The mouse and keys.
    std::optional<int> crosshairBar;
    std::optional<int> rangeStart;  // Space pressed once: 区间统计 from this bar
    std::optional<RangeStats> range;
    std::optional<QPoint> rightPress;  // a right button held: a click, or a drag for 区间统计
    bool rightDragged = false;

    // The state file.
    std::string stateKey;  // empty: nothing open
    bool stateReadOnly = false;
    bool stateDirty = false;
};

}  // namespace tarnvik
