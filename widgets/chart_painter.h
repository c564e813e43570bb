#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "chart/averages.h"
#include "chart/chart_drawings.h"
#include "chart/chart_view.h"
#include "chart/drawing_figure.h"
#include "chart/ex_rights_marks.h"
#include "turns/window_score.h"
#include "turns/zigzag.h"

class QFont;
class QImage;
class QPainter;

namespace tarnvik {

// A bar the user picked for a tool, marked with a short text ("高", "低", "焦点").
struct BarMark {
    int bar = 0;
    std::string label;
    bool above = true;  // the mark stands above the bar's high, else below its low
};

// 区间统计: the shaded bars and the figures listed in the box.
struct RangeBox {
    int firstBar = 0;
    int lastBar = 0;
    std::vector<std::string> lines;
};

// What is drawn over the bars.
struct ChartMarks {
    std::vector<LevelLine> levels;
    std::vector<WindowLine> windows;
    std::vector<BarMark> picks;
    std::optional<QPointF> crosshair;
    // The drawings, each in its colour with a line of the legend; the selected one is drawn
    // bolder with its anchors' handles.
    std::vector<DrawingFigure> drawings;
    std::optional<std::size_t> selectedDrawing;
    std::vector<AverageLine> averages;  // on the price pane, or on the volume pane
    std::vector<ExRightsMark> exRights;
    std::optional<RangeBox> range;
    std::string title;  // top left: the security's code, the period, the adjustment
    // A command's score shown on the chart: the bars inside its windows as translucent bands
    // behind the bars, and the turning points the windows met, each framed.
    std::vector<BarSpan> windowBands;
    std::vector<int> hitBars;
    // 转折点: the zigzag's confirmed pivots, each a small triangle with its price, joined by
    // thin lines, and the leg still running to its extreme dashed.
    std::vector<TurningPoint> turns;
    std::optional<RunningExtreme> runningExtreme;
};

struct ChartStyle {
    bool redUp = true;  // the Chinese convention: a rising bar red, a falling one green
    bool solarTerms = false;
    QColor background = Qt::white;
    // What a chart without bars shows, centred: how to open a file.
    QString emptyText;
    // Draws every bar of the series and lets the clip drop the invisible ones: the way not to
    // do it, kept to measure against.
    bool naive = false;
};

// Paints the chart on any paint device (a widget, an image): the panes, axes, bars, volume with
// its scale in 万/亿, the averages, the drawings with their labels and legend, level and window
// lines, 除权 marks, the 区间统计 range, picks and the crosshair with its readout. The view gives
// every position; the painter only draws what is visible, and where bars are narrower than a pixel
// it draws one high-low line per pixel column.
void PaintChart(QPainter& painter, const ChartView& view, const ChartMarks& marks,
                const ChartStyle& style);

// The price axis's width for the view's series in that font: room for its widest label.
double PriceAxisWidthFor(const ChartView& view, const QFont& font);

// The chart at the view's size as an image (for export and the companion), its price axis as
// wide as PriceAxisWidthFor the painter's font.
QImage RenderChart(const ChartView& view, const ChartMarks& marks, const ChartStyle& style);

}  // namespace tarnvik
