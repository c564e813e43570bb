#include <QLabel>
#include <QMenu>
#include <QTest>
#include <set>

#include "widgets/blend_picture.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/gradient.h"
#include "widgets/up_down.h"

namespace tarnvik {

namespace {

DateValue Day(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value();
}

QRgb Pixel(Colour c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Pixels of the rectangle with the colour, give or take a little anti-aliasing.
int CountNear(const QImage& image, const QRect& rect, QRgb colour, int tolerance = 40) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

QImage GridImage(ChineseCalendar& c) {
    return c.dayGrid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Picture(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace

class CalendarPaintingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }
    void weekendDayNumbersAreRed();
    void selectedCellShowsTheGradientAndFrame();
    void hideSelectionShowsItOnlyWithFocus();
    void ownerDrawHandlersReplaceOrSuppressALine();
    void ownerDrawHandlersAreToldTheSelectedCellWhenItsMarkIsHidden();
    void backgroundWithoutPicture();
    void pictureIsPlacedAndBlended();
    void backgroundIsRebuiltOnlyWhenItChanges();
    void layoutWithoutTitle();
    void titlePartsKeepTheirPlaces();
};

void CalendarPaintingTest::weekendDayNumbersAreRed() {
    ChineseCalendar c;
    c.setColorTitleWeekEnd(0x00FF00);  // the weekday titles only
    c.setDateValue(Day(2015, 3, 18));  // 1 March is a Sunday, 2 March a Monday
    const QImage grid = GridImage(c);
    const QRect sunday = c.dayGrid()->cellRect(1, 1);
    const QRect monday = c.dayGrid()->cellRect(2, 1);
    const QRect upperSunday(sunday.topLeft(), QSize(sunday.width(), sunday.height() / 2));
    const QRect upperMonday(monday.topLeft(), QSize(monday.width(), monday.height() / 2));
    QVERIFY(CountNear(grid, upperSunday, qRgb(255, 0, 0)) > 3);
    QCOMPARE(CountNear(grid, upperMonday, qRgb(255, 0, 0)), 0);
    QVERIFY(CountNear(grid, upperMonday, Pixel(0x4F4F4F)) > 3);
}

void CalendarPaintingTest::selectedCellShowsTheGradientAndFrame() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18));  // row 3, column 4
    const QImage grid = GridImage(c);
    const QRect cell = c.dayGrid()->cellRect(4, 3);
    QCOMPARE(grid.pixel(cell.topLeft()), Pixel(c.colorSelectedFrame()));
    QCOMPARE(grid.pixel(cell.bottomRight()), Pixel(c.colorSelectedFrame()));
    // Inside the frame, down the left edge where no text is: one band colour per pixel row.
    const auto bands = GradientBands(cell.height(), 256, {0, 174, 83}, {0, 213, 101});
    for (const GradientBand& band : bands)
        for (int y = band.start; y < band.end; ++y) {
            if (y == 0 || y == cell.height() - 1) continue;  // the frame
            QCOMPARE(grid.pixel(cell.left() + 2, cell.top() + y),
                     qRgb(band.colour.r, band.colour.g, band.colour.b));
        }
    // Other day cells have no green.
    const QRect other = c.dayGrid()->cellRect(5, 3);
    QCOMPARE(CountNear(grid, other.adjusted(0, 0, 0, -other.height() / 2), qRgb(0, 190, 90), 20),
             0);
}

void CalendarPaintingTest::hideSelectionShowsItOnlyWithFocus() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    c.setHideSelection(true);
    c.setFocus();  // the grid does not have the focus
    QVERIFY(!c.dayGrid()->hasFocus());
    const QRect cell = c.dayGrid()->cellRect(4, 3);
    const QPoint edge = cell.topLeft() + QPoint(2, 2);
    QVERIFY(CountNear(GridImage(c), cell, Pixel(c.colorSelectedFrame()), 0) == 0);
    QVERIFY(qGreen(GridImage(c).pixel(edge)) > 230);  // background, no gradient
    c.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&c));
    c.dayGrid()->setFocus();
    QVERIFY(c.dayGrid()->hasFocus());
    QCOMPARE(GridImage(c).pixel(cell.topLeft()), Pixel(c.colorSelectedFrame()));
    QVERIFY(qRed(GridImage(c).pixel(edge)) == 0);
}

void CalendarPaintingTest::ownerDrawHandlersReplaceOrSuppressALine() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18));
    struct Call {
        int day;
        QRect r;
        bool selected;
        QString text;
    };
    std::vector<Call> dateCalls;
    c.setOnDrawDateCell([&](ChineseCalendar& sender, int day, QPainter&, QRect& r, bool selected,
                            QString& text, bool& defaultDraw) {
        QCOMPARE(&sender, &c);
        QVERIFY(defaultDraw);
        dateCalls.push_back({day, r, selected, text});
        if (day == 18) text = QStringLiteral("x");
    });
    c.setOnDrawCnDateCell([](ChineseCalendar&, int day, QPainter&, QRect&, bool, QString&,
                             bool& defaultDraw) { defaultDraw = day != 18; });
    const QImage grid = GridImage(c);
    QCOMPARE(dateCalls.size(), std::size_t{31});
    const auto selected = std::find_if(dateCalls.begin(), dateCalls.end(),
                                       [](const Call& call) { return call.selected; });
    QVERIFY(selected != dateCalls.end());
    QCOMPARE(selected->day, 18);
    QCOMPARE(selected->text, QStringLiteral("18"));
    QCOMPARE(selected->r, QRect(QPoint(0, 0), c.dayGrid()->cellRect(4, 3).size()));
    // The lower line's handler drew nothing by itself: no frame either, the gradient stays.
    const QRect cell = c.dayGrid()->cellRect(4, 3);
    QVERIFY(grid.pixel(cell.topLeft()) != Pixel(c.colorSelectedFrame()));
    QCOMPARE(qRed(grid.pixel(cell.topLeft() + QPoint(1, 1))), 0);
}

// The handlers learn which cell is the grid's current one; whether the control shows its own
// gradient and frame there (HideSelection without focus) is a separate matter.
void CalendarPaintingTest::ownerDrawHandlersAreToldTheSelectedCellWhenItsMarkIsHidden() {
    struct Case {
        bool hideSelection;
        bool gradientShown;
    };
    for (const Case& test : {Case{false, true}, Case{true, false}}) {
        ChineseCalendar c;
        c.setDateValue(Day(2015, 3, 18));  // row 3, column 4; the grid has no focus
        c.setHideSelection(test.hideSelection);
        std::set<int> dateSelected, cnDateSelected;
        c.setOnDrawDateCell(
            [&](ChineseCalendar&, int day, QPainter&, QRect&, bool selected, QString&, bool&) {
                if (selected) dateSelected.insert(day);
            });
        c.setOnDrawCnDateCell(
            [&](ChineseCalendar&, int day, QPainter&, QRect&, bool selected, QString&, bool&) {
                if (selected) cnDateSelected.insert(day);
            });
        const QImage grid = GridImage(c);
        QCOMPARE(dateSelected, std::set<int>{18});
        QCOMPARE(cnDateSelected, std::set<int>{18});
        const QRect cell = c.dayGrid()->cellRect(4, 3);
        QCOMPARE(grid.pixel(cell.topLeft()) == Pixel(c.colorSelectedFrame()), test.gradientShown);
        QCOMPARE(qRed(grid.pixel(cell.topLeft() + QPoint(2, 2))) == 0, test.gradientShown);
    }
}

void CalendarPaintingTest::backgroundWithoutPicture() {
    ChineseCalendar c;
    c.show();  // laid out
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    QVERIFY(c.pictureBitmap().isNull());
    const QImage back = c.backBitmap();
    QCOMPARE(back.pixel(20, 30), qRgb(255, 255, 255));
    // The large year in its band, the month below; nothing of them outside the grid.
    QVERIFY(CountNear(back, {8, 46, 298, 73}, Pixel(c.colorBackYear()), 8) > 50);
    QVERIFY(CountNear(back, {8, 113, 298, 113}, Pixel(c.colorBackMonth()), 4) > 50);
    QCOMPARE(CountNear(back, {8, 226, 298, 20}, Pixel(c.colorBackMonth()), 4), 0);
    c.setShowBackYearMonth(false);
    QCOMPARE(CountNear(c.backBitmap(), {8, 46, 298, 180}, qRgb(255, 255, 255), 0), 298 * 180);
}

void CalendarPaintingTest::pictureIsPlacedAndBlended() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18));
    const QImage plain = c.backBitmap().convertToFormat(QImage::Format_RGB32);
    const QPoint centre(156, 126);  // in the small centred picture
    const QPoint margin(20, 30);

    QImage picture = Picture(20, 10, qRgb(200, 0, 0));
    picture.setPixel(19, 9, qRgb(255, 255, 255));  // white inside the picture stays out too
    c.setCenter(true);
    c.setBackground(picture);
    QCOMPARE(c.pictureBitmap().size(), c.size());
    QImage back = c.backBitmap();
    const QRgb before = plain.pixel(centre);
    QCOMPARE(back.pixel(centre),
             qRgb(BlendChannel(qRed(before), 200, 50), BlendChannel(qGreen(before), 0, 50),
                  BlendChannel(qBlue(before), 0, 50)));
    QCOMPARE(back.pixel(margin), plain.pixel(margin));
    QCOMPARE(back.pixel(146 + 19, 121 + 9), plain.pixel(146 + 19, 121 + 9));

    for (const auto& [alpha, weight] : {std::pair{100, 0}, std::pair{0, 0}, std::pair{150, 50}}) {
        c.setAlphaBlend(alpha);
        QCOMPARE(qGreen(c.backBitmap().pixel(centre)), BlendChannel(qGreen(before), 0, weight));
    }

    // Stretched from the top-left corner: a square fills 253 x 253, the corner colour is the key.
    c.setAlphaBlend(50);
    QImage square = Picture(10, 10, qRgb(0, 0, 200));
    square.setPixel(0, 0, qRgb(0, 200, 0));
    c.setCenter(false);
    c.setStretch(true);
    c.setBackground(square);
    back = c.backBitmap();
    const QPoint inside(60, 200);
    const QRgb under = plain.pixel(inside);
    QCOMPARE(back.pixel(inside),
             qRgb(BlendChannel(qRed(under), 0, 50), BlendChannel(qGreen(under), 0, 50),
                  BlendChannel(qBlue(under), 200, 50)));
    QCOMPARE(back.pixel(290, 30), plain.pixel(290, 30));  // right of the picture
    QCOMPARE(back.pixel(1, 1), plain.pixel(1, 1));        // the key corner

    c.setBackground(QImage());
    QVERIFY(c.pictureBitmap().isNull());
    QCOMPARE(c.backBitmap().pixel(margin), plain.pixel(margin));
}

void CalendarPaintingTest::backgroundIsRebuiltOnlyWhenItChanges() {
    ChineseCalendar c;
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    const qint64 key = c.backBitmap().cacheKey();
    c.repaint();
    c.dayGrid()->repaint();
    c.setColorTitleWeek(0x123456);  // a grid repaint only
    c.setHideSelection(true);
    c.dayGrid()->repaint();
    QCOMPARE(c.backBitmap().cacheKey(), key);
    c.setColorBackYear(0x00FF00);
    QVERIFY(c.backBitmap().cacheKey() != key);
}

void CalendarPaintingTest::layoutWithoutTitle() {
    ChineseCalendar c;
    c.setShowTitle(false);
    QCOMPARE(c.dayGrid()->geometry(), QRect(2, 2, 309, 249));
    QVERIFY(!c.monthSpin()->isVisibleTo(&c));
    QCOMPARE(c.dayGrid()->popupMenu(), c.yearMenu());
    c.setShowTitle(true);
    QCOMPARE(c.dayGrid()->geometry(), QRect(8, 40, 298, 186));
    QVERIFY(c.yearSpin()->isVisibleTo(&c));
    QCOMPARE(c.dayGrid()->popupMenu(), nullptr);
}

void CalendarPaintingTest::titlePartsKeepTheirPlaces() {
    ChineseCalendar c;
    QCOMPARE(c.todayLink()->pos(), QPoint(272, 18));
    QCOMPARE(c.yearLabel()->pos(), QPoint(120, 0));
    QCOMPARE(c.selectedLabel()->pos(), QPoint(10, 236));
    QCOMPARE(c.monthSpin()->pos(), QPoint(60, 10));
    QCOMPARE(c.yearSpin()->pos(), QPoint(220, 10));
    QVERIFY(c.todayLink()->font().underline());
    // The month number grows to the left and ends before the 月 caption at 45.
    c.setDateValue(Day(2015, 3, 18));
    const int right = c.monthLabel()->geometry().right();
    QVERIFY(right < 45);
    c.setDateValue(Day(2015, 12, 18));
    QCOMPARE(c.monthLabel()->geometry().right(), right);
    QVERIFY(c.monthLabel()->x() < 34);
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::CalendarPaintingTest)
#include "calendar_painting_test.moc"
