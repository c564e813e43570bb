/*
 * Drives the Chinese calendar widget through its navigation inputs and checks where the selected
 * date ends up. Each slot builds a ChineseCalendar, usually shows it so the grid, menus and labels
 * are laid out, sets a date with setDateValue, then sends spinner steps, wheel, mouse, key or
 * context-menu events, or triggers menu actions found by object name. Results are read back
 * through dateValue, the spinners' positions, label texts, the grid's row and column, and
 * QSignalSpy counts or lambdas connected to changed, dateSelected and dateClicked. A DateTime
 * equal to DateTime{}, written as 0 in the case tables, stands for a refused move that must leave
 * date and signals untouched.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include "calendar_parts.h"
#include "widgets/calendar_menus.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/up_down.h"

namespace tarnvik {

using namespace calendar_parts;

namespace {

// Midnight of the given civil date, so a result compared against it must carry no time of day.
DateTime Day(int year, int month, int day) {
    return {TryEncodeDate(year, month, day).value(), 0};
}

// The same day at a time of day, in milliseconds.
DateTime At(DateTime day, std::int32_t millisecond) {
    return {day.day, millisecond};
}

// Looks only at the menu's direct actions and returns the first whose objectName matches, or
// nullptr; callers that trigger the result at once rely on the name being there.
QAction* Item(QMenu* menu, const QString& name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

// Takes column before row, as cellRect does; the QPoint tables below store the column in x and the
// row in y.
QPoint Centre(const ChineseCalendar& c, int column, int row) {
    return Grid(c).cellRect(column, row).center();
}

// Hides both title menus so the next visibility check starts with neither open; the grid's
// popupMenu is closed separately.
void CloseMenus(const ChineseCalendar& c) {
    Menu(c, "monthMenu").hide();
    Menu(c, "yearMenu").hide();
}

}  // namespace

class CalendarNavigationTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test slot, so every slot sees the same face substitutions.
    void initTestCase() { InstallFaceSubstitutions(); }
    void spinnerStepsKeepTheDay();
    void yearTextsHoweverTheDateWasReached();
    void wheelStepsMonths();
    void monthMenuItemsAndTags();
    void yearMenuItemsAndTags();
    void menuPicksKeepTheDay();
    void titlePartsOpenTheirMenus();
    void todayLinkSetsNowEachTime();
    void rightClickOnTheGrid();
    void clicksOnCellsWithoutADayChangeNothing();
    void clickingTheSelectedDayDropsTheTimeOfDay();
    void arrowKeysMoveOnlyBetweenDays();
    void singleClickOnAnotherDayEventOrder();
    void keysAfterAPressFireDateClickUntilThePointerLeaves();
};

// A step moves month or year while keeping the day of month, clamped to the target month's length:
// 31 March 2011 down gives 28 February, 31 January 2012 up gives 29 February in the leap year.
// Steps past December 2100 or below year 1 are refused.
void CalendarNavigationTest::spinnerStepsKeepTheDay() {
    enum Spinner { Month, Year };
    struct Case {
        const char* name;
        DateTime start;
        Spinner spinner;
        int delta;
        DateTime expected;  // 0: unchanged
    };
    // A quarter day, six hours, so an accepted step is seen to reset the time to midnight.
    const std::int32_t time = kMillisecondsPerDay / 4;  // a step drops the time of day
    const Case cases[] = {
        {"December 2010 up", At(Day(2010, 12, 15), time), Month, 1, Day(2011, 1, 15)},
        {"January 2011 down", At(Day(2011, 1, 15), time), Month, -1, Day(2010, 12, 15)},
        {"31 March down", At(Day(2011, 3, 31), time), Month, -1, Day(2011, 2, 28)},
        {"31 January 2012 up", At(Day(2012, 1, 31), time), Month, 1, Day(2012, 2, 29)},
        {"31 May up", At(Day(2011, 5, 31), time), Month, 1, Day(2011, 6, 30)},
        {"29 February 2012 year up", At(Day(2012, 2, 29), time), Year, 1, Day(2013, 2, 28)},
        {"year down", At(Day(2012, 7, 4), time), Year, -1, Day(2011, 7, 4)},
        {"beyond December 2100", At(Day(2100, 12, 10), time), Month, 1, 0},
        {"year spinner at 2100", At(Day(2100, 6, 5), time), Year, 1, 0},
        {"year spinner at 1", At(Day(1, 6, 5), time), Year, -1, 0},
        {"January of year 1 up", At(Day(1, 1, 31), time), Month, 1, Day(1, 2, 28)},
    };
    // A fresh calendar per case keeps one case's date and spinner state from leaking into the
    // next.
    for (const Case& test : cases) {
        ChineseCalendar c;
        c.setDateValue(test.start);
        QSignalSpy changes(&c, &ChineseCalendar::changed);
        (test.spinner == Month ? &MonthSpin(c) : &YearSpin(c))->step(test.delta);
        // For a refused step the expected value is the start itself, time of day included.
        const DateTime expected = test.expected == DateTime{} ? test.start : test.expected;
        QVERIFY2(c.dateValue() == expected, test.name);
        // Exactly one changed signal per accepted step, none when refused.
        QCOMPARE(changes.count(), test.expected == DateTime{} ? 0 : 1);
        // The spinners and the year label must follow the date, whether it moved or not.
        const CivilDate shown = DecodeDate(expected.day);
        QVERIFY2(YearSpin(c).position() == shown.year, test.name);
        QVERIFY2(MonthSpin(c).position() == shown.month, test.name);
        QCOMPARE(Label(c, "yearLabel").text(), QString::number(shown.year));
    }

    // Below year 1 no day exists: the step is refused like one after December 2100.
    ChineseCalendar c;
    c.setDateValue(Day(1, 1, 5));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // Stepping back from January of year 1 would need year 0; the date, both spinners and the
    // signal count stay put.
    MonthSpin(c).step(-1);
    QCOMPARE(c.dateValue(), Day(1, 1, 5));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(YearSpin(c).position(), 1);
    QCOMPARE(MonthSpin(c).position(), 1);
}

// The wheel over the grid steps months, up (away from the user) to earlier ones, and stops at
// the ends of the range as the month spinner does.
void CalendarNavigationTest::wheelStepsMonths() {
    struct Case {
        const char* name;
        DateTime start;
        int angle;  // eighths of a degree, 120 per notch
        DateTime expected;
    };
    // Each whole notch of 120 steps one month, clamping the day as the spinner does: 31 March 2024
    // up gives 29 February, and 240 from 10 February gives 10 December 2023. A single 60 event
    // moves nothing.
    const Case cases[] = {
        {"up", Day(2024, 3, 31), 120, Day(2024, 2, 29)},
        {"down", Day(2024, 12, 15), -120, Day(2025, 1, 15)},
        {"two notches up", Day(2024, 2, 10), 240, Day(2023, 12, 10)},
        {"half notches", Day(2024, 2, 10), 60, Day(2024, 2, 10)},
        {"up at January of year 1", Day(1, 1, 20), 120, Day(1, 1, 20)},
        {"down at December 2100", Day(2100, 12, 20), -120, Day(2100, 12, 20)},
    };
    for (const Case& test : cases) {
        ChineseCalendar c;
        // Shown at a fixed size so cell (3, 3) has a real position to aim the wheel at.
        c.resize(600, 400);
        c.show();
        c.setDateValue(test.start);
        const QPointF at = Grid(c).cellRect(3, 3).center();
        // The angle goes into the vertical angleDelta with no pixel delta, as a plain mouse wheel
        // would send it.
        QWheelEvent wheel(at, Grid(c).mapToGlobal(at), QPoint(), QPoint(0, test.angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Grid(c), &wheel);
        QVERIFY2(c.dateValue() == test.expected, test.name);
        const CivilDate shown = DecodeDate(test.expected.day);
        QVERIFY2(MonthSpin(c).position() == shown.month, test.name);
        QVERIFY2(YearSpin(c).position() == shown.year, test.name);
    }
}

// The title's year name and animal and the summary's reign era are those of the selected date,
// whether the month was reached by stepping forward, stepping back, a year step or directly.
void CalendarNavigationTest::yearTextsHoweverTheDateWasReached() {
    struct Case {
        int year, month, day;
        const char* yearName;
        const char* animal;
        const char* summary;  // the start of the summary line
    };
    // The cases straddle the Chinese new year: 3 and 4 February 2024 must give different year
    // names and animals. The 1911 pair must give different names but the same era summary.
    const Case cases[] = {
        {2024, 2, 3, "癸卯", "兔年", "2024-02-03 农历"},
        {2024, 2, 4, "甲辰", "龙年", "2024-02-04"},
        {2024, 2, 10, "甲辰", "龙年", "2024-02-10"},
        {2023, 1, 22, "壬寅", "虎年", "2023-01-22"},
        {2023, 2, 4, "癸卯", "兔年", "2023-02-04"},
        {2013, 2, 9, "癸巳", "蛇年", "2013-02-09"},
        {1911, 1, 15, "庚戌", "狗年", "[近、现代]中华民国  民国元年 农历"},
        {1911, 2, 5, "辛亥", "猪年", "[近、现代]中华民国  民国元年 农历"},
    };
    enum Path { Direct, MonthForward, MonthBack, YearForward, YearBack };
    for (const Case& test : cases) {
        const DateTime target = Day(test.year, test.month, test.day);
        for (const Path path : {Direct, MonthForward, MonthBack, YearForward, YearBack}) {
            ChineseCalendar c;
            // Each path starts one month or year away from the target, opposite to the step, so
            // the step lands on it. For MonthBack and 3 February 2024 the start is 3 March 2024
            // and the step is −1. All target days are 22 or less, so QDate's shift never clamps.
            const int monthDelta = path == MonthForward ? 1 : path == MonthBack ? -1 : 0;
            const int yearDelta = path == YearForward ? 1 : path == YearBack ? -1 : 0;
            QDate start = QDate(test.year, test.month, test.day).addMonths(-monthDelta);
            start = start.addYears(-yearDelta);
            c.setDateValue(Day(start.year(), start.month(), start.day()));
            if (monthDelta != 0) MonthSpin(c).step(monthDelta);
            if (yearDelta != 0) YearSpin(c).step(yearDelta);
            // For Direct both deltas are zero, so the start is already the target and no step is
            // taken.
            if (path == Direct) c.setDateValue(target);
            const QString where = QStringLiteral("%1-%2-%3 path %4")
                                      .arg(test.year)
                                      .arg(test.month)
                                      .arg(test.day)
                                      .arg(static_cast<int>(path));
            QVERIFY2(c.dateValue() == target, qPrintable(where));
            // The year-cycle and animal cells of the shown month carry the year texts in DayText.
            QVERIFY2(c.shownMonth().Cell(kYearCycleCell).DayText == test.yearName,
                     qPrintable(where));
            QVERIFY2(c.shownMonth().Cell(kAnimalCell).DayText == test.animal, qPrintable(where));
            // Only the start of the summary is compared; a failure prints the whole label for
            // diagnosis.
            QVERIFY2(Label(c, "selectedLabel").text().startsWith(QString::fromUtf8(test.summary)),
                     qPrintable(where + " " + Label(c, "selectedLabel").text()));
        }
    }
}

void CalendarNavigationTest::monthMenuItemsAndTags() {
    ChineseCalendar c;
    c.show();  // the menus are built with the window
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const QList<QAction*> items = Menu(c, "monthMenu").actions();
    // 14 items: today, a separator and the twelve months.
    QCOMPARE(items.size(), 14);
    QCOMPARE(items[0]->objectName(), QStringLiteral("MenuMonth_ToDay"));
    QCOMPARE(items[0]->text(), QStringLiteral("今日"));
    // Today is the default action and is drawn bold.
    QCOMPARE(Menu(c, "monthMenu").defaultAction(), items[0]);
    QVERIFY(items[0]->font().bold());
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[1]->objectName(), QStringLiteral("MenuMonth_ToDay_"));
    for (int m = 1; m <= 12; ++m) {
        const QAction* item = items[m + 1];
        // Object names count months from 0 while the tags count from 1: "MenuMonth_0" carries tag
        // 1 for January.
        QCOMPARE(item->objectName(), QStringLiteral("MenuMonth_") + QString::number(m - 1));
        QCOMPARE(MenuTag(*item), m);
    }
    QCOMPARE(items[2]->text(), QStringLiteral("一月"));
    QCOMPARE(items[13]->text(), QStringLiteral("十二月"));
}

void CalendarNavigationTest::yearMenuItemsAndTags() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QMenu* menu = &Menu(c, "yearMenu");
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 24);  // 今日, -, 历史日期, -, 20 decades
    QCOMPARE(items[0]->objectName(), QStringLiteral("MenuYear_ToDay"));
    QCOMPARE(menu->defaultAction(), items[0]);
    QCOMPARE(items[1]->objectName(), QStringLiteral("MenuYear_ToDay_1"));
    QCOMPARE(items[3]->objectName(), QStringLiteral("MenuYear_ToDay_2"));
    QVERIFY(items[1]->isSeparator() && items[3]->isSeparator());

    // The history submenu holds 19 centuries. Each has a caption and tag 0 and a submenu of ten
    // years every tenth year: the first century runs 10 to 100, the last 1810 to 1900.
    QMenu* history = items[2]->menu();
    QVERIFY(history);
    QCOMPARE(items[2]->text(), QStringLiteral("历史日期"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("MenuYear_History"));
    QCOMPARE(history->actions().size(), 19);
    struct Century {
        const char* caption;
        const char* name;
        int first, last;
    };
    for (const Century& century : {Century{"0", "MenuYear_History_10", 10, 100},
                                   Century{"1700", "MenuYear_History_1710", 1710, 1800},
                                   Century{"1800", "MenuYear_History_1810", 1810, 1900}}) {
        QAction* item = Item(history, QString::fromLatin1(century.name));
        QVERIFY(item && item->menu());
        QCOMPARE(item->text(), QString::fromLatin1(century.caption));
        QCOMPARE(MenuTag(*item), 0);
        const QList<QAction*> years = item->menu()->actions();
        QCOMPARE(years.size(), 10);
        QCOMPARE(MenuTag(*years.front()), century.first);
        QCOMPARE(MenuTag(*years.back()), century.last);
        QCOMPARE(years.back()->objectName(),
                 QStringLiteral("MenuYear_History_") + QString::number(century.last));
    }

    // Every tenth year from 10 to 1900 and every year from 1900 to 2099; 1900 twice.
    std::multiset<int> offered;
    // mid(2) skips today and the first separator. The walk goes two levels deep for the history
    // centuries and one level for each decade; separators have no menu and are passed over.
    for (QAction* group : items.mid(2))
        if (QMenu* sub = group->menu())
            for (QAction* inner : sub->actions()) {
                if (QMenu* years = inner->menu())
                    for (QAction* year : years->actions())
                        offered.insert(MenuTag(*year));
                else
                    offered.insert(MenuTag(*inner));
            }
    // 190 tenth years from 10 to 1900 plus 200 single years from 1900 to 2099 give 390. 1900 ends
    // the last century and opens the first decade, so it is counted twice; 1895 is in neither.
    QCOMPARE(offered.size(), std::size_t{390});
    QCOMPARE(offered.count(1900), std::size_t{2});
    QCOMPARE(offered.count(1895), std::size_t{0});
    QCOMPARE(*offered.begin(), 10);
    QCOMPARE(*offered.rbegin(), 2099);
    // The decade item shares the name "MenuYear_2090" with the first year in its submenu; Item
    // finds the decade because it searches only the top level.
    QAction* decade = Item(menu, QStringLiteral("MenuYear_2090"));
    QVERIFY(decade && decade->menu());
    QCOMPARE(decade->text(), QStringLiteral("2090"));
    QCOMPARE(decade->menu()->actions().front()->objectName(), QStringLiteral("MenuYear_2090"));
    QCOMPARE(decade->menu()->actions().back()->objectName(), QStringLiteral("MenuYear_2099"));
}

void CalendarNavigationTest::menuPicksKeepTheDay() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2012, 1, 30));
    // A month pick keeps the day, clamped: 30 January becomes 29 February in 2012 and 28 February
    // in 2013.
    Item(&Menu(c, "monthMenu"), QStringLiteral("MenuMonth_1"))->trigger();  // February
    QCOMPARE(c.dateValue(), Day(2012, 2, 29));
    c.setDateValue(Day(2013, 1, 30));
    Item(&Menu(c, "monthMenu"), QStringLiteral("MenuMonth_1"))->trigger();
    QCOMPARE(c.dateValue(), Day(2013, 2, 28));

    QMenu* history = Item(&Menu(c, "yearMenu"), QStringLiteral("MenuYear_History"))->menu();
    QMenu* century = Item(history, QStringLiteral("MenuYear_History_1710"))->menu();
    // A year pick keeps month and day, so 28 February 2013 becomes 28 February 1720, and the year
    // spinner follows.
    Item(century, QStringLiteral("MenuYear_History_1720"))->trigger();
    QCOMPARE(c.dateValue(), Day(1720, 2, 28));
    QCOMPARE(YearSpin(c).position(), 1720);

    // Today sets the current local date and time, so the result is bracketed by two NowLocal
    // readings.
    const DateTime before = NowLocal();
    Item(&Menu(c, "yearMenu"), QStringLiteral("MenuYear_ToDay"))->trigger();
    QVERIFY(c.dateValue() >= before && c.dateValue() <= NowLocal());
}

void CalendarNavigationTest::titlePartsOpenTheirMenus() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    QTest::mouseClick(&Label(c, "monthLabel"), Qt::LeftButton);
    QVERIFY(Menu(c, "monthMenu").isVisible());
    CloseMenus(c);
    QTest::mouseClick(&Label(c, "yearLabel"), Qt::LeftButton);
    QVERIFY(Menu(c, "yearMenu").isVisible());
    CloseMenus(c);
    // A right click on the year or month parts pops up their menu as well.
    for (const auto& [part, menu] : {std::pair{&Label(c, "yearLabel"), &Menu(c, "yearMenu")},
                                     std::pair{&Label(c, "monthLabel"), &Menu(c, "monthMenu")}}) {
        // Context-menu events go straight to each label, two pixels in, with the matching global
        // position.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {2, 2},
                                     part->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(part, &rightClick);
        QVERIFY(menu->isVisible());
        CloseMenus(c);
    }
    // The summary line does nothing.
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // A click on the summary line opens no menu and changes nothing.
    QTest::mouseClick(&Label(c, "selectedLabel"), Qt::LeftButton);
    QVERIFY(!Menu(c, "monthMenu").isVisible() && !Menu(c, "yearMenu").isVisible());
    QCOMPARE(changes.count(), 0);
}

void CalendarNavigationTest::todayLinkSetsNowEachTime() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    const DateTime before = NowLocal();
    // Each left click sets the current time, not just today's date.
    QTest::mouseClick(&Label(c, "todayLink"), Qt::LeftButton);
    QVERIFY(c.dateValue() >= before);
    // The wait makes the second click's time differ from the first, so it counts as a change too:
    // two in all.
    QTest::qWait(5);  // the time of day moves on
    QTest::mouseClick(&Label(c, "todayLink"), Qt::LeftButton);
    QCOMPARE(changes.count(), 2);
    // A right click on the link is ignored.
    QTest::mouseClick(&Label(c, "todayLink"), Qt::RightButton);
    QCOMPARE(changes.count(), 2);
}

void CalendarNavigationTest::rightClickOnTheGrid() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    DayGrid* grid = &Grid(c);
    auto rightClick = [&] {
        const QPoint at = Centre(c, 3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &event);
    };
    CalendarLook look = c.look();
    look.showTitle = false;
    c.setLook(look);
    // Without the title the grid's right click opens the year menu, not the control's popup menu.
    rightClick();
    QVERIFY(Menu(c, "yearMenu").isVisible());
    QVERIFY(!Menu(c, "popupMenu").isVisible());
    CloseMenus(c);

    // With the title the control's own menu opens.
    look.showTitle = true;
    c.setLook(look);
    rightClick();
    QVERIFY(!Menu(c, "yearMenu").isVisible());
    QVERIFY(Menu(c, "popupMenu").isVisible());
    Menu(c, "popupMenu").hide();
}

void CalendarNavigationTest::clicksOnCellsWithoutADayChangeNothing() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const DateTime x = At(Day(2015, 3, 18), kMillisecondsPerDay / 2);
    c.setDateValue(x);  // March 2015 fills cells 1 to 31
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // Cells are numbered row by row from 1 at column 1, row 1: column 4, row 5 is 4 × 7 + 4 = 32.
    // The list also covers the weekday titles in row 0, the week-number column 0 and the filler
    // column 8.
    const QPoint cells[] = {{4, 5} /* cell 32 */,     {2, 6}, {5, 6} /* star sign */, {3, 0},
                            {0, 2} /* week number */, {8, 2}};
    for (const QPoint& cell : cells) {
        QTest::mouseClick(&Grid(c), Qt::LeftButton, {}, Centre(c, cell.x(), cell.y()));
        QCOMPARE(c.dateValue(), x);
        // The selection stays on 18 March, a Wednesday in column 4, row 3.
        QCOMPARE(Grid(c).col(), 4);
        QCOMPARE(Grid(c).row(), 3);
    }
    QCOMPARE(changes.count(), 0);
}

void CalendarNavigationTest::clickingTheSelectedDayDropsTheTimeOfDay() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(At(Day(2015, 3, 18), kMillisecondsPerDay / 2));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // Clicking the already selected day resets noon to midnight, one change; a second click sets
    // the same value and emits nothing.
    QTest::mouseClick(&Grid(c), Qt::LeftButton, {}, Centre(c, 4, 3));
    QCOMPARE(c.dateValue(), Day(2015, 3, 18));
    QCOMPARE(changes.count(), 1);
    QTest::mouseClick(&Grid(c), Qt::LeftButton, {}, Centre(c, 4, 3));
    QCOMPARE(changes.count(), 1);
}

void CalendarNavigationTest::arrowKeysMoveOnlyBetweenDays() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    struct Case {
        DateTime start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        DateTime expected;  // 0: refused
    };
    // An empty modifier set, for the plain key presses.
    const Qt::KeyboardModifiers none;
    const Case cases[] = {
        {Day(2015, 3, 1), Qt::Key_Left, none, 0},  // Sunday: not to the week number
        {Day(2015, 3, 1), Qt::Key_Up, none, 0},    // not to the weekday titles
        {Day(2015, 3, 1), Qt::Key_Right, none, Day(2015, 3, 2)},
        {Day(2015, 3, 1), Qt::Key_Down, none, Day(2015, 3, 8)},
        {Day(2015, 3, 28), Qt::Key_Right, none, 0},  // Saturday: not to the filler
        {Day(2015, 3, 31), Qt::Key_Right, none, 0},  // an empty cell
        {Day(2015, 3, 31), Qt::Key_Down, none, 0},   // cell 38
        {Day(2015, 3, 26), Qt::Key_Down, none, 0},   // the star-sign title cell
        {Day(2015, 3, 18), Qt::Key_Home, none, Day(2015, 3, 15)},
        {Day(2015, 3, 18), Qt::Key_End, none, Day(2015, 3, 21)},
        {Day(2015, 3, 18), Qt::Key_PageUp, none, Day(2015, 3, 4)},
        {Day(2015, 3, 18), Qt::Key_PageDown, none, 0},  // row 6 is empty in March 2015
        {Day(2015, 8, 17), Qt::Key_PageDown, none, Day(2015, 8, 31)},
        {Day(2015, 3, 18), Qt::Key_Home, Qt::ControlModifier, Day(2015, 3, 1)},
        {Day(2015, 3, 18), Qt::Key_End, Qt::ControlModifier, 0},   // the animal-year cell
        {Day(2015, 8, 19), Qt::Key_Home, Qt::ControlModifier, 0},  // 1 August is a Saturday
    };
    // One calendar serves all cases; setDateValue before each key puts the selection back on the
    // case's start.
    for (const Case& test : cases) {
        c.setDateValue(test.start);
        const int row = Grid(c).row();
        const int column = Grid(c).col();
        QTest::keyClick(&Grid(c), test.key, test.modifiers);
        // A refused key must leave the date and the grid's row and column as they were.
        const DateTime expected = test.expected == DateTime{} ? test.start : test.expected;
        QCOMPARE(c.dateValue(), expected);
        if (test.expected == DateTime{}) {
            QCOMPARE(Grid(c).row(), row);
            QCOMPARE(Grid(c).col(), column);
        }
    }

    // A refused move still reports a click: with the pointer on the current day it selects.
    c.setDateValue(Day(2015, 3, 1));
    // Column 1, row 1 is 1 March, the selected day. The refused Left still counts as a click there
    // and emits dateSelected once.
    QCursor::setPos(Grid(c).mapToGlobal(Centre(c, 1, 1)));
    QSignalSpy selects(&c, &ChineseCalendar::dateSelected);
    QTest::keyClick(&Grid(c), Qt::Key_Left);
    QCOMPARE(selects.count(), 1);
}

void CalendarNavigationTest::singleClickOnAnotherDayEventOrder() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));  // row 3, column 4
    DayGrid* grid = &Grid(c);
    QTest::mouseClick(grid, Qt::LeftButton, {}, Centre(c, 4, 3));  // sets MousePressed

    QStringList events;
    connect(&c, &ChineseCalendar::dateSelected, [&] { events << QStringLiteral("select"); });
    connect(&c, &ChineseCalendar::changed, [&] { events << QStringLiteral("change"); });
    connect(&c, &ChineseCalendar::dateClicked, [&] { events << QStringLiteral("click"); });
    const QPoint x = Centre(c, 5, 1);  // 5 March: another row and column
    QCursor::setPos(grid->mapToGlobal(x));
    QTest::mousePress(grid, Qt::LeftButton, {}, x);
    QCOMPARE(c.dateValue(), Day(2015, 3, 5));
    // A press on another day selects it, emits changed, then dateClicked, in that order; the
    // release adds one more dateSelected.
    QCOMPARE(events, QStringList({"select", "change", "click"}));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, x);
    QCOMPARE(events, QStringList({"select", "change", "click", "select"}));
}

void CalendarNavigationTest::keysAfterAPressFireDateClickUntilThePointerLeaves() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    DayGrid* grid = &Grid(c);
    QSignalSpy clicks(&c, &ChineseCalendar::dateClicked);
    // Right moves 18 to 19 March with no click yet. The mouse click puts the selection back on 18,
    // and the next Right, with the flag set, moves to 19 and fires one click.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(clicks.count(), 0);  // no press yet
    QTest::mouseClick(grid, Qt::LeftButton, {}, Centre(c, 4, 3));
    QCOMPARE(clicks.count(), 0);  // the press that first sets the flag does not fire it
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(clicks.count(), 1);
    QEvent leave(QEvent::Leave);
    // After the Leave, Right moves 19 to 20 March without firing, so the count stays at one.
    QApplication::sendEvent(&Label(c, "yearLabel"), &leave);  // leaving any part clears the flag
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(c.dateValue(), Day(2015, 3, 20));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::CalendarNavigationTest)
#include "calendar_navigation_test.moc"
