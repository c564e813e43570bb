/*
 * Draws one line of text in a cell, elided to the cell's width and clipped to it. The text is
 * placed by the font's pixel size rather than by the metrics' line height.
 */
#include "widgets/cell_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace tarnvik {
namespace {
constexpr qreal kBaselineOfEm = 0.875;
}

void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment align, const QString& text) {
    if (text.isEmpty() || rect.isEmpty()) return;
    const QFontMetricsF metrics(painter.font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    // The em is the font's pixel size: 12 for a DayCellFont.
    const qreal em = QFontInfo(painter.font()).pixelSize();
    const qreal width = metrics.horizontalAdvance(shown);

    qreal x = rect.left();
    // AlignRight takes precedence over AlignHCenter, and AlignBottom over AlignVCenter, when both
    // are set.
    if (align & Qt::AlignRight)
        x = rect.left() + rect.width() - width;
    else if (align & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2;
    qreal top = rect.top();
    if (align & Qt::AlignBottom)
        top = rect.top() + rect.height() - em;
    else if (align & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - em) / 2;

    // Saving and restoring keeps the added clip from reaching later drawing.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // Example: top-aligned in a rect at top 10 with em 12, the baseline is at 10 + 10.5 = 20.5.
    painter.drawText(QPointF(x, top + em * kBaselineOfEm), shown);
    painter.restore();
}

}  // namespace tarnvik
