/*
 * Tests ChineseCalendar through its setters and signals, and through child parts found by object
 * name with calendar_parts. Most tests stay off screen: they set a date or look, then read
 * shownMonth(), label texts and palettes, spin positions and the grid's row and column. Other
 * tests show windows and compare grabbed pictures, checking that a look set later is drawn like
 * one set before showing. QSignalSpy counts changed, so that only real changes are seen to emit
 * it. initTestCase installs the face substitutions once, before any test.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>

#include "calendar_parts.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/up_down.h"

namespace tarnvik {

using namespace calendar_parts;

namespace {

DateTime Day(int year, int month, int day) {
    // Time of day 0, so values built here compare equal only at midnight.
    return {TryEncodeDate(year, month, day).value(), 0};
}

// The same day at a time of day, in milliseconds.
DateTime At(DateTime day, std::int32_t millisecond) {
    // Keeps the day and replaces only the time in milliseconds.
    return {day.day, millisecond};
}

std::string Utf8(const QString& text) {
    // QString::toStdString gives UTF-8, so starts_with and == can compare against UTF-8 literals.
    return text.toStdString();
}

Colour TextColour(const QLabel& label) {
    // Packs red into the low byte, green into the next and blue into the third, the layout Pixel
    // in calendar_parts unpacks. The expected values in initialValues are in this layout.
    const QColor c = label.palette().color(QPalette::WindowText);
    return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 |
           static_cast<Colour>(c.blue()) << 16;
}

// The largest difference of a colour channel between two pictures of one size. The same text
// drawn again may differ by one step at its anti-aliased edges.
int LargestDifference(const QImage& a, const QImage& b) {
    // 256 is above any channel difference (at most 255), so any threshold fails on a size
    // mismatch.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QImage Square(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    // One white pixel in the middle (side 4 → pixel 2,2), so the picture is not a single colour.
    image.setPixel(side / 2, side / 2, qRgb(255, 255, 255));
    return image;
}

}  // namespace

class ChnCalendarTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }
    void initialValues();
    void settingTheSameValueDoesNothing();
    void sameDayOtherTimeRefills();
    void datesOutsideTheRangeAreIgnored();
    void fillsTheMonthAndTitle();
    void summaryBeforeAndFrom1949();
    void lunarDateOfTheSelectedDay();
    void cellColoursRefillTheMonth();
    void eachLookChangeRedoesWhatItNeeds();
    void aLookSetOnTheScreenShowsAsOneSetBefore();
    void gridCurrentCellFollowsTheDate();
    void windowCreationSetsNowAndShowsTitle();
    void cellsAreDistributedOverTheGrid();
    void daySelectionSetsTheDate();
    void theReformMonthAsItWas();
};

void ChnCalendarTest::initialValues() {
    ChineseCalendar c;
    // The same size as the first layout in cellsAreDistributedOverTheGrid.
    QCOMPARE(c.size(), QSize(313, 253));
    QCOMPARE(c.dateValue(), DateTime{});
    const CalendarLook& look = c.look();
    QVERIFY(!look.showTitle);
    QVERIFY(!look.showWeekNumbers);
    QVERIFY(look.showFrame);
    QVERIFY(look.showBackYearMonth);
    QVERIFY(look.showWeekNumberLine);
    QVERIFY(!look.hideSelection);
    // Hidden before the window is shown; windowCreationSetsNowAndShowsTitle finds it visible once
    // shown.
    QVERIFY(!YearSpin(c).isVisibleTo(&c));
    QCOMPARE(look.pictureAlpha, 50);
    const std::pair<Colour, Colour> colours[] = {
        {look.titleRuleColour, 0xC5C5C5},
        {look.weekendTitleColour, 0x0000FF},
        {look.weekdayTitleColour, 0x4F4F4F},
        {look.cellColours.ColorCnDate, 0x008000},
        {look.cellColours.ColorDate, 0x4F4F4F},
        {look.cellColours.ColorHoliday, 0x0080FF},
        {look.cellColours.ColorLunarHolDay, 0xFF5353},
        {look.cellColours.ColorCnHolDay, 0x0080FF},
        {look.selectionTopColour, 0x53AE00},
        {look.selectionBottomColour, 0x65D500},
        {look.selectionFrameColour, 0x469300},
        {look.weekNumberColour, 0x808080},
        {look.frameColour, 0x808080},
        {look.backYearColour, 0xDDE8FF},
        {look.backMonthColour, 0xEBEBEB},
        {look.starSignColour, 0},
        {look.yearNameColour, 0},
        // The title's labels show theirs.
        {TextColour(Label(c, "todayLink")), 0xFF0000},
        {TextColour(Label(c, "monthLabel")), 0xC08080},
        {TextColour(Label(c, "monthCaption")), 0x000000},
        {TextColour(Label(c, "yearLabel")), 0xFF0000},
        {TextColour(Label(c, "yearCaption")), 0x000000},
        {TextColour(Label(c, "selectedLabel")), 0x808080},
    };
    for (const auto& [actual, expected] : colours)
        QCOMPARE(actual, expected);
    QVERIFY(look.dayFont.bold());
    QCOMPARE(look.dayFont.pixelSize(), 12);
    QVERIFY(!look.lunarFont.bold());
    QCOMPARE(YearSpin(c).minimum(), 1);
    QCOMPARE(YearSpin(c).maximum(), 2100);
    // The month spin runs from 0 to 13, one beyond each end of months 1 to 12.
    QCOMPARE(MonthSpin(c).minimum(), 0);
    QCOMPARE(MonthSpin(c).maximum(), 13);
}

void ChnCalendarTest::settingTheSameValueDoesNothing() {
    ChineseCalendar c;
    const DateTime x = At(Day(2013, 2, 9), kMillisecondsPerDay / 2);
    c.setDateValue(x);
    // The spy starts after the first set, so only later emissions count. Neither an equal date nor
    // an equal look may emit changed.
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    c.setDateValue(x);
    QCOMPARE(changes.count(), 0);
    c.setLook(c.look());
    QCOMPARE(changes.count(), 0);
}

void ChnCalendarTest::sameDayOtherTimeRefills() {
    ChineseCalendar c;
    c.setDateValue(At(Day(2013, 2, 9), kMillisecondsPerDay / 2));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // Noon to midnight of the same day is a change: changed is emitted once and the time is
    // dropped.
    c.setDateValue(Day(2013, 2, 9));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.dateValue(), Day(2013, 2, 9));
    QCOMPARE(c.shownMonth().CnDate, std::string("腊月廿九"));
}

void ChnCalendarTest::datesOutsideTheRangeAreIgnored() {
    ChineseCalendar c;
    c.setDateValue(Day(2100, 12, 31));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // The day after the range's end, a large negative day count and a very large one are each
    // refused, leaving the value and the year label as they were.
    for (const DateTime x : {Day(2101, 1, 1), DateTime{-700000, 0}, DateTime{1'000'000'000, 0}}) {
        c.setDateValue(x);
        QCOMPARE(c.dateValue(), Day(2100, 12, 31));
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(Label(c, "yearLabel").text(), QStringLiteral("2100"));
    // The first day of year 1 is accepted, with one emission, and puts the year spin at its
    // minimum.
    c.setDateValue(Day(1, 1, 1));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(YearSpin(c).position(), 1);
}

void ChnCalendarTest::fillsTheMonthAndTitle() {
    ChineseCalendar c;
    // The first of March 2015 is a Sunday, so day 1 falls in cell 1 and day 31 in cell 31, leaving
    // cell 32 empty.
    c.setDateValue(Day(2015, 3, 18));
    const MonthModel& month = c.shownMonth();
    QCOMPARE(month.Cell(1).DayText, std::string("1"));
    QCOMPARE(month.Cell(31).DayText, std::string("31"));
    QVERIFY(!month.Cell(32).HasContent);
    // Six rows give week numbers 9 to 14.
    QCOMPARE(month.WeekNumbers.front(), std::string("9"));
    QCOMPARE(month.WeekNumbers.back(), std::string("14"));
    QCOMPARE(Label(c, "yearLabel").text(), QStringLiteral("2015"));
    QCOMPARE(Label(c, "monthLabel").text(), QStringLiteral("3"));
    QCOMPARE(YearSpin(c).position(), 2015);
    QCOMPARE(MonthSpin(c).position(), 3);
    QCOMPARE(month.Cell(kAnimalCell).DayText, std::string("羊年"));
}

void ChnCalendarTest::summaryBeforeAndFrom1949() {
    ChineseCalendar c;
    c.setDateValue(Day(1948, 12, 31));
    const QLabel& summary = Label(c, "selectedLabel");
    // The summary's form changes between the last day of 1948 and the first of 1949.
    QVERIFY(Utf8(summary.text()).starts_with("[近、现代]中华民国  民国38年 农历"));
    c.setDateValue(Day(1949, 1, 1));
    QVERIFY(Utf8(summary.text()).starts_with("1949-01-01 农历"));
}

void ChnCalendarTest::lunarDateOfTheSelectedDay() {
    ChineseCalendar c;
    c.setDateValue(Day(2020, 5, 23));
    // 23 May 2020 is the first day of a leap lunar month; the next day checks the combined date
    // and the summary built from it.
    QCOMPARE(c.shownMonth().CnMonth, std::string("闰四"));
    QCOMPARE(c.shownMonth().CnDay, std::string("初一"));
    c.setDateValue(Day(2020, 5, 24));
    QCOMPARE(c.shownMonth().CnDate, std::string("闰四初二"));
    QCOMPARE(Utf8(Label(c, "selectedLabel").text()), std::string("2020-05-24 农历闰四初二"));
}

void ChnCalendarTest::cellColoursRefillTheMonth() {
    ChineseCalendar c;
    c.setDateValue(Day(2013, 2, 10));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    CalendarLook look = c.look();
    // Cell colours are part of the month model, so changing one refills it and emits changed.
    look.cellColours.ColorCnHolDay = 0x123456;  // 春节 on 10 February
    c.setLook(look);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(c.shownMonth().Cell(CellOf(c, 10)).LunarLineColor, Colour{0x123456});
    look.cellColours.ColorDate = 0x010101;
    c.setLook(look);
    // With Sunday in column 1, cell 2 is a Monday and takes ColorDate. Cells 1 and 7 are weekend
    // columns and stay kColourRed whatever ColorDate is.
    QCOMPARE(c.shownMonth().Cell(2).DayColor, Colour{0x010101});  // Monday column
    QCOMPARE(c.shownMonth().Cell(1).DayColor, kColourRed);        // weekends stay red
    QCOMPARE(changes.count(), 2);
    look.weekendTitleColour = 0x00FF00;  // drawing only: no refill
    c.setLook(look);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(c.shownMonth().Cell(7).DayColor, kColourRed);
}

// A new look redoes only what it needs: the month for the cells' colours, the background for its
// parts, the title's palettes for their colours, the cells for the rest.
void ChnCalendarTest::eachLookChangeRedoesWhatItNeeds() {
    // Each case changes a default look, and ChangesBetween must report exactly the expected flags.
    // Fields a case leaves out are expected false.
    struct Case {
        const char* name;
        std::function<void(CalendarLook&)> change;
        LookChanges expected;
    };
    const Case cases[] = {
        {"nothing", [](CalendarLook&) {}, {}},
        {"cell colour",
         [](CalendarLook& l) { l.cellColours.ColorHoliday = 1; },
         {.month = true, .cells = true}},
        {"title", [](CalendarLook& l) { l.showTitle = true; }, {.layout = true, .cells = true}},
        {"week numbers",
         [](CalendarLook& l) { l.showWeekNumbers = true; },
         {.weekColumn = true, .cells = true}},
        {"week number line",
         [](CalendarLook& l) { l.showWeekNumberLine = false; },
         {.cells = true}},
        {"weekday titles", [](CalendarLook& l) { l.weekdayTitleColour = 1; }, {.cells = true}},
        {"selection", [](CalendarLook& l) { l.selectionFrameColour = 1; }, {.cells = true}},
        {"hidden selection", [](CalendarLook& l) { l.hideSelection = true; }, {.cells = true}},
        {"day font", [](CalendarLook& l) { l.dayFont.setItalic(true); }, {.cells = true}},
        {"frame",
         [](CalendarLook& l) { l.showFrame = false; },
         {.background = true, .cells = true}},
        {"large year",
         [](CalendarLook& l) { l.backYearColour = 1; },
         {.background = true, .cells = true}},
        {"picture",
         [](CalendarLook& l) { l.picture = Square(4, qRgb(1, 2, 3)); },
         {.background = true, .cells = true}},
        {"picture weight",
         [](CalendarLook& l) { l.pictureAlpha = 80; },
         {.background = true, .cells = true}},
        {"today link", [](CalendarLook& l) { l.todayLinkColour = 1; }, {.titleColours = true}},
        {"summary", [](CalendarLook& l) { l.summaryColour = 1; }, {.titleColours = true}},
    };
    for (const Case& test : cases) {
        // Every case starts from a fresh default look, so the cases cannot affect one another.
        const CalendarLook before;
        CalendarLook after = before;
        test.change(after);
        const LookChanges changes = ChangesBetween(before, after);
        QVERIFY2(changes.month == test.expected.month, test.name);
        QVERIFY2(changes.layout == test.expected.layout, test.name);
        QVERIFY2(changes.weekColumn == test.expected.weekColumn, test.name);
        QVERIFY2(changes.background == test.expected.background, test.name);
        QVERIFY2(changes.titleColours == test.expected.titleColours, test.name);
        QVERIFY2(changes.cells == test.expected.cells, test.name);
    }
}

// Whatever a new look changes on the screen is drawn in full: the calendar shows what one given
// that look before it was shown shows.
void ChnCalendarTest::aLookSetOnTheScreenShowsAsOneSetBefore() {
    struct Case {
        const char* name;
        std::function<void(CalendarLook&)> change;
        bool classicStyle = false;
    };
    const Case cases[] = {
        {"cell colours",
         [](CalendarLook& l) {
             l.cellColours = {.ColorDate = 0x00AAAA,
                              .ColorCnDate = 0x3355AA,
                              .ColorHoliday = 0xAA00AA,
                              .ColorLunarHolDay = 0x0000AA,
                              .ColorCnHolDay = 0x55AA33};
         }},
        {"week numbers", [](CalendarLook& l) { l.showWeekNumbers = true; }},
        {"week numbers without their line",
         [](CalendarLook& l) {
             l.showWeekNumbers = true;
             l.showWeekNumberLine = false;
         }},
        {"no frame", [](CalendarLook& l) { l.showFrame = false; }},
        {"classic frame", [](CalendarLook& l) { l.frameColour = 0x0000FF; }, true},
        {"no large year and month", [](CalendarLook& l) { l.showBackYearMonth = false; }},
        {"fonts",
         [](CalendarLook& l) {
             l.dayFont.setItalic(true);
             l.lunarFont.setPixelSize(14);
         }},
        {"grid colours",
         [](CalendarLook& l) {
             l.showWeekNumbers = true;
             l.weekdayTitleColour = 0xAA0000;
             l.weekendTitleColour = 0x00AA00;
             l.titleRuleColour = 0x112233;
             l.weekNumberColour = 0x0055FF;
             l.starSignColour = 0x0000C0;
             l.yearNameColour = 0xC00000;
         }},
        {"selection colours",
         [](CalendarLook& l) {
             l.selectionTopColour = 0x0000FF;
             l.selectionBottomColour = 0xFF0000;
             l.selectionFrameColour = 0x00FF00;
         }},
        {"hidden selection", [](CalendarLook& l) { l.hideSelection = true; }},
        {"large year and month colours",
         [](CalendarLook& l) {
             l.backYearColour = 0xCCFFCC;
             l.backMonthColour = 0xFFCCCC;
         }},
        {"title colours",
         [](CalendarLook& l) {
             l.todayLinkColour = 0x00FF00;
             l.monthNumberColour = 0x0000FF;
             l.yearNumberColour = 0xFF00FF;
             l.captionColour = 0x808000;
             l.summaryColour = 0x00FFFF;
         }},
        {"picture", [](CalendarLook& l) { l.picture = Square(60, qRgb(200, 0, 0)); }},
        {"centred picture",
         [](CalendarLook& l) {
             l.picture = Square(60, qRgb(200, 0, 0));
             l.centrePicture = true;
             l.pictureAlpha = 30;
         }},
        {"stretched picture",
         [](CalendarLook& l) {
             l.picture = Square(60, qRgb(200, 0, 0));
             l.stretchPicture = true;
         }},
    };
    // The reference is the default look on screen at this date. It is grabbed in its own scope, so
    // that window is gone before the cases run.
    const DateTime date = Day(2013, 2, 10);  // 春节, in a month with a festival and a term
    QImage plain;
    {
        ChineseCalendar c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.setDateValue(date);
        plain = Picture(c);
    }
    // A widget does not own the style it is given.
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    for (const Case& test : cases) {
        CalendarLook look;
        test.change(look);
        // A shown calendar turns its title on (see windowCreationSetsNowAndShowsTitle), so before
        // gets it too, to match after.
        look.showTitle = true;  // as every calendar on the screen shows it

        // before gets the look before it is shown; after gets it only once it is on screen. The
        // two must then look alike.
        ChineseCalendar before;
        if (test.classicStyle) before.setStyle(classic.get());
        before.setLook(look);
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        before.setDateValue(date);

        ChineseCalendar after;
        if (test.classicStyle) after.setStyle(classic.get());
        after.show();
        QVERIFY(QTest::qWaitForWindowExposed(&after));
        after.setDateValue(date);
        Grid(after).clearFocus();
        // Grabbed after pending paints, so the check below can prove the new look changed what is
        // shown.
        const QImage unchanged = OnScreen(after);  // every paint so far done
        after.setLook(look);

        // The last window shown is the active one: neither grid keeps the focus, which shows
        // a hidden selection.
        Grid(before).clearFocus();
        Grid(after).clearFocus();
        const QImage expected = Picture(before);
        // The tolerance of 1 allows anti-aliased edges that differ by one step. The second check
        // reads the screen, where a missed repaint would leave old pixels.
        QVERIFY2(LargestDifference(expected, Picture(after)) <= 1, test.name);
        QVERIFY2(LargestDifference(expected, OnScreen(after)) <= 1, test.name);
        QVERIFY2(LargestDifference(unchanged, Picture(after)) > 1, test.name);  // it shows
        // plain was drawn in the default style, so it is compared only with cases in that style.
        if (!test.classicStyle) QVERIFY2(LargestDifference(plain, expected) > 1, test.name);
    }
}

void ChnCalendarTest::gridCurrentCellFollowsTheDate() {
    ChineseCalendar c;
    QSignalSpy selects(&c, &ChineseCalendar::dateSelected);
    // 1 August 2015 is a Saturday (cell 7), so the 31st is cell 37: row (37 − 1) / 7 + 1 = 6,
    // column (37 − 1) % 7 + 1 = 2.
    c.setDateValue(Day(2015, 8, 31));  // cell 37
    QCOMPARE(Grid(c).row(), 6);
    QCOMPARE(Grid(c).col(), 2);
    c.setDateValue(Day(2015, 3, 1));  // cell 1
    QCOMPARE(Grid(c).row(), 1);
    QCOMPARE(Grid(c).col(), 1);
    // Setting the date moves the grid's current cell without emitting dateSelected.
    QCOMPARE(selects.count(), 0);  // the pointer is not over the grid
}

void ChnCalendarTest::windowCreationSetsNowAndShowsTitle() {
    ChineseCalendar c;
    const DateTime before = NowLocal();
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // Showing sets the date to the current local time, read between the two NowLocal calls, and
    // turns the title on.
    QVERIFY(c.dateValue() >= before && c.dateValue() <= NowLocal());
    QVERIFY(c.look().showTitle);
    QVERIFY(YearSpin(c).isVisible());
    QVERIFY(MonthSpin(c).isVisible());
}

void ChnCalendarTest::cellsAreDistributedOverTheGrid() {
    struct Layout {
        QSize size;
        bool weekNumbers;
        QRect grid;
        int row1, row6, col0, col1, col8;
    };
    // The row heights add up to the grid's height: 18 + 5 × 27 + 33 = 186. The columns add up to
    // its width: 6 + 7 × 40 + 12 = 298, and 18 + 7 × 119 + 12 = 863 with week numbers.
    const Layout layouts[] = {
        {{313, 253}, false, {8, 40, 298, 186}, 27, 33, 6, 40, 12},
        {{878, 376}, true, {8, 40, 863, 309}, 47, 56, 18, 119, 12},
    };
    for (const Layout& l : layouts) {
        ChineseCalendar c;
        CalendarLook look = c.look();
        look.showWeekNumbers = l.weekNumbers;
        c.setLook(look);
        c.resize(l.size);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const DayGrid& g = Grid(c);
        QCOMPARE(g.geometry(), l.grid);
        // Row 0, the weekday titles, is 18 high at both sizes. Row 6 and column 8 differ from the
        // rows and columns beside them.
        QCOMPARE(g.rowHeight(0), 18);
        QCOMPARE(g.rowHeight(1), l.row1);
        QCOMPARE(g.rowHeight(5), l.row1);
        QCOMPARE(g.rowHeight(6), l.row6);
        QCOMPARE(g.colWidth(0), l.col0);
        QCOMPARE(g.colWidth(1), l.col1);
        QCOMPARE(g.colWidth(7), l.col1);
        QCOMPARE(g.colWidth(8), l.col8);
        // The background covers the whole control: white inside its frame, to the far corner.
        const QImage shown = Picture(c);
        QCOMPARE(shown.size(), l.size);
        // A pixel four in from the bottom right corner must be white, so the background reaches
        // the corner.
        QCOMPARE(shown.pixel(l.size.width() - 4, l.size.height() - 4), qRgb(255, 255, 255));
    }
}

void ChnCalendarTest::daySelectionSetsTheDate() {
    ChineseCalendar c;
    c.setDateValue(At(Day(2015, 3, 18), kMillisecondsPerDay / 2));
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    QSignalSpy clicks(&c, &ChineseCalendar::dateClicked);
    DayGrid& g = Grid(c);
    // setRow keeps the column. The 18th is cell 18, at column 4, so row 1 gives cell 4, the 4th,
    // with the time dropped.
    g.setRow(1);  // a day of the month: 4 March (row 1, column 4)
    QCOMPARE(c.dateValue(), Day(2015, 3, 4));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clicks.count(), 0);  // no mouse press on the grid
    // Cell 39 holds no day, so the row stays 1 and the date is unchanged.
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
    // Stepping the month from 12 September would give the 12th, a skipped day, so the date lands
    // on the 4th.
    c.setDateValue(Day(1582, 9, 12));
    MonthSpin(c).step(1);
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
    QCOMPARE(c.shownMonth().Cell(5).DayText, std::string("4"));   // Thursday
    QCOMPARE(c.shownMonth().Cell(6).DayText, std::string("15"));  // Friday
    QSignalSpy changes(&c, &ChineseCalendar::changed);
    // A skipped day maps to the 4th, already shown, so nothing changes and changed is not emitted.
    c.setDateValue(Day(1582, 10, 10));
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
    QCOMPARE(changes.count(), 0);
    c.setDateValue(Day(1583, 10, 12));
    // A year step back from 12 October 1583 also lands on the 4th.
    YearSpin(c).step(-1);
    QCOMPARE(c.dateValue(), Day(1582, 10, 4));
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::ChnCalendarTest)
#include "chn_calendar_test.moc"
