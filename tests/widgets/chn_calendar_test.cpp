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
    ChineseCalendar c;
    QCOMPARE(c.size(), QSize(313, 253));
    QCOMPARE(c.dateValue(), 0.0);
    QVERIFY(!c.showTitle());
    QVERIFY(!c.showWeekNum());
    QVERIFY(c.showFrame());
    QVERIFY(c.showBackYearMonth());
    QVERIFY(c.showWeekNumLine());
    QVERIFY(!c.hideSelection());
    QVERIFY(!c.yearSpin()->isVisibleTo(&c));
    QCOMPARE(c.alphaBlend(), 50);
    const std::pair<Colour, Colour> colours[] = {
        {c.colorTitleWeekLine(), 0xC5C5C5}, {c.colorTitleWeekEnd(), 0x0000FF},
        {c.colorTitleWeek(), 0x4F4F4F},     {c.colorCnDate(), 0x008000},
        {c.colorDate(), 0x4F4F4F},          {c.colorHoliday(), 0x0080FF},
        {c.colorLunarHolDay(), 0xFF5353},   {c.colorCnHolDay(), 0x0080FF},
        {c.colorSelectedStart(), 0x53AE00}, {c.colorSelectedEnd(), 0x65D500},
        {c.colorSelectedFrame(), 0x469300}, {c.colorWeekNum(), 0x808080},
        {c.colorShowFrame(), 0x808080},     {c.colorBackYear(), 0xDDE8FF},
        {c.colorBackMonth(), 0xEBEBEB},     {c.colorTitleToday(), 0xFF0000},
        {c.colorTitleMonth(), 0xC08080},    {c.colorTitleYear(), 0xFF0000},
        {c.colorTitleSelected(), 0x808080}, {c.colorTitleConstellation(), 0},
        {c.colorTitleAnimalsYear(), 0},
    };
    for (const auto& [actual, expected] : colours)
        QCOMPARE(actual, expected);
    QVERIFY(c.fontDate().font.bold());
    QCOMPARE(c.fontCnDate().color, Colour{0xEEEEEE});
    QCOMPARE(c.yearSpin()->minimum(), 1);
    QCOMPARE(c.yearSpin()->maximum(), 2100);
    QCOMPARE(c.monthSpin()->minimum(), 0);
    QCOMPARE(c.monthSpin()->maximum(), 13);
}

void ChnCalendarTest::settingTheSameValueDoesNothing() {
    ChineseCalendar c;
    const DateValue x = Day(2013, 2, 9) + 0.5;
    c.setDateValue(x);
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    c.setCnDate("marker");
    c.setDateValue(x);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(c.cnDate(), std::string("marker"));
}

void ChnCalendarTest::sameDayOtherTimeRefills() {
    ChineseCalendar c;
    c.setDateValue(Day(2013, 2, 9) + 0.5);
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    c.setCnDate("marker");
    c.setDateValue(Day(2013, 2, 9));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.cnDate(), std::string("腊月廿九"));
}

void ChnCalendarTest::datesOutsideTheRangeAreIgnored() {
    ChineseCalendar c;
    c.setDateValue(Day(2100, 12, 31));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    for (const DateValue x : {Day(2101, 1, 1), -700000.0, 1.0e9}) {
        c.setDateValue(x);
        QCOMPARE(c.dateValue(), Day(2100, 12, 31));
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(c.yearLabel()->text(), QStringLiteral("2100"));
    c.setDateValue(Day(1, 1, 1));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.yearSpin()->position(), 1);
}

void ChnCalendarTest::fillsTheMonthAndTitle() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18));
    QCOMPARE(c.cell(1).DayText, std::string("1"));
    QCOMPARE(c.cell(31).DayText, std::string("31"));
    QVERIFY(!c.cell(32).HasContent);
    QCOMPARE(c.weekNumber(1), std::string("9"));
    QCOMPARE(c.weekNumber(6), std::string("14"));
    QCOMPARE(c.yearLabel()->text(), QStringLiteral("2015"));
    QCOMPARE(c.monthLabel()->text(), QStringLiteral("3"));
    QCOMPARE(c.yearSpin()->position(), 2015);
    QCOMPARE(c.monthSpin()->position(), 3);
    QCOMPARE(c.cell(kAnimalCell).DayText, std::string("羊年"));
}

void ChnCalendarTest::summaryBeforeAndFrom1949() {
    ChineseCalendar c;
    c.setDateValue(Day(1948, 12, 31));
    QVERIFY(Utf8(c.selectedLabel()->text()).starts_with("[近、现代]中华民国  民国38年 农历"));
    c.setDateValue(Day(1949, 1, 1));
    QVERIFY(Utf8(c.selectedLabel()->text()).starts_with("1949-01-01 农历"));
}

void ChnCalendarTest::cellColourSettersRefill() {
    ChineseCalendar c;
    c.setDateValue(Day(2013, 2, 10));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    c.setColorCnHolDay(0x123456);  // 春节 on 10 February
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.cell(c.dayGrid()->row() * 7 - 7 + c.dayGrid()->col()).LunarLineColor,
             Colour{0x123456});
    c.setColorDate(0x010101);
    QCOMPARE(c.cell(2).DayColor, Colour{0x010101});  // Monday column
    QCOMPARE(c.cell(1).DayColor, kColourRed);        // weekends stay red
    QCOMPARE(changes.count(), 2);
    c.setColorTitleWeekEnd(0x00FF00);  // drawing only: no refill
    QCOMPARE(changes.count(), 2);
    QCOMPARE(c.cell(7).DayColor, kColourRed);
}

void ChnCalendarTest::lunarTextsAreWritableUntilTheNextDateChange() {
    ChineseCalendar c;
    c.setDateValue(Day(2020, 5, 23));
    QCOMPARE(c.cnMonth(), std::string("闰四"));
    QCOMPARE(c.cnDay(), std::string("初一"));
    c.setCnMonth("x");
    c.setCnDay("y");
    c.setCnDate("z");
    QCOMPARE(c.cnDate(), std::string("z"));
    c.setDateValue(Day(2020, 5, 24));
    QCOMPARE(c.cnDate(), std::string("闰四初二"));
    QCOMPARE(c.cnMonth(), std::string("闰四"));
}

void ChnCalendarTest::gridCurrentCellFollowsTheDate() {
    ChineseCalendar c;
    QSignalSpy selects(&c, &ChineseCalendar::dateSelected);
    c.setDateValue(Day(2015, 8, 31));  // cell 37
    QCOMPARE(c.dayGrid()->row(), 6);
    QCOMPARE(c.dayGrid()->col(), 2);
    c.setDateValue(Day(2015, 3, 1));  // cell 1
    QCOMPARE(c.dayGrid()->row(), 1);
    QCOMPARE(c.dayGrid()->col(), 1);
    QCOMPARE(selects.count(), 0);  // the pointer is not over the grid
}

void ChnCalendarTest::windowCreationSetsNowAndShowsTitle() {
    ChineseCalendar c;
    const DateValue before = NowLocal();
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    QVERIFY(c.dateValue() >= before && c.dateValue() <= NowLocal());
    QVERIFY(c.showTitle());
    QVERIFY(c.yearSpin()->isVisible());
    QVERIFY(c.monthSpin()->isVisible());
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
        ChineseCalendar c;
        c.setShowWeekNum(l.weekNumbers);
        c.resize(l.size);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const DayGrid& g = *c.dayGrid();
        QCOMPARE(g.geometry(), l.grid);
        QCOMPARE(g.rowHeight(0), 18);
        QCOMPARE(g.rowHeight(1), l.row1);
        QCOMPARE(g.rowHeight(5), l.row1);
        QCOMPARE(g.rowHeight(6), l.row6);
        QCOMPARE(g.colWidth(0), l.col0);
        QCOMPARE(g.colWidth(1), l.col1);
        QCOMPARE(g.colWidth(7), l.col1);
        QCOMPARE(g.colWidth(8), l.col8);
        QCOMPARE(c.backBitmap().size(), l.size);
    }
}

void ChnCalendarTest::daySelectionSetsTheDate() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18) + 0.5);
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    QSignalSpy clicks(&c, &ChineseCalendar::dateClicked);
    DayGrid& g = *c.dayGrid();
    g.setRow(1);  // a day of the month: 4 March (row 1, column 4)
    QCOMPARE(c.dateValue(), Day(2015, 3, 4));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clicks.count(), 0);  // no mouse press on the grid
    g.setRow(6);                  // row 6, column 4: no day there
    QCOMPARE(g.row(), 1);
    QCOMPARE(c.dateValue(), Day(2015, 3, 4));
    g.setRow(0);  // the weekday titles are never selected
    QCOMPARE(g.row(), 1);
}

// October 1582 goes from the 4th to the 15th: the skipped days cannot be selected, and a step
// that keeps the day of the month lands on the 4th instead.
void ChnCalendarTest::theReformMonthAsItWas() {
    ChineseCalendar c;
    c.setDateValue(Day(1582, 9, 12));
    c.monthSpin()->step(1);
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
    QCOMPARE(c.cell(5).DayText, std::string("4"));   // Thursday
    QCOMPARE(c.cell(6).DayText, std::string("15"));  // Friday
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    c.setDateValue(Day(1582, 10, 10));
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
    QCOMPARE(changes.count(), 0);
    c.setDateValue(Day(1583, 10, 12));
    c.yearSpin()->step(-1);
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::ChnCalendarTest)
#include "chn_calendar_test.moc"
