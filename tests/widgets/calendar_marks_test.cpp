/*
 * Tests how day marks, the short texts kept per date in a DayMarks, reach the Chinese calendar's
 * month view. Each slot builds a fresh ChineseCalendar, selects a day in May 2013 and installs the
 * same sample marks. It then reads them back one of three ways: from the cells of shownMonth, from
 * the tooltip the grid gives for a synthetic help event, or from a grabbed image of the grid. The
 * marksVisible property, its change signal and the checkable popup-menu item are checked to stay
 * in step.
 */
#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "calendar_parts.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"

namespace tarnvik {

using namespace calendar_parts;

namespace {

// Midnight of the given civil date; the time of day is zero, so comparisons against dateValue see
// only the day.
DateTime Day(int year, int month, int day) {
    return {TryEncodeDate(year, month, day).value(), 0};
}

// May 2013: the 16th holds two windows, the 31st one; June 3rd one more.
DayMarks SampleMarks() {
    // Two marks on the same date are kept in the order added; the shown cell joins them with a
    // newline.
    DayMarks marks;
    marks.Add({2013, 5, 16}, "斐波那契 F 2");
    marks.Add({2013, 5, 16}, "波浪 0.382");
    marks.Add({2013, 5, 31}, "个股 第1周期 +14天");
    marks.Add({2013, 6, 3}, "鲁卡斯 F 3");
    return marks;
}

// Reads the text model behind the grid rather than anything painted, so this works without showing
// the widget.
std::string MarksOf(const ChineseCalendar& c, int i) {
    return c.shownMonth().Cell(i).Marks;
}

// The tooltip the grid shows over cell i; empty when it leaves the event to its parents.
QString ToolTipOver(ChineseCalendar& c, int i) {
    // Hiding first keeps a tooltip left over from an earlier call from being read as this one.
    QToolTip::hideText();
    const QPoint at = CellRect(c, i).center();
    QHelpEvent event(QEvent::ToolTip, at, Grid(c).mapToGlobal(at));
    QApplication::sendEvent(&Grid(c), &event);
    // An unaccepted event means the grid passed it on, reported as an empty string.
    if (!event.isAccepted()) return {};
    // "not shown" tells an accepted event whose tip never appeared within qWaitFor's timeout apart
    // from an unmarked cell.
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); })) return QStringLiteral("not shown");
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// Accepts only strong red with middling green (101 to 159) and almost no blue, so day numbers,
// background and selection colours fail it.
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
        QCOMPARE(c.shownMonth().Cell(i).Marks, std::string());
    c.setMarks(SampleMarks());
    QCOMPARE(MarksOf(c, CellOf(c, 16)), std::string("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(MarksOf(c, CellOf(c, 31)), std::string("个股 第1周期 +14天"));
    QCOMPARE(MarksOf(c, CellOf(c, 3)), std::string());

    // Changing month rebuilds the cell marks from the stored DayMarks: June 3rd gains its mark and
    // the 16th, now a June day, has none.
    c.setDateValue(Day(2013, 6, 10));  // the next month brings its own
    QCOMPARE(MarksOf(c, CellOf(c, 3)), std::string("鲁卡斯 F 3"));
    QCOMPARE(MarksOf(c, CellOf(c, 16)), std::string());

    // setMarks replaces the whole set instead of merging, so going back to May finds the 16th
    // empty too.
    c.setMarks(DayMarks());  // a cleared page
    QCOMPARE(MarksOf(c, CellOf(c, 3)), std::string());
    c.setDateValue(Day(2013, 5, 20));
    QCOMPARE(MarksOf(c, CellOf(c, 16)), std::string());
}

void CalendarMarksTest::tooltipListsTheWindows() {
    ChineseCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2013, 5, 20));
    c.setMarks(SampleMarks());
    // The grid's tooltip event shows them; an unmarked cell leaves the event to the parents.
    const int marked = CellOf(c, 16);
    QCOMPARE(ToolTipOver(c, marked), QStringLiteral("斐波那契 F 2\n波浪 0.382"));
    QCOMPARE(ToolTipOver(c, CellOf(c, 17)), QString());
    QCOMPARE(ToolTipOver(c, 40), QString());  // the star sign's cell

    // With marks hidden the grid leaves the tooltip event unaccepted even over a marked day.
    c.setMarksVisible(false);
    QCOMPARE(ToolTipOver(c, marked), QString());
}

void CalendarMarksTest::menuItemShowsAndHidesTheMarks() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(c.marksVisible());
    QMenu& popup = Menu(c, "popupMenu");
    QAction* item = popup.findChild<QAction*>(QStringLiteral("MenuMarks"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("显示时间窗口"));
    QVERIFY(popup.actions().contains(item));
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
    QVERIFY(c.look().showTitle);
    const QPoint at = CellRect(c, 10).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, Grid(c).mapToGlobal(at));
    QApplication::sendEvent(&Grid(c), &click);
    QVERIFY(popup.isVisible());
    popup.hide();
}

void CalendarMarksTest::marksArePainted() {
    ChineseCalendar c;
    c.resize(600, 400);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2013, 5, 20));
    c.setMarks(SampleMarks());
    // Grabs the grid afresh on each call and scales the logical cell corner by devicePixelRatio,
    // sampling one pixel inside the top-right corner of the cell.
    const auto cornerColour = [&c](int i) {
        const QImage grid = Grid(c).grab().toImage();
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
