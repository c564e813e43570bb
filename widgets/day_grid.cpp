#include "widgets/day_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tarnvik {

namespace {
constexpr int kDefaultExtent = 24;
}

TDayGrid::TDayGrid(QWidget* parent) : QWidget(parent) {
    colWidths_.fill(kDefaultExtent);
    rowHeights_.fill(kDefaultExtent);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every cell paints its whole rectangle
}

void TDayGrid::SetColWidth(int column, int width) {
    if (column < 0 || column >= kColumns) return;
    colWidths_[static_cast<std::size_t>(column)] = width;
    update();
}

void TDayGrid::SetRowHeight(int row, int height) {
    if (row < 0 || row >= kRows) return;
    rowHeights_[static_cast<std::size_t>(row)] = height;
    update();
}

void TDayGrid::SetRow(int row) {
    if (moveTo(col_, row)) emit clicked();
}

void TDayGrid::SetCol(int column) {
    if (moveTo(column, row_)) emit clicked();
}

bool TDayGrid::moveTo(int column, int row) {
    if (column == col_ && row == row_) return false;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
    if (selectCell_ && !selectCell_(column, row)) return false;
    const QRect before = CellRect(col_, row_);
    col_ = column;
    row_ = row;
    update(before);
    update(CellRect(col_, row_));
    return true;
}

QRect TDayGrid::CellRect(int column, int row) const {
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += ColWidth(c);
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += RowHeight(r);
    return {left, top, ColWidth(column), RowHeight(row)};
}

bool TDayGrid::CellAt(const QPoint& point, int& column, int& row) const {
    for (int r = 0, top = 0; r < kRows; top += RowHeight(r++)) {
        if (point.y() < top || point.y() >= top + RowHeight(r)) continue;
        for (int c = 0, left = 0; c < kColumns; left += ColWidth(c++)) {
            if (point.x() < left || point.x() >= left + ColWidth(c)) continue;
            column = c;
            row = r;
            return true;
        }
    }
    return false;
}

void TDayGrid::moveToPoint(const QPoint& point) {
    int column = 0, row = 0;
    if (CellAt(point, column, row)) moveTo(column, row);
}

// A press moves the current cell without a click notification; only then is the press
// reported. The release is the click.
void TDayGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) moveToPoint(event->position().toPoint());
    emit pressed();
}

void TDayGrid::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) moveToPoint(event->position().toPoint());
}

void TDayGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void TDayGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit left();
}

void TDayGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRect rect = CellRect(c, r);
            if (rect.isEmpty() || !event->rect().intersects(rect)) continue;
            if (drawCell_) drawCell_(painter, c, r, rect, c == col_ && r == row_, hasFocus());
        }
    }
}

}  // namespace tarnvik
