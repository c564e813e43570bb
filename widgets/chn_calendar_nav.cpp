// Navigation of the perpetual calendar: the 今天 link, the title's month and year parts with
// their menus, the spinners and the selection of a day in the grid. Every path ends in setting
// dateValue.
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <optional>

#include "calendar/day_arithmetic.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/up_down.h"

namespace tarnvik {
namespace {

// The day d of the month at 00:00 (a step drops the time of day), or the month's last day when
// it is shorter (the last day before the 1582 reform for a day it skipped); nothing when the
// year cannot be encoded.
std::optional<DateTime> DayKept(int year, int month, int day) {
    for (int d = day; d >= 1; --d) {
        if (CalendarKindOf(year, month, d) == CalendarKind::Skipped) continue;
        if (const std::optional<int> serial = TryEncodeDate(year, month, d))
            return DateTime{*serial, 0};
    }
    return std::nullopt;
}

}  // namespace

void ChineseCalendar::goToday() {
    setDateValue(NowLocal());
}

void ChineseCalendar::monthStep() {
    const CivilDate date = DecodeDate(dateTime_.day);
    int year = date.year;
    // Positions 0 and 13 carry the step into the previous or next year.
    if (monthSpin_->position() == 13) {
        ++year;
        yearSpin_->setPosition(year);
        monthSpin_->setPosition(1);
    } else if (monthSpin_->position() == 0) {
        --year;
        yearSpin_->setPosition(year);
        monthSpin_->setPosition(12);
    }
    // A step before January of year 1 finds no day and is refused like one after December 2100.
    const std::optional<DateTime> target = DayKept(year, monthSpin_->position(), date.day);
    if (target) setDateValue(*target);
    // A date refused leaves the spinners showing the kept month.
    const CivilDate shown = DecodeDate(dateTime_.day);
    yearSpin_->setPosition(shown.year);
    monthSpin_->setPosition(shown.month);
}

void ChineseCalendar::yearStep() {
    const CivilDate date = DecodeDate(dateTime_.day);
    const std::optional<DateTime> target = DayKept(yearSpin_->position(), date.month, date.day);
    setDateValue(target ? *target : NowLocal());
}

bool ChineseCalendar::cellSelecting(int column, int row) {
    if (selectingByCode_) return true;
    if (column < 1 || column > 7 || row < 1 || row > kWeekRows) return false;
    const int i = (row - 1) * 7 + column;
    if (i > kLastDayCell || !month_.Cell(i).HasContent) return false;
    // A failure while the date changes must not refuse a move to a day of the month.
    try {
        const std::optional<int> day =
            TryEncodeDate(month_.Year, month_.Month, month_.Cell(i).DayOfMonth);
        if (day) setDateValue({*day, 0});
        if (mousePressed_) emit dateClicked();
    } catch (...) {
    }
    return true;
}

void ChineseCalendar::gridClick() {
    int column = 0, row = 0;
    if (dayGrid_->cellAt(dayGrid_->mapFromGlobal(QCursor::pos()), column, row) &&
        column == dayGrid_->col() && row == dayGrid_->row())
        emit dateSelected();
}

void ChineseCalendar::watchTitlePart(QWidget* part) {
    part->installEventFilter(this);
}

void ChineseCalendar::titlePartClicked(QObject* part, Qt::MouseButton button) {
    if (part == todayLink_) {
        if (button == Qt::LeftButton) goToday();
        return;
    }
    // The month parts and the year parts pop up their menu on either button.
    if (part == monthLabel_ || part == monthCaption_)
        monthMenu_->popup(QCursor::pos());
    else if (part == yearLabel_ || part == yearCaption_)
        yearMenu_->popup(QCursor::pos());
}

// Shows the marks of the day cell under the pointer; false leaves the tooltip to the parents.
bool ChineseCalendar::showGridToolTip(const QPoint& gridPos, const QPoint& globalPos) {
    int column = 0, row = 0;
    if (!dayGrid_->cellAt(gridPos, column, row) || column < 1 || column > 7 || row < 1)
        return false;
    const QString text = markToolTip((row - 1) * 7 + column);
    if (text.isEmpty()) return false;
    QToolTip::showText(globalPos, text, dayGrid_, dayGrid_->cellRect(column, row));
    return true;
}

bool ChineseCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dayGrid_) {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            if (showGridToolTip(help->pos(), help->globalPos())) return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Leave:
            // Leaving any part of the control ends what a press on the grid started.
            mousePressed_ = false;
            break;
        case QEvent::MouseButtonPress:
            // The press stays with the label, so that its release is the click.
            if (qobject_cast<QLabel*>(watched)) return true;
            break;
        case QEvent::MouseButtonRelease: {
            auto* label = qobject_cast<QLabel*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!label || mouse->button() != Qt::LeftButton) break;
            if (label->rect().contains(mouse->position().toPoint()))
                titlePartClicked(label, Qt::LeftButton);
            return true;
        }
        case QEvent::ContextMenu:
            if (!qobject_cast<QLabel*>(watched)) break;
            titlePartClicked(watched, Qt::RightButton);
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void ChineseCalendar::contextMenuEvent(QContextMenuEvent* event) {
    popupMenu_->popup(event->globalPos());
    event->accept();
}

}  // namespace tarnvik
