#include "widgets/chart_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "chart/label_layout.h"
#include "chart/level_labels.h"
#include "chart/readout.h"
#include "chart/ticks.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr QColor kRed(224, 36, 36);
constexpr QColor kGreen(0, 150, 70);
constexpr QColor kGrid(232, 232, 232);
constexpr QColor kAxisText(70, 70, 70);
constexpr QColor kLevel(30, 90, 210);
constexpr QColor kWindow(150, 60, 180);
constexpr QColor kFocal(40, 40, 40);
constexpr QColor kCrosshair(120, 120, 120);
constexpr QColor kSolarTerm(200, 140, 0);
constexpr QColor kExRights(200, 90, 0);
constexpr QColor kWindowBand(150, 60, 180, 40);  // kWindow, translucent
constexpr QColor kHitFrame(255, 120, 0);
constexpr double kDateTickGap = 70;
constexpr double kAxisTextPadding = 6;  // left of a price-axis label, and as much right of it
constexpr double kLabelIndent = 18;     // level labels stand right of their leaders
constexpr double kMaxLabelShift = 3;    // in label heights: a label moved further is hidden

struct Colours {
    QColor up, down;
};

// Bars and volume columns, grouped by colour so each group is one call.
struct BarBatch {
    QVector<QLineF> upLines, downLines;
    QVector<QRectF> upRects, downRects;
};

void Flush(QPainter& p, const BarBatch& batch, const Colours& c) {
    p.setPen(QPen(c.up, 1));
    p.drawLines(batch.upLines);
    p.setPen(QPen(c.down, 1));
    p.drawLines(batch.downLines);
    p.setPen(Qt::NoPen);
    p.setBrush(c.up);
    p.drawRects(batch.upRects);
    p.setBrush(c.down);
    p.drawRects(batch.downRects);
    p.setBrush(Qt::NoBrush);
}

// Bars at least a pixel wide: a wick and, from three pixels, a body.
void CandlesPerBar(const ChartView& v, int first, int last, BarBatch& candles, BarBatch& volume) {
    const auto& bars = v.bars();
    const double w = v.slotWidth();
    const double body = w >= 3 ? std::max(1.0, std::floor(w * 0.7)) : 0;
    const double volumeBottom = v.layout().volume.bottom();
    for (int i = first; i <= last; ++i) {
        const DailyBar& b = bars[static_cast<std::size_t>(i)];
        const bool up = b.close >= b.open;
        const double x = std::floor(v.XOfSlot(i)) + 0.5;
        (up ? candles.upLines : candles.downLines)
            .append(QLineF(x, v.YOfPrice(b.high), x, v.YOfPrice(b.low)));
        if (body > 0) {
            const double top = v.YOfPrice(std::max(b.open, b.close));
            const double bottom = v.YOfPrice(std::min(b.open, b.close));
            (up ? candles.upRects : candles.downRects)
                .append(QRectF(x - body / 2, top, body, std::max(1.0, bottom - top)));
        }
        if (v.showVolume()) {
            const double top = v.YOfVolume(b.volume);
            if (body > 0)
                (up ? volume.upRects : volume.downRects)
                    .append(QRectF(x - body / 2, top, body, volumeBottom - top));
            else
                (up ? volume.upLines : volume.downLines).append(QLineF(x, top, x, volumeBottom));
        }
    }
}

// Bars narrower than a pixel: one line per pixel column from the lowest low to the highest high
// of the bars in it, coloured by the column's first open and last close.
void CandlesPerColumn(const ChartView& v, int first, int last, BarBatch& candles,
                      BarBatch& volume) {
    const auto& bars = v.bars();
    const double volumeBottom = v.layout().volume.bottom();
    int i = first;
    while (i <= last) {
        const double column = std::floor(v.XOfSlot(i));
        double low = bars[static_cast<std::size_t>(i)].low;
        double high = bars[static_cast<std::size_t>(i)].high;
        double vol = bars[static_cast<std::size_t>(i)].volume;
        const double open = bars[static_cast<std::size_t>(i)].open;
        int j = i + 1;
        while (j <= last && std::floor(v.XOfSlot(j)) == column) {
            const DailyBar& b = bars[static_cast<std::size_t>(j)];
            low = std::min(low, b.low);
            high = std::max(high, b.high);
            vol = std::max(vol, b.volume);
            ++j;
        }
        const bool up = bars[static_cast<std::size_t>(j - 1)].close >= open;
        const double x = column + 0.5;
        (up ? candles.upLines : candles.downLines)
            .append(QLineF(x, v.YOfPrice(high), x, v.YOfPrice(low)));
        if (v.showVolume())
            (up ? volume.upLines : volume.downLines)
                .append(QLineF(x, v.YOfVolume(vol), x, volumeBottom));
        i = j;
    }
}

// Every bar, each on its own, visible or not.
void CandlesNaive(QPainter& p, const ChartView& v, const Colours& c) {
    const double w = std::max(1.0, std::floor(v.slotWidth() * 0.7));
    for (int i = 0; i < v.barCount(); ++i) {
        const DailyBar& b = v.bars()[static_cast<std::size_t>(i)];
        const QColor& colour = b.close >= b.open ? c.up : c.down;
        const double x = v.XOfSlot(i);
        p.setPen(colour);
        p.drawLine(QLineF(x, v.YOfPrice(b.high), x, v.YOfPrice(b.low)));
        const double top = v.YOfPrice(std::max(b.open, b.close));
        p.fillRect(
            QRectF(x - w / 2, top, w, std::max(1.0, v.YOfPrice(std::min(b.open, b.close)) - top)),
            colour);
        if (v.showVolume()) {
            const double vt = v.YOfVolume(b.volume);
            p.fillRect(QRectF(x - w / 2, vt, w, v.layout().volume.bottom() - vt), colour);
        }
    }
}

// Decimals of the price axis's labels: as many as the tick step needs, at most three.
int TickDecimals(double step) {
    return step >= 1 ? 0 : step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3;
}

void PaintGridAndAxes(QPainter& p, const ChartView& v, const ChartStyle& style) {
    const ChartLayout& l = v.layout();
    const QFontMetricsF metrics(p.font());
    p.setPen(kGrid);
    const auto priceTicks = v.PriceTicks();
    const double step = priceTicks.size() > 1 ? priceTicks[1] - priceTicks[0] : 1;
    for (double tick : priceTicks) {
        const double y = std::floor(v.YOfPrice(tick)) + 0.5;
        p.setPen(kGrid);
        p.drawLine(QLineF(l.price.left, y, l.price.right(), y));
        p.setPen(kAxisText);
        p.drawText(QPointF(l.priceAxis.left + kAxisTextPadding, y + metrics.ascent() / 2 - 1),
                   FromUtf8(FormatFixed(tick, TickDecimals(step))));
    }
    const auto dateTicks =
        DateTicks(v.axis(), v.firstVisibleSlot(), v.lastVisibleSlot(), v.slotWidth(), kDateTickGap);
    for (const DateTick& tick : dateTicks) {
        const double x = std::floor(v.XOfSlot(static_cast<double>(tick.slot))) + 0.5;
        p.setPen(tick.major ? kGrid.darker(115) : kGrid);
        p.drawLine(QLineF(x, l.price.top, x, l.volume.bottom()));
        p.setPen(kAxisText);
        QFont font = p.font();
        font.setBold(tick.major);
        p.setFont(font);
        const QString label = FromUtf8(tick.label);
        if (x + 3 + QFontMetricsF(font).horizontalAdvance(label) <= l.dateAxis.right())
            p.drawText(QPointF(x + 3, l.dateAxis.top + metrics.ascent() + 3), label);
        font.setBold(false);
        p.setFont(font);
    }
    if (style.solarTerms) {
        const int firstDay = v.axis().DayAt(v.firstVisibleSlot());
        const int lastDay = v.axis().DayAt(v.lastVisibleSlot());
        double lastLabelRight = -1e9;
        for (const SolarTermMark& mark : SolarTermsBetween(firstDay, lastDay)) {
            const double x = v.XOfSlot(v.axis().SlotOf(mark.day));
            p.setPen(kSolarTerm);
            p.drawLine(QLineF(x, l.dateAxis.top, x, l.dateAxis.top + 5));
            const QString name = FromUtf8(mark.name);
            const double width = metrics.horizontalAdvance(name);
            if (x - width / 2 > lastLabelRight + 4) {
                p.drawText(QPointF(x - width / 2, l.volume.top - 3), name);
                lastLabelRight = x + width / 2;
            }
        }
    }
    p.setPen(kAxisText);
    p.drawLine(
        QLineF(l.priceAxis.left + 0.5, l.price.top, l.priceAxis.left + 0.5, l.dateAxis.bottom()));
    p.drawLine(QLineF(0, l.dateAxis.top + 0.5, l.priceAxis.left, l.dateAxis.top + 0.5));
}

// Level lines across the price pane, each labelled just above its line. Where lines crowd, the
// labels are laid out so that none covers another: a label moved off its line gets a short leader
// to it, one that would move too far is left out (its line still shows its text as a tooltip).
// The levels with a remark, drawn bold, claim their room first.
void PaintLevels(QPainter& p, const ChartView& v, const std::vector<LevelLine>& levels) {
    const ChartLayout& l = v.layout();
    const QFontMetricsF metrics(p.font());
    const double height = metrics.height();
    std::vector<const LevelLine*> shown;
    std::vector<double> lineYs;
    std::vector<LabelWish> wishes;
    for (const LevelLine& level : levels) {
        const double y = std::floor(v.YOfPrice(level.price)) + 0.5;
        if (!(y >= l.price.top && y <= l.price.bottom())) continue;
        shown.push_back(&level);
        lineYs.push_back(y);
        wishes.push_back({y - height - 1, level.tooltip.empty() ? 0 : 1});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool major = !shown[i]->tooltip.empty();
        QPen pen(kLevel, major ? 2 : 1);
        pen.setStyle(major ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QLineF(l.price.left, lineYs[i], l.price.right(), lineYs[i]));
    }
    const auto tops =
        LayOutLabels(wishes, height + 1, l.price.top, l.price.bottom(), kMaxLabelShift * height);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!tops[i]) continue;
        const QString label = FromUtf8(shown[i]->label);
        const QRectF box(l.price.left + kLabelIndent, *tops[i],
                         metrics.horizontalAdvance(label) + 6, height);
        if (std::abs(*tops[i] - wishes[i].top) > 1) {
            p.setPen(QPen(kLevel, 1));
            p.drawLine(QLineF(l.price.left + 4, lineYs[i], box.left(), box.center().y()));
        }
        p.fillRect(box, QColor(255, 255, 255, 200));
        p.setPen(kLevel);
        p.drawText(box, Qt::AlignCenter, label);
    }
}

void PaintWindows(QPainter& p, const ChartView& v, const std::vector<WindowLine>& windows,
                  QColor windowColour = kWindow, QColor focalColour = kFocal) {
    const ChartLayout& l = v.layout();
    const QFontMetricsF metrics(p.font());
    // Labels take the first of two rows where they do not overlap the one before.
    // Labels are placed left to right, whatever order the command lists its dates in.
    std::vector<const WindowLine*> sorted;
    for (const WindowLine& window : windows)
        sorted.push_back(&window);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WindowLine* a, const WindowLine* b) { return a->day < b->day; });
    double rowRight[2] = {-1e9, -1e9};
    for (const WindowLine* line : sorted) {
        const WindowLine& window = *line;
        const double x = std::floor(v.XOfSlot(v.axis().SlotOf(window.day))) + 0.5;
        if (x < l.price.left || x > l.price.right()) continue;
        QPen pen(window.focal ? focalColour : windowColour, 1,
                 window.focal ? Qt::SolidLine : Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QLineF(x, l.price.top, x, l.volume.bottom()));
        const QString label = FromUtf8(window.label);
        const double width = metrics.horizontalAdvance(label);
        for (int row = 0; row < 2; ++row) {
            if (x - width / 2 <= rowRight[row] + 3) continue;
            const double baseline = row == 0 ? l.price.top - 4 : l.price.top + metrics.ascent() + 2;
            if (row == 1)
                p.fillRect(QRectF(x - width / 2 - 1, l.price.top + 1, width + 2, metrics.height()),
                           QColor(255, 255, 255, 200));
            p.setPen(window.focal ? focalColour : windowColour);
            p.drawText(QPointF(x - width / 2, baseline), label);
            rowRight[row] = x + width / 2;
            break;
        }
    }
}

// The bars inside score windows, as bands from the price pane's top to the volume's bottom.
void PaintWindowBands(QPainter& p, const ChartView& v, const std::vector<BarSpan>& bands) {
    const ChartLayout& l = v.layout();
    const int firstShown = v.firstVisibleBar();
    const int lastShown = v.lastVisibleBar();
    const double half = v.slotWidth() / 2;
    for (const BarSpan& band : bands) {
        if (band.last < firstShown || band.first > lastShown) continue;
        const double left = v.XOfSlot(std::max(band.first, firstShown)) - half;
        const double right = v.XOfSlot(std::min(band.last, lastShown)) + half;
        // At least a pixel, so a one-bar window shows on a narrow chart.
        p.fillRect(
            QRectF(left, l.price.top, std::max(1.0, right - left), l.volume.bottom() - l.price.top),
            kWindowBand);
    }
}

// A frame around each hit bar from its high to its low, wide enough to see on a narrow chart.
void PaintHitFrames(QPainter& p, const ChartView& v, const std::vector<int>& hitBars) {
    const int firstShown = v.firstVisibleBar();
    const int lastShown = v.lastVisibleBar();
    const double width = std::max(7.0, v.slotWidth());
    p.setPen(QPen(kHitFrame, 2));
    p.setBrush(Qt::NoBrush);
    for (const int bar : hitBars) {
        if (bar < firstShown || bar > lastShown) continue;
        const DailyBar& b = v.bars()[static_cast<std::size_t>(bar)];
        const double top = v.YOfPrice(b.high) - 3;
        const double bottom = v.YOfPrice(b.low) + 3;
        p.drawRect(QRectF(v.XOfSlot(bar) - width / 2, top, width, bottom - top));
    }
}

// The picked bars' marks, above the high or below the low. Marks that would cover one another
// (two picks of one bar, or of neighbouring bars) are stacked away from the bar; a stack that
// would leave the chart goes to the bar's other side.
void PaintPicks(QPainter& p, const ChartView& v, const std::vector<BarMark>& picks) {
    const QFontMetricsF metrics(p.font());
    std::vector<QRectF> placed;
    const auto place = [&](QRectF box, bool above) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF& other : placed) {
                if (!box.intersects(other)) continue;
                box.moveTop(above ? other.top() - box.height() - 1 : other.bottom() + 1);
                moved = true;
            }
        }
        return box;
    };
    for (const BarMark& mark : picks) {
        if (mark.bar < 0 || mark.bar >= v.barCount()) continue;
        const DailyBar& b = v.bars()[static_cast<std::size_t>(mark.bar)];
        const double x = v.XOfSlot(mark.bar);
        const QString label = FromUtf8(mark.label);
        const double width = metrics.horizontalAdvance(label) + 4;
        const double height = metrics.height();
        const QRectF aboveBox(x - width / 2, v.YOfPrice(b.high) - 4 - height, width, height);
        const QRectF belowBox(x - width / 2, v.YOfPrice(b.low) + 4, width, height);
        QRectF box = place(mark.above ? aboveBox : belowBox, mark.above);
        if (box.top() < 0 || box.bottom() > v.height())
            box = place(mark.above ? belowBox : aboveBox, !mark.above);
        placed.push_back(box);
        p.fillRect(box, QColor(255, 240, 160));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, label);
    }
}

QColor ColourOf(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The averages over the visible bars, one point per pixel column where bars are narrower.
void PaintAverages(QPainter& p, const ChartView& v, const std::vector<AverageLine>& averages) {
    const ChartLayout& l = v.layout();
    const int first = std::max(0, v.firstVisibleBar() - 1);
    const int last = std::min(v.barCount() - 1, v.lastVisibleBar() + 1);
    for (const AverageLine& average : averages) {
        if (average.volume && !v.showVolume()) continue;
        p.save();
        p.setClipRect(average.volume
                          ? QRectF(l.volume.left, l.volume.top, l.volume.width, l.volume.height)
                          : QRectF(l.price.left, l.price.top, l.price.width, l.price.height));
        p.setPen(QPen(ColourOf(average.colour), 1));
        QPolygonF line;
        double lastColumn = -1e300;
        const auto flush = [&] {
            if (line.size() > 1) p.drawPolyline(line);
            line.clear();
        };
        for (int i = first; i <= last && i < static_cast<int>(average.values.size()); ++i) {
            const auto& value = average.values[static_cast<std::size_t>(i)];
            if (!value) {
                flush();
                continue;
            }
            const double x = v.XOfSlot(i);
            const QPointF point(x, average.volume ? v.YOfVolume(*value) : v.YOfPrice(*value));
            if (std::floor(x) == lastColumn && !line.isEmpty())
                line.back() = point;
            else
                line.append(point);
            lastColumn = std::floor(x);
        }
        flush();
        p.restore();
    }
}

// The volume pane's scale on the price axis: two round values in 万/亿, without a ".0" the
// round values do not need.
void PaintVolumeScale(QPainter& p, const ChartView& v) {
    static const QRegularExpression kWholeWanYi(QStringLiteral("\\.0+(?=[万亿])"));
    const ChartLayout& l = v.layout();
    if (!v.showVolume() || l.volume.height < 20) return;
    const QFontMetricsF metrics(p.font());
    for (const double tick : NiceTicks(0, v.maxVisibleVolume(), 2)) {
        if (tick <= 0) continue;
        const double y = std::floor(v.YOfVolume(tick)) + 0.5;
        if (y < l.volume.top + metrics.ascent() / 2) continue;
        p.setPen(kGrid);
        p.drawLine(QLineF(l.volume.left, y, l.volume.right(), y));
        p.setPen(kAxisText);
        p.drawText(QPointF(l.priceAxis.left + kAxisTextPadding, y + metrics.ascent() / 2 - 1),
                   FromUtf8(FormatWanYi(tick)).remove(kWholeWanYi));
    }
}

// The range of 区间统计 on the screen: from the left edge of its first bar to the right edge of
// its last, within the pane; empty when none of it is in view.
std::pair<double, double> RangeEdges(const ChartView& v, const RangeBox& range) {
    const ChartLayout& l = v.layout();
    const double half = v.slotWidth() / 2;
    return {std::max(l.price.left, v.XOfSlot(range.firstBar) - half),
            std::min(l.price.right(), v.XOfSlot(range.lastBar) + half)};
}

// The range of 区间统计 shaded behind the bars.
void PaintRangeShade(QPainter& p, const ChartView& v, const RangeBox& range) {
    const ChartLayout& l = v.layout();
    const auto [left, right] = RangeEdges(v, range);
    if (right <= left) return;
    p.fillRect(QRectF(left, l.price.top, right - left, l.volume.bottom() - l.price.top),
               QColor(40, 110, 220, 28));
    p.setPen(QPen(QColor(40, 110, 220, 140), 1));
    p.drawLine(QLineF(left, l.price.top, left, l.volume.bottom()));
    p.drawLine(QLineF(right, l.price.top, right, l.volume.bottom()));
}

// The figures of 区间统计 in a box at the range's top, over the drawings so no line crosses the
// text, kept inside the pane and below the legend's `legendLines` lines.
void PaintRangeBox(QPainter& p, const ChartView& v, const RangeBox& range,
                   std::size_t legendLines) {
    const ChartLayout& l = v.layout();
    const auto [left, right] = RangeEdges(v, range);
    if (right <= left) return;
    const QFontMetricsF metrics(p.font());
    double widest = 0;
    QStringList lines;
    for (const std::string& line : range.lines) {
        lines.push_back(FromUtf8(line));
        widest = std::max(widest, metrics.horizontalAdvance(lines.back()));
    }
    const QSizeF size(widest + 12, metrics.height() * lines.size() + 8);
    const double boxLeft = std::clamp(
        left + 4, l.price.left + 2, std::max(l.price.left + 2, l.price.right() - size.width() - 2));
    const double below = legendLines > 0 ? metrics.height() * legendLines + 8 : 0;
    const QRectF box(QPointF(boxLeft, l.price.top + 4 + below), size);
    p.fillRect(box, QColor(255, 255, 255, 235));
    p.setPen(QColor(40, 110, 220));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(kAxisText);
    p.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
               lines.join(QLatin1Char('\n')));
}

// The drawings: level lines from their anchor bar to the right edge, window lines, the labels
// of all levels in one column at the right (none covering another), the selected drawing bolder
// with its handles.
void PaintDrawings(QPainter& p, const ChartView& v, const ChartMarks& marks) {
    const ChartLayout& l = v.layout();
    const QFontMetricsF metrics(p.font());
    p.save();
    p.setClipRect(QRectF(0, l.price.top, l.price.width, l.volume.bottom() - l.price.top));
    for (std::size_t d = 0; d < marks.drawings.size(); ++d) {
        const DrawingFigure& figure = marks.drawings[d];
        const bool selected = marks.selectedDrawing == d;
        const QColor colour = ColourOf(figure.colour);
        const double from = std::max(l.price.left, std::floor(v.XOfSlot(figure.levelsFrom)));
        if (from < l.price.right()) {
            for (const LevelLine& level : figure.levels) {
                const double y = std::floor(v.YOfPrice(level.price)) + 0.5;
                if (!(y >= l.price.top && y <= l.price.bottom())) continue;
                const bool major = !level.tooltip.empty();
                p.setPen(QPen(colour, (major ? 2 : 1) + (selected ? 1 : 0),
                              major ? Qt::SolidLine : Qt::DashLine));
                p.drawLine(QLineF(from, y, l.price.right(), y));
            }
        }
        if (!figure.windows.empty())
            PaintWindows(p, v, figure.windows, colour, colour.darker(selected ? 160 : 130));
    }
    p.restore();

    const double height = metrics.height();
    for (const PlacedLabel& label :
         LayOutLevelLabels(marks.drawings, v, height + 1, marks.selectedDrawing)) {
        const QColor colour = ColourOf(marks.drawings[label.drawing].colour);
        const QString text = FromUtf8(label.text);
        const double width = metrics.horizontalAdvance(text) + 6;
        const QRectF box(l.price.right() - width - 2, label.top, width, height);
        if (std::abs(label.top - (label.lineY - height - 2)) > 1) {
            p.setPen(QPen(colour, 1));
            p.drawLine(QLineF(box.left() - 6, label.lineY, box.left(), box.center().y()));
        }
        p.fillRect(box, QColor(255, 255, 255, 210));
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    }

    if (marks.selectedDrawing && *marks.selectedDrawing < marks.drawings.size()) {
        const DrawingFigure& figure = marks.drawings[*marks.selectedDrawing];
        p.setPen(QPen(ColourOf(figure.colour), 2));
        p.setBrush(Qt::white);
        for (const FigureHandle& handle : figure.handles) {
            const QPointF at(v.XOfSlot(handle.slot), v.YOfPrice(handle.price));
            if (l.price.contains(at.x(), at.y())) p.drawRect(QRectF(at.x() - 4, at.y() - 4, 8, 8));
        }
        p.setBrush(Qt::NoBrush);
    }
}

// The zigzag: thin lines from pivot to pivot, the running leg dashed, a triangle at each pivot
// (pointing down above a high, up below a low) with its price beside it.
void PaintTurns(QPainter& p, const ChartView& v, const ChartMarks& marks) {
    if (marks.turns.empty()) return;
    const ChartLayout& l = v.layout();
    const QColor colour(90, 60, 150);
    p.save();
    p.setClipRect(QRectF(l.price.left, l.price.top, l.price.width, l.price.height));
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto at = [&](int bar, double price) {
        return QPointF(v.XOfSlot(bar), v.YOfPrice(price));
    };
    QPolygonF legs;
    for (const TurningPoint& turn : marks.turns)
        legs.append(at(turn.bar, turn.price));
    p.setPen(QPen(colour, 1));
    p.drawPolyline(legs);
    if (marks.runningExtreme) {
        p.setPen(QPen(colour, 1, Qt::DashLine));
        p.drawLine(legs.back(), at(marks.runningExtreme->bar, marks.runningExtreme->price));
    }
    const QFontMetricsF metrics(p.font());
    const int first = v.firstVisibleBar() - 1, last = v.lastVisibleBar() + 1;
    // Where pivots crowd (a zoomed-out chart, a small threshold) a price that would cover one
    // already written is left out; the triangle stays and the tooltip names the price.
    std::vector<QRectF> written;
    for (const TurningPoint& turn : marks.turns) {
        if (turn.bar < first || turn.bar > last) continue;
        const bool high = turn.kind == TurnKind::kHigh;
        const QPointF tip = at(turn.bar, turn.price) + QPointF(0, high ? -3 : 3);
        const double side = high ? -1 : 1;
        QPolygonF triangle;
        triangle << tip << tip + QPointF(-4, side * 7) << tip + QPointF(4, side * 7);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(triangle);
        const QString text = FromUtf8(FormatFixed(turn.price, v.priceDecimals()));
        const double width = metrics.horizontalAdvance(text);
        const double y = high ? tip.y() - 8 - metrics.descent() : tip.y() + 8 + metrics.ascent();
        const QRectF box(tip.x() - width / 2 - 1, y - metrics.ascent(), width + 2,
                         metrics.height());
        if (std::ranges::any_of(written, [&](const QRectF& r) { return r.intersects(box); }))
            continue;
        written.push_back(box);
        p.setPen(colour);
        p.drawText(QPointF(tip.x() - width / 2, y), text);
    }
    p.restore();
}

// The title and one line per drawing in its colour, at the top left of the price pane.
void PaintLegend(QPainter& p, const ChartView& v, const ChartMarks& marks) {
    if (marks.title.empty() && marks.drawings.empty()) return;
    const ChartLayout& l = v.layout();
    const QFontMetricsF metrics(p.font());
    const double lineHeight = metrics.height();
    double y = l.price.top + 4;
    const double x = l.price.left + 6;
    const auto line = [&](const QString& text, const QColor& colour, bool bold, bool swatch) {
        if (y + lineHeight > l.price.bottom()) return;
        QFont font = p.font();
        font.setBold(bold);
        p.save();
        p.setFont(font);
        const double textLeft = x + (swatch ? 16 : 0);
        const QRectF box(x - 3, y, textLeft - x + QFontMetricsF(font).horizontalAdvance(text) + 6,
                         lineHeight);
        p.fillRect(box, QColor(255, 255, 255, 200));
        if (swatch) p.fillRect(QRectF(x, y + lineHeight / 2 - 2, 12, 4), colour);
        p.setPen(colour);
        p.drawText(QPointF(textLeft, y + metrics.ascent()), text);
        p.restore();
        y += lineHeight;
    };
    if (!marks.title.empty()) line(FromUtf8(marks.title), kAxisText, true, false);
    for (std::size_t d = 0; d < marks.drawings.size(); ++d) {
        const DrawingFigure& figure = marks.drawings[d];
        QString text = FromUtf8(figure.legend);
        if (!figure.message.empty()) text += QStringLiteral("  ") + FromUtf8(figure.message);
        line(text, ColourOf(figure.colour), marks.selectedDrawing == d, true);
    }
}

// A small 除权 tag above the date axis at each visible ex-rights bar.
void PaintExRights(QPainter& p, const ChartView& v, const std::vector<ExRightsMark>& marks) {
    if (marks.empty()) return;
    const ChartLayout& l = v.layout();
    QFont font = p.font();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.8));
    p.save();
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const QString text = QStringLiteral("除权");
    const double width = metrics.horizontalAdvance(text) + 4;
    double lastRight = -1e9;
    for (const ExRightsMark& mark : marks) {
        const double x = std::floor(v.XOfSlot(mark.bar)) + 0.5;
        if (x < l.price.left || x > l.price.right()) continue;
        p.setPen(kExRights);
        p.drawLine(QLineF(x, l.dateAxis.top, x, l.dateAxis.top - 4));
        if (x - width / 2 <= lastRight + 2) continue;
        const QRectF box(x - width / 2, l.dateAxis.top - 4 - metrics.height(), width,
                         metrics.height());
        p.fillRect(box, QColor(255, 245, 225));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box, Qt::AlignCenter, text);
        lastRight = box.right();
    }
    p.restore();
}

// The readout's parts on as few lines as fit in `width`, a part too wide for any line elided.
QStringList WrapReadout(const std::vector<std::string>& parts, const QFontMetricsF& metrics,
                        double width) {
    QStringList lines;
    const QString gap = QStringLiteral("  ");
    for (const std::string& utf8 : parts) {
        const QString part = metrics.elidedText(FromUtf8(utf8), Qt::ElideRight, width);
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + gap + part) <= width)
            lines.back() += gap + part;
        else
            lines.push_back(part);
    }
    return lines;
}

void PaintCrosshair(QPainter& p, const ChartView& v, QPointF at,
                    const std::vector<AverageLine>& averages) {
    const ChartLayout& l = v.layout();
    if (!QRectF(0, l.price.top, l.price.width, l.volume.bottom() - l.price.top).contains(at))
        return;
    const QFontMetricsF metrics(p.font());
    const long long slot = v.SlotNearX(at.x());
    const double x = std::floor(v.XOfSlot(static_cast<double>(slot))) + 0.5;
    p.setPen(QPen(kCrosshair, 1, Qt::DotLine));
    p.drawLine(QLineF(x, l.price.top, x, l.volume.bottom()));
    p.drawLine(QLineF(l.price.left, at.y(), l.price.right(), at.y()));
    if (at.y() < l.price.bottom()) {
        const QRectF tag(l.priceAxis.left, at.y() - metrics.height() / 2, l.priceAxis.width,
                         metrics.height());
        p.fillRect(tag, kCrosshair);
        p.setPen(Qt::white);
        p.drawText(tag, Qt::AlignCenter,
                   FromUtf8(FormatFixed(v.PriceAtY(at.y()), v.priceDecimals())));
    }
    const CivilDate d = DecodeDate(v.axis().DayAt(slot));
    const QString date = FromUtf8(IsoDate(d));
    const double dateWidth = metrics.horizontalAdvance(date) + 6;
    const double dateLeft =
        std::max(0.0, std::min(x - dateWidth / 2, l.dateAxis.right() - dateWidth));
    const QRectF dateTag(dateLeft, l.dateAxis.top, dateWidth, l.dateAxis.height);
    p.fillRect(dateTag, kCrosshair);
    p.setPen(Qt::white);
    p.drawText(dateTag, Qt::AlignCenter, date);

    if (const auto bar = v.BarAtX(at.x())) {
        // Within the price pane, on more lines where it is narrow, at its foot: the title, the
        // legend and 区间统计 at its top stay readable while the mouse moves.
        const double room = std::max(1.0, l.price.width - 4 - 10);
        const QStringList lines =
            WrapReadout(ReadoutParts(v.bars(), static_cast<std::size_t>(*bar), v.priceDecimals(),
                                     AverageValuesAt(averages, static_cast<std::size_t>(*bar))),
                        metrics, room);
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const double height = metrics.height() * lines.size() + 4;
        const QRectF box(l.price.left + 2, std::max(l.price.top + 2, l.price.bottom() - height - 2),
                         std::min(widest + 10, room + 10), height);
        p.fillRect(box, QColor(255, 255, 255, 225));
        p.setPen(kAxisText);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawText(box.adjusted(5, 2, -5, -2), Qt::AlignLeft | Qt::AlignVCenter,
                   lines.join(QLatin1Char('\n')));
    }
}

}  // namespace

void PaintChart(QPainter& painter, const ChartView& view, const ChartMarks& marks,
                const ChartStyle& style) {
    const Colours colours = style.redUp ? Colours{kRed, kGreen} : Colours{kGreen, kRed};
    const ChartLayout& l = view.layout();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, view.width(), view.height()), style.background);
    if (view.barCount() == 0) {
        // No axis of invented prices and dates: only how to get a chart.
        painter.setPen(kAxisText);
        painter.drawText(QRectF(0, 0, view.width(), view.height()),
                         Qt::AlignCenter | Qt::TextWordWrap, style.emptyText);
        painter.restore();
        return;
    }
    PaintGridAndAxes(painter, view, style);
    PaintVolumeScale(painter, view);
    if (marks.range) PaintRangeShade(painter, view, *marks.range);

    painter.save();
    painter.setClipRect(QRectF(0, l.price.top, l.price.width, l.volume.bottom() - l.price.top));
    PaintWindowBands(painter, view, marks.windowBands);
    if (style.naive) {
        CandlesNaive(painter, view, colours);
    } else {
        BarBatch candles, volume;
        const int first = view.firstVisibleBar();
        const int last = view.lastVisibleBar();
        if (view.slotWidth() >= 1)
            CandlesPerBar(view, first, last, candles, volume);
        else
            CandlesPerColumn(view, first, last, candles, volume);
        Flush(painter, candles, colours);
        Flush(painter, volume, {colours.up.lighter(130), colours.down.lighter(130)});
    }
    PaintHitFrames(painter, view, marks.hitBars);
    painter.restore();

    PaintAverages(painter, view, marks.averages);
    PaintExRights(painter, view, marks.exRights);
    PaintLevels(painter, view, marks.levels);
    PaintWindows(painter, view, marks.windows);
    PaintTurns(painter, view, marks);
    PaintDrawings(painter, view, marks);
    PaintLegend(painter, view, marks);
    if (marks.range)
        PaintRangeBox(painter, view, *marks.range,
                      (marks.title.empty() ? 0 : 1) + marks.drawings.size());
    PaintPicks(painter, view, marks.picks);
    if (marks.crosshair) PaintCrosshair(painter, view, *marks.crosshair, marks.averages);
    painter.restore();
}

double PriceAxisWidthFor(const ChartView& view, const QFont& font) {
    // The widest label the series can need: its highest high with the margin above it, a minus
    // sign for ticks below 0 and three decimals. Measured once per series, so the axis does not
    // jump while the chart pans.
    double highest = 1;
    double lowest = 1;
    for (const DailyBar& bar : view.bars()) {
        highest = std::max(highest, bar.high);
        lowest = std::min(lowest, bar.low);
    }
    // The margin above the highest high: 5 % of the range, on a log scale of its ratio.
    const double margin = std::max(1.1, std::pow(highest / std::max(lowest, 1e-9), 0.06));
    const int digits = static_cast<int>(std::floor(std::log10(highest * margin))) + 1;
    const QString widest = QStringLiteral("-") + QString(std::max(1, digits), QLatin1Char('8')) +
                           QStringLiteral(".888");
    const double needed =
        std::ceil(QFontMetricsF(font).horizontalAdvance(widest) + 2 * kAxisTextPadding);
    return std::max(kDefaultPriceAxisWidth, needed);
}

QImage RenderChart(const ChartView& view, const ChartMarks& marks, const ChartStyle& style) {
    QImage image(static_cast<int>(view.width()), static_cast<int>(view.height()),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    ChartView fitted = view;
    fitted.setPriceAxisWidth(PriceAxisWidthFor(view, painter.font()));
    PaintChart(painter, fitted, marks, style);
    return image;
}

}  // namespace tarnvik
