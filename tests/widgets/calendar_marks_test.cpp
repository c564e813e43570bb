#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"

namespace tarnvik {
namespace {

DateValue Day(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value();
}

// The cell showing a day of the shown month; 0 when none does.
int CellOf(const TChnCalendar& c, int dayOfMonth) {
    for (int i = 1; i <= kLastDayCell; ++i)
        if (c.Cell(i).DayOfMonth == dayOfMonth) return i;
    return 0;
}

QRect CellRect(const TChnCalendar& c, int i) {
    return c.DayGrid()->CellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1);
}

// May 2013: the 16th holds two windows, the 31st one; June 3rd one more.
DayMarks SampleMarks() {
    DayMarks marks;
    marks.Add({2013, 5, 16}, "斐波那契 F 2");
    marks.Add({2013, 5, 16}, "波浪 0.382");
    marks.Add({2013, 5, 31}, "个股 第1周期 +14天");
    marks.Add({2013, 6, 3}, "鲁卡斯 F 3");
    return marks;
}

bool IsMarkColour(QColor colour) {
    return colour.red() > 230 && colour.green() > 100 && colour.green() < 160 && colour.blue() < 40;
}

}  // namespace

class CalendarMarksTest : public QObject {
    Q_OBJECT
  private slots:
    void marksFollowTheShownMonth();
    void tooltipListsTheWindows();
    void menuItemShowsAndHidesTheMarks();
    void marksArePainted();
};

void CalendarMarksTest::marksFollowTheShownMonth() {
    TChnCalendar c;
    c.SetDateTime(Day(2013, 5, 20));
    for (int i = 1; i <= kDayCells; ++i)
        QCOMPARE(c.Cell(i).Marks, std::string());
    c.SetMarks(SampleMarks());
    QCOMPARE(c.Cell(CellOf(c, 16)).Marks, std::string("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(c.Cell(CellOf(c, 31)).Marks, std::string("个股 第1周期 +14天"));
    QCOMPARE(c.Cell(CellOf(c, 3)).Marks, std::string());

    c.SetDateTime(Day(2013, 6, 10));  // the next month brings its own
    QCOMPARE(c.Cell(CellOf(c, 3)).Marks, std::string("鲁卡斯 F 3"));
    QCOMPARE(c.Cell(CellOf(c, 16)).Marks, std::string());

    c.SetMarks(DayMarks());  // a cleared page
    QCOMPARE(c.Cell(CellOf(c, 3)).Marks, std::string());
    c.SetDateTime(Day(2013, 5, 20));
    QCOMPARE(c.Cell(CellOf(c, 16)).Marks, std::string());
}

void CalendarMarksTest::tooltipListsTheWindows() {
    TChnCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.SetDateTime(Day(2013, 5, 20));
    c.SetMarks(SampleMarks());
    const int marked = CellOf(c, 16);
    QCOMPARE(c.MarkToolTip(marked), QStringLiteral("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(c.MarkToolTip(CellOf(c, 17)), QString());

    // The grid's tooltip event shows them; an unmarked cell leaves the event to the parents.
    const QPoint at = CellRect(c, marked).center();
    QHelpEvent onMarked(QEvent::ToolTip, at, c.DayGrid()->mapToGlobal(at));
    QApplication::sendEvent(c.DayGrid(), &onMarked);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("斐波那契 F 2\n波浪 0.382"));
    QToolTip::hideText();
    const QPoint plain = CellRect(c, CellOf(c, 17)).center();
    QHelpEvent onPlain(QEvent::ToolTip, plain, c.DayGrid()->mapToGlobal(plain));
    QApplication::sendEvent(c.DayGrid(), &onPlain);
    QVERIFY(!onPlain.isAccepted());

    c.SetMarksVisible(false);
    QCOMPARE(c.MarkToolTip(marked), QString());
}

void CalendarMarksTest::menuItemShowsAndHidesTheMarks() {
    TChnCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(c.MarksVisible());
    QAction* item = c.MarksAction();
    QVERIFY(item);
    QCOMPARE(item->objectName(), QStringLiteral("MenuMarks"));
    QCOMPARE(item->text(), QStringLiteral("显示时间窗口"));
    QVERIFY(c.PopupMenu()->actions().contains(item));
    QVERIFY(item->isCheckable() && item->isChecked());

    QSignalSpy changes(&c, &TChnCalendar::marksVisibleChanged);
    item->trigger();
    QVERIFY(!c.MarksVisible());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    // The property, as a settings store writes it, moves the check along.
    QVERIFY(c.setProperty("marksVisible", true));
    QVERIFY(item->isChecked());
    QCOMPARE(changes.size(), 2);
    c.SetMarksVisible(true);  // no change, no signal
    QCOMPARE(changes.size(), 2);

    // A right click on the grid, with the title shown, opens the menu holding the item.
    c.SetShowTitle(true);
    const QPoint at = CellRect(c, 10).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, c.DayGrid()->mapToGlobal(at));
    QApplication::sendEvent(c.DayGrid(), &click);
    QVERIFY(c.PopupMenu()->isVisible());
    c.PopupMenu()->hide();
}

void CalendarMarksTest::marksArePainted() {
    TChnCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.SetDateTime(Day(2013, 5, 20));
    c.SetMarks(SampleMarks());
    const auto cornerColour = [&c](int i) {
        const QImage grid = c.DayGrid()->grab().toImage();
        const QRect cell = CellRect(c, i);
        const qreal ratio = grid.devicePixelRatio();
        return grid.pixelColor(
            QPointF((cell.right() - 1) * ratio, (cell.top() + 1) * ratio).toPoint());
    };
    QVERIFY(IsMarkColour(cornerColour(CellOf(c, 16))));
    QVERIFY(IsMarkColour(cornerColour(CellOf(c, 31))));
    QVERIFY(!IsMarkColour(cornerColour(CellOf(c, 17))));
    c.SetMarksVisible(false);
    QVERIFY(!IsMarkColour(cornerColour(CellOf(c, 16))));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::CalendarMarksTest)
#include "calendar_marks_test.moc"
