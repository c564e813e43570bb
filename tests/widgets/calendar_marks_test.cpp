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
int CellOf(const ChineseCalendar& c, int dayOfMonth) {
    for (int i = 1; i <= kLastDayCell; ++i)
        if (c.cell(i).DayOfMonth == dayOfMonth) return i;
    return 0;
}

QRect CellRect(const ChineseCalendar& c, int i) {
    return c.dayGrid()->cellRect((i - 1) % 7 + 1, (i - 1) / 7 + 1);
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
    ChineseCalendar c;
    c.setDateValue(Day(2013, 5, 20));
    for (int i = 1; i <= kDayCells; ++i)
        QCOMPARE(c.cell(i).Marks, std::string());
    c.setMarks(SampleMarks());
    QCOMPARE(c.cell(CellOf(c, 16)).Marks, std::string("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(c.cell(CellOf(c, 31)).Marks, std::string("个股 第1周期 +14天"));
    QCOMPARE(c.cell(CellOf(c, 3)).Marks, std::string());

    c.setDateValue(Day(2013, 6, 10));  // the next month brings its own
    QCOMPARE(c.cell(CellOf(c, 3)).Marks, std::string("鲁卡斯 F 3"));
    QCOMPARE(c.cell(CellOf(c, 16)).Marks, std::string());

    c.setMarks(DayMarks());  // a cleared page
    QCOMPARE(c.cell(CellOf(c, 3)).Marks, std::string());
    c.setDateValue(Day(2013, 5, 20));
    QCOMPARE(c.cell(CellOf(c, 16)).Marks, std::string());
}

void CalendarMarksTest::tooltipListsTheWindows() {
    ChineseCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2013, 5, 20));
    c.setMarks(SampleMarks());
    const int marked = CellOf(c, 16);
    QCOMPARE(c.markToolTip(marked), QStringLiteral("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(c.markToolTip(CellOf(c, 17)), QString());

    // The grid's tooltip event shows them; an unmarked cell leaves the event to the parents.
    const QPoint at = CellRect(c, marked).center();
    QHelpEvent onMarked(QEvent::ToolTip, at, c.dayGrid()->mapToGlobal(at));
    QApplication::sendEvent(c.dayGrid(), &onMarked);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("斐波那契 F 2\n波浪 0.382"));
    QToolTip::hideText();
    const QPoint plain = CellRect(c, CellOf(c, 17)).center();
    QHelpEvent onPlain(QEvent::ToolTip, plain, c.dayGrid()->mapToGlobal(plain));
    QApplication::sendEvent(c.dayGrid(), &onPlain);
    QVERIFY(!onPlain.isAccepted());

    c.setMarksVisible(false);
    QCOMPARE(c.markToolTip(marked), QString());
}

void CalendarMarksTest::menuItemShowsAndHidesTheMarks() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(c.marksVisible());
    QAction* item = c.marksAction();
    QVERIFY(item);
    QCOMPARE(item->objectName(), QStringLiteral("MenuMarks"));
    QCOMPARE(item->text(), QStringLiteral("显示时间窗口"));
    QVERIFY(c.popupMenu()->actions().contains(item));
    QVERIFY(item->isCheckable() && item->isChecked());

    QSignalSpy changes(&c, &ChineseCalendar::marksVisibleChanged);
    item->trigger();
    QVERIFY(!c.marksVisible());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    // The property, as a settings store writes it, moves the check along.
    QVERIFY(c.setProperty("marksVisible", true));
    QVERIFY(item->isChecked());
    QCOMPARE(changes.size(), 2);
    c.setMarksVisible(true);  // no change, no signal
    QCOMPARE(changes.size(), 2);

    // A right click on the grid, with the title shown, opens the menu holding the item.
    c.setShowTitle(true);
    const QPoint at = CellRect(c, 10).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, c.dayGrid()->mapToGlobal(at));
    QApplication::sendEvent(c.dayGrid(), &click);
    QVERIFY(c.popupMenu()->isVisible());
    c.popupMenu()->hide();
}

void CalendarMarksTest::marksArePainted() {
    ChineseCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2013, 5, 20));
    c.setMarks(SampleMarks());
    const auto cornerColour = [&c](int i) {
        const QImage grid = c.dayGrid()->grab().toImage();
        const QRect cell = CellRect(c, i);
        const qreal ratio = grid.devicePixelRatio();
        return grid.pixelColor(
            QPointF((cell.right() - 1) * ratio, (cell.top() + 1) * ratio).toPoint());
    };
    QVERIFY(IsMarkColour(cornerColour(CellOf(c, 16))));
    QVERIFY(IsMarkColour(cornerColour(CellOf(c, 31))));
    QVERIFY(!IsMarkColour(cornerColour(CellOf(c, 17))));
    c.setMarksVisible(false);
    QVERIFY(!IsMarkColour(cornerColour(CellOf(c, 16))));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::CalendarMarksTest)
#include "calendar_marks_test.moc"
