/*
 * Renders charts off screen with RenderChart and checks the pictures pixel by pixel for where ink
 * may and may not fall. Each test builds bars from a sine wave around a price and fits a ChartView
 * to them, with the price axis sized for the application font. It then renders once plain and once
 * with ChartMarks, and compares the two pictures or scans one for a colour. A pixel exactly equal
 * to opaque white is background; any other value, even one step off, counts as ink.
 */
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include "../chart/test_series.h"
#include "widgets/chart_painter.h"

using namespace tarnvik;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
// Matched exactly in twoMarksOnOneBarStack, so a box filled in any other shade is not counted
// there.
constexpr QColor kMarkFill(255, 240, 160);

// Bars around `price`, rising and falling by a tenth of it.
std::vector<DailyBar> BarsAround(double price, int count) {
    // Closes swing between 0.9 and 1.1 times the price, with a period of about 21 bars. For
    // example, price 10 at i = 5 gives 10 × (1 + 0.1 × sin 1.5) ≈ 11.0.
    std::vector<double> closes;
    for (int i = 0; i < count; ++i)
        closes.push_back(price * (1 + 0.1 * std::sin(i * 0.3)));
    return test::WeekdayBars({2024, 1, 2}, closes);
}

ChartView ViewOf(const std::vector<DailyBar>& bars, PriceUnit unit, int width, int height) {
    // The axis width is set before the resize and FitAll, so the fit runs only once both sizes are
    // in place.
    ChartView view(bars, unit);
    view.setPriceAxisWidth(PriceAxisWidthFor(view, QGuiApplication::font()));
    view.resize(width, height);
    view.FitAll();
    return view;
}

bool IsBackground(QRgb c) {
    return c == kWhite;
}

}  // namespace

class ChartPainterTest : public QObject {
    Q_OBJECT

  private slots:
    // No axis of invented prices: only the text, in the middle.
    void anEmptyChartShowsHowToOpenAFile() {
        // A default view holds no bars, so only the empty text can be drawn.
        ChartView view;
        view.resize(500, 300);
        ChartStyle style;
        style.emptyText = QStringLiteral("打开行情文件：文件 → 打开，或把文件拖到窗口上");
        const QImage image = RenderChart(view, {}, style);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (IsBackground(image.pixel(x, y))) continue;
                ++inked;
                // Fails at the first ink outside rows 101 to 199, the middle third of the
                // 300-pixel height.
                QVERIFY2(y > 100 && y < 200,
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        // At least 50 inked pixels, so that an empty picture cannot pass.
        QVERIFY(inked > 50);
    }

    // Whatever the prices, the price axis's labels and the crosshair's price fit in the picture:
    // nothing is drawn in its last columns but the crosshair's grey tag.
    void priceAxisLabelsAreNeverCut() {
        // Twenty cases (5 prices × 2 units × 2 scales). The prices run from below one fen to
        // millions, so the labels range from short to wide.
        for (const double price : {0.012, 4.85, 1234.5, 1'234'567.0, 9'500'000.0}) {
            for (const PriceUnit unit : {PriceUnit::kFen, PriceUnit::kLi}) {
                for (const PriceScale scale : {PriceScale::kLinear, PriceScale::kLogarithmic}) {
                    const auto bars = BarsAround(price, 300);
                    ChartView view = ViewOf(bars, unit, 640, 400);
                    view.setScale(scale);
                    const QString what = QStringLiteral("%1 %2").arg(price).arg(UnitDecimals(unit));
                    const QImage plain = RenderChart(view, {}, ChartStyle());
                    // The plain picture's last three columns must be pure background in every row.
                    for (int y = 0; y < plain.height(); ++y)
                        for (int x = plain.width() - 3; x < plain.width(); ++x)
                            QVERIFY2(IsBackground(plain.pixel(x, y)), qPrintable(what));
                    ChartMarks marks;
                    // Five pixels below the price pane's top, so the tag's nine checked rows (y −
                    // 4 to y + 4) lie near the top.
                    const double y = view.layout().price.top + 5;
                    marks.crosshair = QPointF(100, y);
                    const QImage tagged = RenderChart(view, marks, ChartStyle());
                    // The tag must reach the right edge: the last column is ink on each of these
                    // rows.
                    for (int row = static_cast<int>(y) - 4; row <= static_cast<int>(y) + 4; ++row)
                        QVERIFY2(tagged.pixel(tagged.width() - 1, row) != kWhite, qPrintable(what));
                }
            }
        }
    }

    // On a narrow chart the readout takes more lines and stays inside the price pane.
    void theReadoutStaysInsideTheChart() {
        const auto bars = BarsAround(4.85, 60);
        const ChartView view = ViewOf(bars, PriceUnit::kLi, 360, 400);
        const double right = view.layout().price.right();
        // The crosshair sits 10 pixels above the pane's bottom, so a readout that stays inside the
        // pane must lie above it.
        const QPointF at(view.XOfSlot(30), view.layout().price.bottom() - 10);
        ChartMarks marks;
        const QImage without = RenderChart(view, marks, ChartStyle());
        marks.crosshair = at;
        const QImage with = RenderChart(view, marks, ChartStyle());
        const double lineHeight = QFontMetricsF(QGuiApplication::font()).height();
        int lowestReadoutRow = 0;
        // Only rows at least one line height above the crosshair are scanned, which keeps its
        // horizontal line out of the comparison.
        for (int y = 0; y < at.y() - lineHeight; ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                if (x < right - 1) {
                    lowestReadoutRow = std::max(lowestReadoutRow, y);
                    continue;
                }
                // The crosshair's own vertical line is the only change outside.
                QFAIL(qPrintable(
                    QStringLiteral("readout at %1,%2, beyond %3").arg(x).arg(y).arg(right)));
            }
        }
        // The readout must reach more than two and a half lines below the pane's top. With a
        // 16-pixel line, that is past top + 40.
        QVERIFY(lowestReadoutRow > view.layout().price.top + 2.5 * lineHeight);
    }

    // 高 and 焦点 on one bar are both readable: their boxes do not cover each other.
    void twoMarksOnOneBarStack() {
        const auto bars = BarsAround(10, 40);
        const ChartView view = ViewOf(bars, PriceUnit::kFen, 640, 400);
        ChartMarks marks;
        // Three picks on bar 20: two flagged true and one false. Only rows above the bar's high
        // are scanned.
        marks.picks = {{20, "高", true}, {20, "焦点", true}, {20, "低", false}};
        const QImage image = RenderChart(view, marks, ChartStyle());
        const int x = static_cast<int>(view.XOfSlot(20));
        int above = 0;
        for (int y = 0; y < static_cast<int>(view.YOfPrice(bars[20].high)); ++y)
            for (int dx = -10; dx <= 10; ++dx)
                if (image.pixel(x + dx, y) == kMarkFill.rgb()) {
                    ++above;
                    // Each row is counted once, however many fill pixels it has within ±10 pixels.
                    break;
                }
        const double boxHeight = QFontMetricsF(QGuiApplication::font()).height();
        // At least two box heights, less 2 for rounding. With 17-pixel boxes, that is 32 rows, so
        // the two boxes cannot overlap.
        QVERIFY2(above >= 2 * boxHeight - 2, qPrintable(QString::number(above)));
    }

    // A score's windows tint their bars' columns and nothing else; a hit bar is framed in orange
    // within its slot and nothing else is orange.
    void scoreWindowsAndHitsStandAtTheirBars() {
        const auto bars = BarsAround(10, 40);
        const ChartView view = ViewOf(bars, PriceUnit::kFen, 640, 400);
        const QImage plain = RenderChart(view, {}, ChartStyle());
        ChartMarks marks;
        marks.windowBands = {{10, 12}};
        marks.hitBars = {25};
        const QImage image = RenderChart(view, marks, ChartStyle());
        const int y = static_cast<int>(view.layout().price.top) + 3;  // above every bar
        const auto tinted = [&](int x) {
            const QRgb c = image.pixel(x, y);
            // Tinted means changed from the plain picture, with blue and red both above green.
            return c != plain.pixel(x, y) && qBlue(c) > qGreen(c) && qRed(c) > qGreen(c);
        };
        QVERIFY(tinted(static_cast<int>(view.XOfSlot(10))));
        QVERIFY(tinted(static_cast<int>(view.XOfSlot(12))));
        // Bars 5, 8 and 14 lie outside the 10–12 band, and hit bar 25's frame must not reach this
        // top row.
        for (const int bar : {5, 8, 14, 25}) {
            const int x = static_cast<int>(view.XOfSlot(bar));
            QCOMPARE(image.pixel(x, y), plain.pixel(x, y));
        }
        const int hitX = static_cast<int>(view.XOfSlot(25));
        int orange = 0;
        for (int row = 0; row < image.height(); ++row)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, row);
                // Orange here is red ≥ 230, green from 90 to 150 and blue ≤ 40; all other pixels
                // are skipped.
                if (qRed(c) < 230 || qGreen(c) < 90 || qGreen(c) > 150 || qBlue(c) > 40) continue;
                ++orange;
                // Every orange pixel must lie within half a slot plus 2 of the hit bar's centre,
                // and within 5 pixels of its high-to-low span.
                QVERIFY2(std::abs(x - hitX) <= view.slotWidth() / 2 + 2 &&
                             row >= view.YOfPrice(bars[25].high) - 5 &&
                             row <= view.YOfPrice(bars[25].low) + 5,
                         qPrintable(QStringLiteral("orange at %1,%2").arg(x).arg(row)));
            }
        QVERIFY(orange > 20);
    }
};

QTEST_MAIN(ChartPainterTest)
#include "chart_painter_test.moc"
