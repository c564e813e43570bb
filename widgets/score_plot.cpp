/*
 * Draws a square scatter plot of hit rate against coverage, both 0–100 %, with a dashed diagonal
 * as the random baseline and one labelled dot per point. setPoints stores the points and schedules
 * a repaint. paintEvent recomputes plotArea from the current font and size, maps every point
 * through pointAt, and draws grid, ticks, titles, baseline and region names, then the dots, then
 * the labels. Label placement shares one list of taken rectangles, seeded with the baseline's name
 * and every dot, so each label avoids all that was placed before it.
 */
#include "widgets/score_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr QColor kFrame(110, 110, 110);
constexpr QColor kGrid(232, 232, 232);
constexpr QColor kBaseline(150, 150, 150);
constexpr QColor kRegionText(185, 185, 185);
constexpr int kGridSteps = 5;  // a line every 20 %
constexpr double kDotRadius = 5;
constexpr double kMargin = 8;

QString PercentText(int percent) {
    return QString::number(percent) + QLatin1Char('%');
}

// The first of the places around a dot where its label covers no earlier one and stays inside
// `bounds`; right of the dot when none is free.
QRectF PlaceLabel(QPointF dot, QSizeF size, const QRectF& bounds,
                  const std::vector<QRectF>& taken) {
    // Keeps a label 3 pixels clear of the dot's edge: with kDotRadius 5, each box starts 8 pixels
    // from the centre.
    const double gap = kDotRadius + 3;
    // Tried in order: right, left, above, below, upper right, lower right of the dot.
    const QRectF candidates[] = {
        {dot.x() + gap, dot.y() - size.height() / 2, size.width(), size.height()},
        {dot.x() - gap - size.width(), dot.y() - size.height() / 2, size.width(), size.height()},
        {dot.x() - size.width() / 2, dot.y() - gap - size.height(), size.width(), size.height()},
        {dot.x() - size.width() / 2, dot.y() + gap, size.width(), size.height()},
        {dot.x() + gap, dot.y() - gap - size.height(), size.width(), size.height()},
        {dot.x() + gap, dot.y() + gap, size.width(), size.height()},
    };
    for (const QRectF& box : candidates) {
        // A box reaching outside `bounds` is passed over even when nothing covers it.
        if (!bounds.contains(box)) continue;
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const QRectF& other) { return other.intersects(box); }))
            return box;
    }
    return candidates[0];
}

}  // namespace

ScorePlot::ScorePlot(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScorePlot::setPoints(std::vector<ScorePlotPoint> points) {
    points_ = std::move(points);
    update();
}

QRectF ScorePlot::plotArea() const {
    const QFontMetricsF metrics(font());
    // Room for "100%" left of the axis, the x labels and its title below, the y title above.
    const double left = kMargin + metrics.horizontalAdvance(PercentText(100)) + 6;
    // Top margin leaves one text line for the y title; bottom leaves two, for the tick labels and
    // the x title.
    const double top = kMargin + metrics.height() + 4;
    const double bottom = kMargin + 2 * metrics.height() + 8;
    // Only half of "100%" is needed on the right, since the last x tick label is centred on the
    // frame's right edge.
    const double right = kMargin + metrics.horizontalAdvance(PercentText(100)) / 2;
    // The side is the smaller free extent, at least 10: with say left 40, right 24, top 25, bottom
    // 44 in a 360×360 widget, min(296, 291) gives 291.
    const double side = std::max(10.0, std::min(width() - left - right, height() - top - bottom));
    return {left, top, side, side};
}

QPointF ScorePlot::pointAt(double coverage, double hitRate) const {
    const QRectF area = plotArea();
    // Values outside 0..1 land on the frame, never beyond it; y is subtracted from the bottom
    // because Qt's y grows downward.
    return {area.left() + std::clamp(coverage, 0.0, 1.0) * area.width(),
            area.bottom() - std::clamp(hitRate, 0.0, 1.0) * area.height()};
}

void ScorePlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRectF area = plotArea();
    const QFontMetricsF metrics(font());

    // Grid and tick labels.
    for (int i = 0; i <= kGridSteps; ++i) {
        const double fraction = static_cast<double>(i) / kGridSteps;
        const QPointF x = pointAt(fraction, 0);
        const QPointF y = pointAt(0, fraction);
        p.setPen(kGrid);
        // Only inner lines are drawn here; the outer ones fall on the frame drawn after the loop.
        if (i > 0 && i < kGridSteps) {
            p.drawLine(QLineF(x.x(), area.top(), x.x(), area.bottom()));
            p.drawLine(QLineF(area.left(), y.y(), area.right(), y.y()));
        }
        // Integer arithmetic: i = 3 gives 300 / 5 = 60, so "60%".
        const QString label = PercentText(100 * i / kGridSteps);
        const double labelWidth = metrics.horizontalAdvance(label);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QPointF(x.x() - labelWidth / 2, area.bottom() + 4 + metrics.ascent()), label);
        // Adding half the ascent roughly centres the label's glyphs on the grid line.
        p.drawText(QPointF(area.left() - 6 - labelWidth, y.y() + metrics.ascent() / 2 - 1), label);
    }
    p.setPen(QPen(kFrame, 1));
    p.drawRect(area);
    const QString xTitle = FromUtf8("覆盖率（随机日期的命中率）");
    p.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                       area.bottom() + 8 + metrics.height() + metrics.ascent()),
               xTitle);
    p.drawText(QPointF(area.left(), area.top() - 4 - metrics.descent()), FromUtf8("命中率"));

    // The random baseline and the sides of it.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBaseline, 1.5, Qt::DashLine));
    p.drawLine(pointAt(0, 0), pointAt(1, 1));
    // Named along the line near its low end, on its lower side: few commands score there.
    p.setPen(kBaseline);
    const QString random = FromUtf8("随机");
    QTransform along;
    along.translate(pointAt(0.15, 0.15).x(), pointAt(0.15, 0.15).y());
    // With y pointing down, -45 degrees lines the text up with the diagonal rising to the upper
    // right, around the 15 % point on it.
    along.rotate(-45);
    // Starting 3 pixels along the rotated y axis puts the text on the line's lower right side.
    const QRectF randomBox(-metrics.horizontalAdvance(random) / 2, 3,
                           metrics.horizontalAdvance(random), metrics.height());
    // save and restore keep the rotation from reaching the region names, dots and labels drawn
    // after.
    p.save();
    p.setTransform(along, true);
    p.drawText(randomBox, Qt::AlignCenter, random);
    p.restore();
    p.setPen(kRegionText);
    const QString better = FromUtf8("好于随机");
    const QString worse = FromUtf8("不如随机");
    const QPointF upperLeft = pointAt(0.04, 0.96);
    p.drawText(QPointF(upperLeft.x(), upperLeft.y() + metrics.ascent()), better);
    const QPointF lowerRight = pointAt(0.96, 0.04);
    p.drawText(QPointF(lowerRight.x() - metrics.horizontalAdvance(worse), lowerRight.y()), worse);

    // The dots first, so no label hides one; then each label where it covers no other.
    std::vector<QRectF> taken = {along.mapRect(randomBox)};
    for (const ScorePlotPoint& point : points_) {
        const QPointF dot = pointAt(point.coverage, point.hitRate);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(point.colour);
        p.drawEllipse(dot, kDotRadius, kDotRadius);
        taken.push_back(
            QRectF(dot.x() - kDotRadius, dot.y() - kDotRadius, 2 * kDotRadius, 2 * kDotRadius));
    }
    p.setBrush(Qt::NoBrush);
    // Labels may use the whole widget, margins included, not just the square.
    const QRectF bounds = rect();
    for (const ScorePlotPoint& point : points_) {
        const QPointF dot = pointAt(point.coverage, point.hitRate);
        // The extra 4 pixels give the text 2 of padding on each side.
        const QSizeF size(metrics.horizontalAdvance(point.label) + 4, metrics.height());
        const QRectF box = PlaceLabel(dot, size, bounds, taken);
        // Each placed label becomes taken, so earlier points in points_ get the first choice of
        // places.
        taken.push_back(box);
        // A mostly opaque white fill keeps the text legible over grid lines and the baseline.
        p.fillRect(box, QColor(255, 255, 255, 210));
        p.setPen(point.colour.darker(130));
        p.drawText(box, Qt::AlignCenter, point.label);
    }
}

}  // namespace tarnvik
