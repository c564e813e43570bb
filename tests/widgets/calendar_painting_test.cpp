#include <QLabel>
#include <QMenu>
#include <QTest>

#include "calendar_parts.h"
#include "widgets/blend_picture.h"
#include "widgets/chn_calendar.h"
#include "widgets/day_grid.h"
#include "widgets/font_faces.h"
#include "widgets/gradient.h"
#include "widgets/up_down.h"

namespace tarnvik {

using namespace calendar_parts;

namespace {

DateTime Day(int year, int month, int day) {
    return {TryEncodeDate(year, month, day).value(), 0};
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

// The bounds of the pixels in which two pictures of one size differ; empty when none do.
QRect Differences(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage GridImage(ChineseCalendar& c) {
    return Picture(Grid(c));
}

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void ChangeLook(ChineseCalendar& c, const std::function<void(CalendarLook&)>& change) {
    CalendarLook look = c.look();
    change(look);
    c.setLook(look);
}

// The picture with one pixel no longer white, so that ExpectBlendedWithin passes over it.
QImage WithoutPixel(QImage image, QPoint at) {
    image.setPixel(at, qRgb(0, 0, 0));
    return image;
}

QRgb Blended(QRgb under, QRgb picture, int percent) {
    return qRgb(BlendChannel(qRed(under), qRed(picture), percent),
                BlendChannel(qGreen(under), qGreen(picture), percent),
                BlendChannel(qBlue(under), qBlue(picture), percent));
}

// Where the background shows: the white pixels of the calendar without a picture. Each must
// show the picture blended in inside the area, and be left as it was outside it.
void ExpectBlendedWithin(const QImage& plain, const QImage& shown, const QRect& area, QRgb picture,
                         int percent) {
    int inside = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != qRgb(255, 255, 255)) continue;
            const bool in = area.contains(x, y);
            inside += in;
            const QRgb expected =
                in ? Blended(plain.pixel(x, y), picture, percent) : plain.pixel(x, y);
            if (shown.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
    QVERIFY(inside > 100);
}

}  // namespace

class CalendarPaintingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }
    void weekendDayNumbersAreRed();
    void selectedCellShowsTheGradientAndFrame();
    void hideSelectionShowsItOnlyWithFocus();
    void largeYearAndMonthBehindTheGrid();
    void pictureIsPlacedAndBlended();
    void layoutWithoutTitle();
    void titlePartsKeepTheirPlaces();
};

void CalendarPaintingTest::weekendDayNumbersAreRed() {
    ChineseCalendar c;
    ChangeLook(c, [](CalendarLook& l) { l.weekendTitleColour = 0x00FF00; });  // the titles only
    c.setDateValue(Day(2015, 3, 18));  // 1 March is a Sunday, 2 March a Monday
    const QImage grid = GridImage(c);
    const QRect sunday = Grid(c).cellRect(1, 1);
    const QRect monday = Grid(c).cellRect(2, 1);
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
    const QRect cell = Grid(c).cellRect(4, 3);
    const QRgb frame = Pixel(c.look().selectionFrameColour);
    QCOMPARE(grid.pixel(cell.topLeft()), frame);
    QCOMPARE(grid.pixel(cell.bottomRight()), frame);
    // Inside the frame, down the left edge where no text is: one band colour per pixel row.
    const auto bands = GradientBands(cell.height(), 256, {0, 174, 83}, {0, 213, 101});
    for (const GradientBand& band : bands)
        for (int y = band.start; y < band.end; ++y) {
            if (y == 0 || y == cell.height() - 1) continue;  // the frame
            QCOMPARE(grid.pixel(cell.left() + 2, cell.top() + y),
                     qRgb(band.colour.r, band.colour.g, band.colour.b));
        }
    // Other day cells have no green.
    const QRect other = Grid(c).cellRect(5, 3);
    QCOMPARE(CountNear(grid, other.adjusted(0, 0, 0, -other.height() / 2), qRgb(0, 190, 90), 20),
             0);
}

// The selected day shows its gradient and frame, unless hideSelection hides them while the grid
// lacks the focus.
void CalendarPaintingTest::hideSelectionShowsItOnlyWithFocus() {
    struct Case {
        bool hideSelection;
        bool gridFocused;
        bool shown;
    };
    for (const Case& test :
         {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        ChineseCalendar c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.setDateValue(Day(2015, 3, 18));
        ChangeLook(c, [&](CalendarLook& l) { l.hideSelection = test.hideSelection; });
        if (test.gridFocused) {
            c.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&c));
            Grid(c).setFocus();
        } else {
            c.setFocus();
        }
        QCOMPARE(Grid(c).hasFocus(), test.gridFocused);
        const QImage grid = GridImage(c);
        const QRect cell = Grid(c).cellRect(4, 3);
        const QRgb frame = Pixel(c.look().selectionFrameColour);
        QCOMPARE(grid.pixel(cell.topLeft()) == frame, test.shown);
        QCOMPARE(CountNear(grid, cell, frame, 0) > 0, test.shown);
        // The gradient's green without red, or the background.
        const QRgb edge = grid.pixel(cell.topLeft() + QPoint(2, 2));
        QCOMPARE(qRed(edge) == 0, test.shown);
        QCOMPARE(qGreen(edge) > 230, !test.shown);
    }
}

// The large year and month are drawn behind the grid only, each in its band and colour.
void CalendarPaintingTest::largeYearAndMonthBehindTheGrid() {
    ChineseCalendar c;
    c.show();  // laid out
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setDateValue(Day(2015, 3, 18));
    Grid(c).clearFocus();
    const QImage shown = Picture(c);
    ChangeLook(c, [](CalendarLook& l) { l.showBackYearMonth = false; });
    const QImage without = Picture(c);
    const QRect numbers = Differences(shown, without);
    QVERIFY(!numbers.isEmpty());
    QVERIFY(Grid(c).geometry().contains(numbers));
    QVERIFY(CountNear(shown, {8, 46, 298, 73}, Pixel(c.look().backYearColour), 8) > 50);
    QVERIFY(CountNear(shown, {8, 113, 298, 113}, Pixel(c.look().backMonthColour), 4) > 50);
}

void CalendarPaintingTest::pictureIsPlacedAndBlended() {
    ChineseCalendar c;
    c.setDateValue(Day(2015, 3, 18));
    const QImage plain = Picture(c);

    // A small picture centred: white inside it is the key colour and stays out too.
    const QRgb red = qRgb(200, 0, 0);
    QImage picture = Filled(100, 60, red);
    picture.setPixel(99, 59, qRgb(255, 255, 255));
    ChangeLook(c, [&](CalendarLook& l) {
        l.picture = picture;
        l.centrePicture = true;
    });
    const QRect centred(106, 96, 100, 60);
    const QImage keyAside = WithoutPixel(plain, centred.bottomRight());
    ExpectBlendedWithin(keyAside, Picture(c), centred, red, 50);
    QCOMPARE(Picture(c).pixel(centred.bottomRight()), plain.pixel(centred.bottomRight()));
    // The weight is the percentage BlendPicture takes.
    for (const int alpha : {100, 0, 150}) {
        ChangeLook(c, [&](CalendarLook& l) { l.pictureAlpha = alpha; });
        ExpectBlendedWithin(keyAside, Picture(c), centred, red, alpha);
    }

    // At its natural size at the top-left corner, whose colour is the key there.
    const QRgb blue = qRgb(0, 0, 200);
    QImage corner = Filled(100, 60, blue);
    corner.setPixel(0, 0, qRgb(0, 200, 0));
    ChangeLook(c, [&](CalendarLook& l) {
        l.pictureAlpha = 50;
        l.picture = corner;
        l.centrePicture = false;
    });
    ExpectBlendedWithin(WithoutPixel(plain, {0, 0}), Picture(c), {0, 0, 100, 60}, blue, 50);
    QCOMPARE(Picture(c).pixel(0, 0), plain.pixel(0, 0));

    // Stretched from the top-left corner: a square fills 253 x 253, the corner colour is the key.
    QImage square = Filled(10, 10, blue);
    square.setPixel(0, 0, qRgb(0, 200, 0));
    ChangeLook(c, [&](CalendarLook& l) {
        l.picture = square;
        l.stretchPicture = true;
    });
    const QImage stretched = Picture(c);
    QImage smoothedCornerAside = plain;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            smoothedCornerAside.setPixel(x, y, qRgb(0, 0, 0));
    ExpectBlendedWithin(smoothedCornerAside, stretched, {0, 0, 253, 253}, blue, 50);
    QCOMPARE(stretched.pixel(1, 1), plain.pixel(1, 1));  // the key corner

    ChangeLook(c, [](CalendarLook& l) { l.picture = QImage(); });
    QCOMPARE(Picture(c), plain);
}

void CalendarPaintingTest::layoutWithoutTitle() {
    ChineseCalendar c;
    c.show();  // with its title
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    ChangeLook(c, [](CalendarLook& l) { l.showTitle = false; });
    QCOMPARE(Grid(c).geometry(), QRect(2, 2, 309, 249));
    QVERIFY(!MonthSpin(c).isVisibleTo(&c));
    QCOMPARE(Grid(c).popupMenu(), &Menu(c, "yearMenu"));
    ChangeLook(c, [](CalendarLook& l) { l.showTitle = true; });
    QCOMPARE(Grid(c).geometry(), QRect(8, 40, 298, 186));
    QVERIFY(YearSpin(c).isVisibleTo(&c));
    QCOMPARE(Grid(c).popupMenu(), nullptr);
}

void CalendarPaintingTest::titlePartsKeepTheirPlaces() {
    ChineseCalendar c;
    QCOMPARE(Label(c, "todayLink").pos(), QPoint(272, 18));
    QCOMPARE(Label(c, "yearLabel").pos(), QPoint(120, 0));
    QCOMPARE(Label(c, "selectedLabel").pos(), QPoint(10, 236));
    QCOMPARE(MonthSpin(c).pos(), QPoint(60, 10));
    QCOMPARE(YearSpin(c).pos(), QPoint(220, 10));
    QVERIFY(Label(c, "todayLink").font().underline());
    // The month number grows to the left and ends before the 月 caption at 45.
    const QLabel& month = Label(c, "monthLabel");
    c.setDateValue(Day(2015, 3, 18));
    const int right = month.geometry().right();
    QVERIFY(right < 45);
    c.setDateValue(Day(2015, 12, 18));
    QCOMPARE(month.geometry().right(), right);
    QVERIFY(month.x() < 34);
}

}  // namespace tarnvik

QTEST_MAIN(tarnvik::CalendarPaintingTest)
#include "calendar_painting_test.moc"
