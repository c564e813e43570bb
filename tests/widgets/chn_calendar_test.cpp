#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/up_down.h"

namespace tarnvik {

namespace {

DateValue Day(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value();
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

class ChnCalendarTest : public QObject {
    Q_OBJECT
  private slots:
    void initialValues();
    void settingTheSameValueDoesNothing();
    void sameDayOtherTimeRefills();
    void datesOutsideTheRangeAreIgnored();
    void fillsTheMonthAndTitle();
    void summaryBeforeAndFrom1949();
    void cellColourSettersRefill();
    void lunarTextsAreWritableUntilTheNextDateChange();
    void gridCurrentCellFollowsTheDate();
    void windowCreationSetsNowAndShowsTitle();
    void cellsAreDistributedOverTheGrid();
    void daySelectionSetsTheDate();
    void theReformMonthAsItWas();
};

void ChnCalendarTest::initialValues() {
    TChnCalendar c;
    QCOMPARE(c.size(), QSize(313, 253));
    QCOMPARE(c.DateTime(), 0.0);
    QVERIFY(!c.ShowTitle());
    QVERIFY(!c.ShowWeekNum());
    QVERIFY(c.ShowFrame());
    QVERIFY(c.ShowBackYearMonth());
    QVERIFY(c.ShowWeekNumLine());
    QVERIFY(!c.HideSelection());
    QVERIFY(!c.YearSpin()->isVisibleTo(&c));
    QCOMPARE(c.AlphaBlend(), 50);
    const std::pair<Colour, Colour> colours[] = {
        {c.ColorTitleWeekLine(), 0xC5C5C5}, {c.ColorTitleWeekEnd(), 0x0000FF},
        {c.ColorTitleWeek(), 0x4F4F4F},     {c.ColorCnDate(), 0x008000},
        {c.ColorDate(), 0x4F4F4F},          {c.ColorHoliday(), 0x0080FF},
        {c.ColorLunarHolDay(), 0xFF5353},   {c.ColorCnHolDay(), 0x0080FF},
        {c.ColorSelectedStart(), 0x53AE00}, {c.ColorSelectedEnd(), 0x65D500},
        {c.ColorSelectedFrame(), 0x469300}, {c.ColorWeekNum(), 0x808080},
        {c.ColorShowFrame(), 0x808080},     {c.ColorBackYear(), 0xDDE8FF},
        {c.ColorBackMonth(), 0xEBEBEB},     {c.ColorTitleToday(), 0xFF0000},
        {c.ColorTitleMonth(), 0xC08080},    {c.ColorTitleYear(), 0xFF0000},
        {c.ColorTitleSelected(), 0x808080}, {c.ColorTitleConstellation(), 0},
        {c.ColorTitleAnimalsYear(), 0},
    };
    for (const auto& [actual, expected] : colours)
        QCOMPARE(actual, expected);
    QVERIFY(c.FontDate().font.bold());
    QCOMPARE(c.FontCnDate().color, Colour{0xEEEEEE});
    QCOMPARE(c.YearSpin()->Min(), 1);
    QCOMPARE(c.YearSpin()->Max(), 2100);
    QCOMPARE(c.MonthSpin()->Min(), 0);
    QCOMPARE(c.MonthSpin()->Max(), 13);
}

void ChnCalendarTest::settingTheSameValueDoesNothing() {
    TChnCalendar c;
    const DateValue x = Day(2013, 2, 9) + 0.5;
    c.SetDateTime(x);
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    c.SetCnDate("marker");
    c.SetDateTime(x);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(c.CnDate(), std::string("marker"));
}

void ChnCalendarTest::sameDayOtherTimeRefills() {
    TChnCalendar c;
    c.SetDateTime(Day(2013, 2, 9) + 0.5);
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    c.SetCnDate("marker");
    c.SetDateTime(Day(2013, 2, 9));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.CnDate(), std::string("腊月廿九"));
}

void ChnCalendarTest::datesOutsideTheRangeAreIgnored() {
    TChnCalendar c;
    c.SetDateTime(Day(2100, 12, 31));
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    for (const DateValue x : {Day(2101, 1, 1), -700000.0, 1.0e9}) {
        c.SetDateTime(x);
        QCOMPARE(c.DateTime(), Day(2100, 12, 31));
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(c.YearLabel()->text(), QStringLiteral("2100"));
    c.SetDateTime(Day(1, 1, 1));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.YearSpin()->Position(), 1);
}

void ChnCalendarTest::fillsTheMonthAndTitle() {
    TChnCalendar c;
    c.SetDateTime(Day(2015, 3, 18));
    QCOMPARE(c.Cell(1).DayText, std::string("1"));
    QCOMPARE(c.Cell(31).DayText, std::string("31"));
    QVERIFY(!c.Cell(32).HasContent);
    QCOMPARE(c.WeekNumber(1), std::string("9"));
    QCOMPARE(c.WeekNumber(6), std::string("14"));
    QCOMPARE(c.YearLabel()->text(), QStringLiteral("2015"));
    QCOMPARE(c.MonthLabel()->text(), QStringLiteral("3"));
    QCOMPARE(c.YearSpin()->Position(), 2015);
    QCOMPARE(c.MonthSpin()->Position(), 3);
    QCOMPARE(c.Cell(kAnimalCell).DayText, std::string("羊年"));
    // The record ends on the month's last day.
    QCOMPARE(c.DayInfo().DateValue, Day(2015, 3, 31));
}

void ChnCalendarTest::summaryBeforeAndFrom1949() {
    TChnCalendar c;
    c.SetDateTime(Day(1948, 12, 31));
    QVERIFY(Utf8(c.SelectedLabel()->text()).starts_with("[近、现代]中华民国  民国38年 农历"));
    c.SetDateTime(Day(1949, 1, 1));
    QVERIFY(Utf8(c.SelectedLabel()->text()).starts_with("1949-01-01 农历"));
}

void ChnCalendarTest::cellColourSettersRefill() {
    TChnCalendar c;
    c.SetDateTime(Day(2013, 2, 10));
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    c.SetColorCnHolDay(0x123456);  // 春节 on 10 February
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.Cell(c.DayGrid()->Row() * 7 - 7 + c.DayGrid()->Col()).LunarLineColor,
             Colour{0x123456});
    c.SetColorDate(0x010101);
    QCOMPARE(c.Cell(2).DayColor, Colour{0x010101});  // Monday column
    QCOMPARE(c.Cell(1).DayColor, kColourRed);        // weekends stay red
    QCOMPARE(changes.count(), 2);
    c.SetColorTitleWeekEnd(0x00FF00);  // drawing only: no refill
    QCOMPARE(changes.count(), 2);
    QCOMPARE(c.Cell(7).DayColor, kColourRed);
}

void ChnCalendarTest::lunarTextsAreWritableUntilTheNextDateChange() {
    TChnCalendar c;
    c.SetDateTime(Day(2020, 5, 23));
    QCOMPARE(c.CnMonth(), std::string("闰四"));
    QCOMPARE(c.CnDay(), std::string("初一"));
    c.SetCnMonth("x");
    c.SetCnDay("y");
    c.SetCnDate("z");
    QCOMPARE(c.CnDate(), std::string("z"));
    c.SetDateTime(Day(2020, 5, 24));
    QCOMPARE(c.CnDate(), std::string("闰四初二"));
    QCOMPARE(c.CnMonth(), std::string("闰四"));
}

void ChnCalendarTest::gridCurrentCellFollowsTheDate() {
    TChnCalendar c;
    QSignalSpy selects(&c, &TChnCalendar::OnDateSelect);
    c.SetDateTime(Day(2015, 8, 31));  // cell 37
    QCOMPARE(c.DayGrid()->Row(), 6);
    QCOMPARE(c.DayGrid()->Col(), 2);
    c.SetDateTime(Day(2015, 3, 1));  // cell 1
    QCOMPARE(c.DayGrid()->Row(), 1);
    QCOMPARE(c.DayGrid()->Col(), 1);
    QCOMPARE(selects.count(), 0);  // the pointer is not over the grid
}

void ChnCalendarTest::windowCreationSetsNowAndShowsTitle() {
    TChnCalendar c;
    const DateValue before = NowLocal();
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(c.DateTime() >= before && c.DateTime() <= NowLocal());
    QVERIFY(c.ShowTitle());
    QVERIFY(c.YearSpin()->isVisible());
    QVERIFY(c.MonthSpin()->isVisible());
}

void ChnCalendarTest::cellsAreDistributedOverTheGrid() {
    struct Layout {
        QSize size;
        bool weekNumbers;
        QRect grid;
        int row1, row6, col0, col1, col8;
    };
    const Layout layouts[] = {
        {{313, 253}, false, {8, 40, 298, 186}, 27, 33, 6, 40, 12},
        {{878, 376}, true, {8, 40, 863, 309}, 47, 56, 18, 119, 12},
    };
    for (const Layout& l : layouts) {
        TChnCalendar c;
        c.SetShowWeekNum(l.weekNumbers);
        c.resize(l.size);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const TDayGrid& g = *c.DayGrid();
        QCOMPARE(g.geometry(), l.grid);
        QCOMPARE(g.RowHeight(0), 18);
        QCOMPARE(g.RowHeight(1), l.row1);
        QCOMPARE(g.RowHeight(5), l.row1);
        QCOMPARE(g.RowHeight(6), l.row6);
        QCOMPARE(g.ColWidth(0), l.col0);
        QCOMPARE(g.ColWidth(1), l.col1);
        QCOMPARE(g.ColWidth(7), l.col1);
        QCOMPARE(g.ColWidth(8), l.col8);
        QCOMPARE(c.BackBitmap().size(), l.size);
    }
}

void ChnCalendarTest::daySelectionSetsTheDate() {
    TChnCalendar c;
    c.SetDateTime(Day(2015, 3, 18) + 0.5);
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    QSignalSpy clicks(&c, &TChnCalendar::OnDateClick);
    TDayGrid& g = *c.DayGrid();
    g.SetRow(1);  // a day of the month: 4 March (row 1, column 4)
    QCOMPARE(c.DateTime(), Day(2015, 3, 4));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clicks.count(), 0);  // no mouse press on the grid
    g.SetRow(6);                  // row 6, column 4: no day there
    QCOMPARE(g.Row(), 1);
    QCOMPARE(c.DateTime(), Day(2015, 3, 4));
    g.SetRow(0);  // the weekday titles are never selected
    QCOMPARE(g.Row(), 1);
}

// October 1582 goes from the 4th to the 15th: the skipped days cannot be selected, and a step
// that keeps the day of the month lands on the 4th instead.
void ChnCalendarTest::theReformMonthAsItWas() {
    TChnCalendar c;
    c.SetDateTime(Day(1582, 9, 12));
    c.MonthSpin()->Step(1);
    QCOMPARE(c.DateTime(), Day(1582, 10, 4));
    QCOMPARE(c.Cell(5).DayText, std::string("4"));   // Thursday
    QCOMPARE(c.Cell(6).DayText, std::string("15"));  // Friday
    QSignalSpy changes(&c, &TChnCalendar::OnChange);
    c.SetDateTime(Day(1582, 10, 10));
    QCOMPARE(c.DateTime(), Day(1582, 10, 4));
    QCOMPARE(changes.count(), 0);
    c.SetDateTime(Day(1583, 10, 12));
    c.YearSpin()->Step(-1);
    QCOMPARE(c.DateTime(), Day(1582, 10, 4));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::ChnCalendarTest)
#include "chn_calendar_test.moc"
