#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QtGlobal>

#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/up_down.h"

// The perpetual calendar's parts, found by their object names as a user's tools find them, and
// what it shows.
namespace tarnvik::calendar_parts {

template <class Part>
Part& Find(const ChineseCalendar& calendar, const char* name) {
    Part* part = calendar.findChild<Part*>(QString::fromLatin1(name));
    if (!part) qFatal("the calendar has no part named %s", name);
    return *part;
}

inline DayGrid& Grid(const ChineseCalendar& c) {
    return Find<DayGrid>(c, "dayGrid");
}
inline UpDownArrows& MonthSpin(const ChineseCalendar& c) {
    return Find<UpDownArrows>(c, "monthSpin");
}
inline UpDownArrows& YearSpin(const ChineseCalendar& c) {
    return Find<UpDownArrows>(c, "yearSpin");
}
inline QLabel& Label(const ChineseCalendar& c, const char* name) {
    return Find<QLabel>(c, name);
}
inline QMenu& Menu(const ChineseCalendar& c, const char* name) {
    return Find<QMenu>(c, name);
}

// The cell of the shown month holding a day of it; 0 when none does.
inline int CellOf(const ChineseCalendar& c, int dayOfMonth) {
    for (int i = 1; i <= kLastDayCell; ++i)
        if (c.shownMonth().Cell(i).DayOfMonth == dayOfMonth) return i;
    return 0;
}

// Day cell i (1 to 42) in grid coordinates.
inline QRect CellRect(const ChineseCalendar& c, int i) {
    return Grid(c).cellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1);
}

// What the control shows, at one pixel per logical pixel, as it paints itself now.
inline QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of a window once its pending paints are done: what a missed repaint
// leaves stale stays so here.
inline QImage OnScreen(QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QRgb Pixel(Colour c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace tarnvik::calendar_parts
