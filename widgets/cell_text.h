#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace tarnvik {

// Draws one line of text in rect with the painter's font and pen, cut short with an ellipsis
// when too wide and clipped to rect. The line box is one em high with the baseline at 7/8 em, the
// proportions the Song and Hei faces are designed for: the CJK faces installed here declare a
// far taller line, which would push a top-aligned text below the header rule and the two lines
// of a day cell apart.
void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment align, const QString& text);

}  // namespace tarnvik
