/*
 * Implements an owner-drawn grid of kColumns by kRows cells. The owner paints each cell through
 * the draw handler and may refuse moves of the current cell through the select handler. Mouse
 * presses, drags, navigation keys and setRow/setCol all funnel into moveTo, which checks bounds,
 * asks the select handler, and then repaints only the old and new cells. KeyTarget maps a key to a
 * target cell without touching widget state. Cell positions are not cached: each call derives them
 * by summing the column widths and row heights. Wheel turns are collected until they make whole
 * notches.
 */
#include "widgets/day_grid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace tarnvik {

namespace {
// Starting width of every column and height of every row, in pixels, until setColWidth or
// setRowHeight changes it.
constexpr int kDefaultExtent = 24;
}

std::optional<QPoint> KeyTarget(int key, bool ctrl, QPoint current, const GridArea& area,
                                int columns, int rows) {
    QPoint target = current;
    switch (key) {
        case Qt::Key_Left:
            target.rx() = ctrl ? area.firstColumn : current.x() - 1;
            break;
        case Qt::Key_Right:
            target.rx() = ctrl ? area.lastColumn : current.x() + 1;
            break;
        case Qt::Key_Up:
            target.ry() = ctrl ? area.firstRow : current.y() - 1;
            break;
        case Qt::Key_Down:
            target.ry() = ctrl ? area.lastRow : current.y() + 1;
            break;
        case Qt::Key_Home:
            target.rx() = area.firstColumn;
            if (ctrl) target.ry() = area.firstRow;
            break;
        case Qt::Key_End:
            target.rx() = area.lastColumn;
            if (ctrl) target.ry() = area.lastRow;
            break;
        case Qt::Key_PageUp:
            target.ry() = area.firstRow;
            break;
        case Qt::Key_PageDown:
            target.ry() = area.lastRow;
            break;
        default:
            return std::nullopt;
    }
    // Clamping turns an arrow at an edge into a move to the current cell. For example, Left from
    // column 0 gives -1, which clamps to 0, and keyPressEvent then does nothing. A jump area
    // reaching past the grid is also pulled back inside.
    target.rx() = std::clamp(target.x(), 0, columns - 1);
    target.ry() = std::clamp(target.y(), 0, rows - 1);
    return target;
}

DayGrid::DayGrid(QWidget* parent) : QWidget(parent) {
    colWidths_.fill(kDefaultExtent);
    rowHeights_.fill(kDefaultExtent);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every cell paints its whole rectangle
}

void DayGrid::setColWidth(int column, int width) {
    if (column < 0 || column >= kColumns) return;
    colWidths_[static_cast<std::size_t>(column)] = width;
    update();
}

void DayGrid::setRowHeight(int row, int height) {
    if (row < 0 || row >= kRows) return;
    rowHeights_[static_cast<std::size_t>(row)] = height;
    update();
}

void DayGrid::setRow(int row) {
    if (moveTo(col_, row)) emit clicked();
}

void DayGrid::setCol(int column) {
    if (moveTo(column, row_)) emit clicked();
}

bool DayGrid::moveTo(int column, int row, bool askForCurrent) {
    const bool same = column == col_ && row == row_;
    // A repeat of the current cell stops here unless askForCurrent is set. Even when it is set,
    // the repeat only reaches the select handler and still returns false below, so nothing
    // repaints and callers emit no clicked().
    if (same && !askForCurrent) return false;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return false;
    // The handler is asked before any state changes, so a refusal leaves col_ and row_ untouched.
    if (selectCell_ && !selectCell_(column, row)) return false;
    if (same) return false;
    // The old rectangle is taken before col_ and row_ change, so both the old and new cells
    // repaint with their new current flag.
    const QRect before = cellRect(col_, row_);
    col_ = column;
    row_ = row;
    update(before);
    update(cellRect(col_, row_));
    return true;
}

// The left edge is the sum of the widths before the column. For example, widths 24 and 30 put
// column 2 at x 54; the top edge is summed the same way.
QRect DayGrid::cellRect(int column, int row) const {
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += colWidth(c);
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += rowHeight(r);
    return {left, top, colWidth(column), rowHeight(row)};
}

bool DayGrid::cellAt(const QPoint& point, int& column, int& row) const {
    // Each extent is added after its test. A point below the last row or right of the last column,
    // or any point in a zero-sized extent, matches no cell.
    for (int r = 0, top = 0; r < kRows; top += rowHeight(r++)) {
        if (point.y() < top || point.y() >= top + rowHeight(r)) continue;
        for (int c = 0, left = 0; c < kColumns; left += colWidth(c++)) {
            if (point.x() < left || point.x() >= left + colWidth(c)) continue;
            column = c;
            row = r;
            return true;
        }
    }
    return false;
}

void DayGrid::moveToPoint(const QPoint& point, bool askForCurrent) {
    int column = 0, row = 0;
    if (cellAt(point, column, row)) moveTo(column, row, askForCurrent);
}

// A press moves the current cell without a click notification (a press on the current cell asks
// for it again); only then is the press reported. The release is the click.
void DayGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) moveToPoint(event->position().toPoint(), true);
    emit pressed();
}

void DayGrid::mouseMoveEvent(QMouseEvent* event) {
    // A drag with the left button held moves the current cell but never re-asks for it, so moving
    // within one cell does nothing.
    if (event->buttons() & Qt::LeftButton) moveToPoint(event->position().toPoint(), false);
}

void DayGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void DayGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit left();
}

// A navigation key asks for its target cell and reports a click whether or not the owner allowed
// the move; a key that aims at the current cell does nothing.
void DayGrid::keyPressEvent(QKeyEvent* event) {
    const std::optional<QPoint> target =
        KeyTarget(event->key(), event->modifiers().testFlag(Qt::ControlModifier), {col_, row_},
                  jumpArea_, kColumns, kRows);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (*target == QPoint(col_, row_)) return;
    moveTo(target->x(), target->y());
    emit clicked();
}

void DayGrid::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120;  // eighths of a degree per notch of a common wheel
    wheelRemainder_ += event->angleDelta().y();
    // Integer division truncates toward zero, so the remainder keeps its sign. Example: +200 gives
    // 1 notch and leaves 80; a later -40 leaves 40 and emits nothing.
    const int notches = wheelRemainder_ / kNotch;
    wheelRemainder_ -= notches * kNotch;
    // The event is accepted even without a whole notch, so partial turns do not pass on to the
    // parent.
    event->accept();
    if (notches != 0) emit wheeled(notches);
}

void DayGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (!popupMenu_) {
        event->ignore();  // the parent's own pop-up menu, if it has one
        return;
    }
    popupMenu_->popup(event->globalPos());
    event->accept();
}

void DayGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRect rect = cellRect(c, r);
            // With opaque painting nothing is cleared first, so everything inside the cells comes
            // from the draw handler alone.
            if (rect.isEmpty() || !event->rect().intersects(rect)) continue;
            if (drawCell_) drawCell_(painter, c, r, rect, c == col_ && r == row_, hasFocus());
        }
    }
}

}  // namespace tarnvik
