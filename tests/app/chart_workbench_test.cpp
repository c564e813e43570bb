// The chart window's workbench as a trader reaches it: 查看's adjustment, period and turning
// points, drawings by clicks with the magnet, selection, Delete and undo, the state file across
// a close, the terminal's keys, 区间统计 and 最近波段.
#include <QAction>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "../quotes/quotes_fixtures.h"
#include "app/chart_window.h"
#include "chart/drawing_book.h"
#include "fake_effects.h"
#include "projections/date_commands.h"
#include "turns/zigzag.h"
#include "widgets/chart_widget.h"

using namespace tarnvik;

namespace {

// sh600000 over three weeks with a 10-for-10 bonus on Wednesday 2024-06-05 (the close before it
// 21.50): 前复权 halves every price before that day. Prices in fen.
const std::string kBonusDayFile = test::DayFileBytes({
    {20240603, 2000, 2100, 1950, 2000, 2.0e6f, 1000, 0},
    {20240604, 2000, 2200, 1980, 2150, 2.5e6f, 1200, 0},
    {20240605, 1080, 1100, 1050, 1090, 3.2e6f, 3000, 0},
    {20240606, 1090, 1120, 1060, 1100, 2.7e6f, 2500, 0},
    {20240607, 1100, 1150, 1090, 1140, 2.9e6f, 2600, 0},
    {20240610, 1140, 1160, 900, 920, 4.0e6f, 4000, 0},
    {20240611, 920, 980, 910, 970, 3.3e6f, 3500, 0},
    {20240612, 970, 1040, 960, 1030, 3.35e6f, 3300, 0},
    {20240613, 1030, 1120, 1020, 1110, 3.0e6f, 3000, 0},
    {20240614, 1110, 1130, 1000, 1010, 3.0e6f, 3000, 0},
    {20240617, 1010, 1020, 950, 960, 3.0e6f, 3000, 0},
    {20240618, 960, 1060, 955, 1050, 3.0e6f, 3000, 0},
});
constexpr const char* kEvents = "日期,派息,送股,配股,配股价\n2024-06-05,0,10,,\n";

QAction* MenuAction(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPointF at, Qt::KeyboardModifiers modifiers = {}) {
    Send(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    Send(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
}

}  // namespace

class ChartWorkbenchTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    std::unique_ptr<QTemporaryDir> stateDir;
    FakeEffects effects;
    std::vector<std::pair<LogPage, std::vector<std::string>>> logged;
    std::vector<std::pair<LogPage, DateCommandRun>> recorded;
    std::unique_ptr<ChartWindow> window;
    QString dayFile, eventsFile;

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // A window as the program makes it, its state files in this test's folder.
    void makeWindow() {
        ChartHost host;
        host.priceBoxes = [] { return PriceInputs{"20", "10", 2}; };
        host.appendToLog = [this](LogPage page, const std::vector<std::string>& lines) {
            logged.emplace_back(page, lines);
        };
        host.recordRun = [this](LogPage page, const DateCommandRun& run) {
            recorded.emplace_back(page, run);
        };
        host.stateFolder = stateFolder();
        window = std::make_unique<ChartWindow>(effects, host);
        window->resize(1000, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QString stateFolder() const { return stateDir->filePath(QStringLiteral("charts")); }
    // Closes the window as the user does and opens a new one.
    void reopen() {
        window->close();
        window.reset();
        makeWindow();
    }
    int barOf(CivilDate date) const {
        const auto& bars = window->shownSeries().bars;
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (bars[i].date == date) return static_cast<int>(i);
        return -1;
    }
    QPointF pointOf(int bar, double price) const {
        const ChartView& view = window->chart()->view();
        return {view.XOfSlot(bar), view.YOfPrice(price)};
    }
    const std::vector<ChartDrawing>& drawings() const { return window->drawingBook().drawings(); }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        dayFile = writeFile("sh600000.day", QByteArray::fromStdString(kBonusDayFile));
        eventsFile = writeFile("sh600000-除权.csv", kEvents);
    }

    void init() {
        effects = FakeEffects();
        logged.clear();
        recorded.clear();
        stateDir = std::make_unique<QTemporaryDir>();
        makeWindow();
        QVERIFY(window->openFile(dayFile));
    }

    void cleanup() { window.reset(); }

    // 前复权 asks for the events file once; the security keeps it, and the adjustment, when the
    // window is closed and opened again. A cancelled dialog leaves the bars as they were.
    void adjustmentAsksForTheEventsFileOnceAndRemembersIt() {
        effects.openNames.push_back(QString());  // cancelled
        QVERIFY(!window->setAdjustment(Adjustment::kForward));
        QCOMPARE(window->adjustment(), Adjustment::kNone);
        QVERIFY(MenuAction(window.get(), QStringLiteral("不复权"))->isChecked());

        effects.openNames.push_back(eventsFile);
        MenuAction(window.get(), QStringLiteral("前复权"))->trigger();
        QCOMPARE(window->adjustment(), Adjustment::kForward);
        QCOMPARE(window->shownSeries().bars[1].high, 11.00);  // 22.00 halved
        QVERIFY(window->statusText().contains(QStringLiteral("前复权")));
        QVERIFY(window->setAdjustment(Adjustment::kBack));
        QCOMPARE(window->shownSeries().bars.back().close, 21.00);  // 10.50 doubled
        QVERIFY(window->setAdjustment(Adjustment::kForward));
        QCOMPARE(effects.openFilters.size(), std::size_t{2});  // asked twice, answered once

        reopen();
        QVERIFY(window->openFile(dayFile));
        QCOMPARE(window->adjustment(), Adjustment::kForward);
        QCOMPARE(window->eventsFile(), eventsFile);
        QCOMPARE(window->shownSeries().bars[1].high, 11.00);
        QCOMPARE(effects.openFilters.size(), std::size_t{2});
        QVERIFY(effects.boxes.empty());
    }

    // A drawing stays on its day and price through the periods and adjustments; the chart's
    // status line names what is shown.
    void switchesKeepADrawingOnItsDate() {
        effects.openNames.push_back(eventsFile);
        QVERIFY(window->chooseEventsFile());
        const auto added =
            window->addDrawing(DrawingTool::kResistance, {{barOf({2024, 6, 4}), 22.00}});
        QVERIFY(added);
        struct Case {
            Period period;
            Adjustment adjustment;
            int bar;  // the shown bar holding 2024-06-04
            double price;
            const char* status;
        };
        const Case cases[] = {
            {Period::kWeek, Adjustment::kNone, 0, 22.00, "周线  不复权"},
            {Period::kWeek, Adjustment::kForward, 0, 11.00, "周线  前复权"},
            {Period::kMonth, Adjustment::kForward, 0, 11.00, "月线  前复权"},
            {Period::kDay, Adjustment::kBack, 1, 22.00, "日线  后复权"},
        };
        for (const Case& c : cases) {
            window->setPeriod(c.period);
            QVERIFY(window->setAdjustment(c.adjustment));
            const DrawingFigure& figure = window->chart()->marks().drawings.at(0);
            QCOMPARE(figure.handles.at(0).slot, double(c.bar));
            QCOMPARE(figure.handles.at(0).price, c.price);
            QVERIFY2(window->statusText().contains(QString::fromUtf8(c.status)),
                     qPrintable(window->statusText()));
            QCOMPARE(window->shownPeriod(), QString::fromUtf8(PeriodTitle(c.period).data()));
        }
        QCOMPARE(drawings().size(), std::size_t{1});
    }

    // Two clicks with the magnet land on the bars' high and low, whatever the pixel; Shift
    // finds the swing's extreme nearby.
    void clicksWithTheMagnetSnapToTheBars() {
        window->setMagnet(true);
        const int high = barOf({2024, 6, 13}), low = barOf({2024, 6, 10});
        window->beginDrawing(DrawingTool::kGoldenSection);
        Click(window->chart(), pointOf(low, 9.00) + QPointF(0, 3));
        QCOMPARE(drawings().size(), std::size_t{0});
        Click(window->chart(), pointOf(high, 11.20) + QPointF(1, -4));
        QCOMPARE(drawings().size(), std::size_t{1});
        QCOMPARE(drawings()[0].anchors,
                 (std::vector<Anchor>{{{2024, 6, 10}, 9.00}, {{2024, 6, 13}, 11.20}}));
        QCOMPARE(window->chart()->marks().drawings[0].priceCommand, PriceCommand::kHighDown);

        // Shift: on 06-11 near its low, the swing's lowest low is 06-10's.
        window->beginDrawing(DrawingTool::kSupport);
        Click(window->chart(), pointOf(barOf({2024, 6, 11}), 9.10), Qt::ShiftModifier);
        QCOMPARE(drawings().size(), std::size_t{2});
        QCOMPARE(drawings()[1].anchors, (std::vector<Anchor>{{{2024, 6, 10}, 9.00}}));
    }

    // A press on one bar and a release on another draw the golden section in one stroke.
    void aDragDrawsAGoldenSection() {
        window->setMagnet(true);
        window->beginDrawing(DrawingTool::kGoldenSection);
        const QPointF from = pointOf(barOf({2024, 6, 7}), 11.50);
        const QPointF to = pointOf(barOf({2024, 6, 10}), 9.00);
        Send(window->chart(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(window->chart(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(window->chart(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(drawings().size(), std::size_t{1});
        QCOMPARE(window->chart()->marks().drawings[0].priceCommand, PriceCommand::kLowUp);
    }

    // A click selects a drawing, Delete removes it, Ctrl+Z brings it back, Ctrl+Y removes it
    // again; Esc ends a drawing in progress.
    void selectDeleteUndoRedo() {
        const int bar = barOf({2024, 6, 13});
        QVERIFY(window->addDrawing(DrawingTool::kSupport, {{bar, 11.20}}));
        window->drawingBook().Select(std::nullopt);
        Click(window->chart(), pointOf(bar, 11.20));
        QCOMPARE(window->drawingBook().selected(), std::optional<std::size_t>(0));
        QTest::keyClick(window->chart(), Qt::Key_Delete);
        QVERIFY(drawings().empty());
        QTest::keyClick(window->chart(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(drawings().size(), std::size_t{1});
        QCOMPARE(window->chart()->marks().drawings.size(), std::size_t{1});
        QTest::keyClick(window->chart(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(drawings().empty());

        window->beginDrawing(DrawingTool::kWave);
        Click(window->chart(), pointOf(bar, 11.20));
        QVERIFY(window->drawingBook().pending());
        QTest::keyClick(window->chart(), Qt::Key_Escape);
        QVERIFY(!window->drawingBook().pending());
        QVERIFY(drawings().empty());
    }

    // Drawings, period, adjustment and events file come back after the window is closed, and
    // the file is the one the model writes.
    void stateComesBackAfterAClose() {
        effects.openNames.push_back(eventsFile);
        QVERIFY(window->setAdjustment(Adjustment::kForward));
        window->setPeriod(Period::kWeek);
        QVERIFY(window->addDrawing(DrawingTool::kGoldenSection, {{0, 11.00}, {1, 4.50}}));
        const std::vector<ChartDrawing> before = drawings();
        reopen();
        QVERIFY(QFileInfo::exists(stateFolder() + QStringLiteral("/sh600000.chart")));
        QVERIFY(window->openFile(dayFile));
        QCOMPARE(window->period(), Period::kWeek);
        QCOMPARE(window->adjustment(), Adjustment::kForward);
        QVERIFY(drawings() == before);
        QCOMPARE(window->chart()->marks().drawings.size(), std::size_t{1});
        QVERIFY(effects.boxes.empty());
    }

    // A damaged state file: a message, set aside, and the chart opens all the same.
    void aDamagedStateFileIsReportedAndTheChartOpens() {
        window.reset();
        QVERIFY(QDir().mkpath(stateFolder()));
        QFile file(stateFolder() + QStringLiteral("/sh600000.chart"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tarnvik-chart 1\nperiod fortnight\n");
        file.close();
        makeWindow();
        QVERIFY(window->openFile(dayFile));
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QVERIFY(!effects.boxes[0].error);
        QCOMPARE(window->shownSeries().bars.size(), std::size_t{12});
        const QStringList kept = QDir(stateFolder()).entryList({QStringLiteral("*.damaged-*")});
        QCOMPARE(kept.size(), 1);
    }

    // ←/→ move the crosshair one bar; Ctrl+G goes to the first bar on or after a date.
    void keysMoveTheCrosshairAndCtrlGFindsADate() {
        QVERIFY(window->goToDate({2024, 6, 5}));
        QCOMPARE(window->crosshairBar(), std::optional<int>(2));
        QTest::keyClick(window->chart(), Qt::Key_Right);
        QCOMPARE(window->crosshairBar(), std::optional<int>(3));
        QTest::keyClick(window->chart(), Qt::Key_Left);
        QTest::keyClick(window->chart(), Qt::Key_Left);
        QCOMPARE(window->crosshairBar(), std::optional<int>(1));
        QVERIFY(window->chart()->marks().crosshair);

        effects.texts = {QStringLiteral("2024-06-08"), QStringLiteral("20240617"),
                         QStringLiteral("下周一"), QStringLiteral("2030-01-01")};
        QTest::keyClick(window->chart(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(window->crosshairBar(), std::optional<int>(barOf({2024, 6, 10})));
        QCOMPARE(effects.textQuestions.at(0).title, QStringLiteral("转到日期"));
        QTest::keyClick(window->chart(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(window->crosshairBar(), std::optional<int>(barOf({2024, 6, 17})));
        QVERIFY(effects.boxes.empty());
        QTest::keyClick(window->chart(), Qt::Key_G, Qt::ControlModifier);  // no date
        QTest::keyClick(window->chart(), Qt::Key_G, Qt::ControlModifier);  // past the bars
        QCOMPARE(effects.boxes.size(), std::size_t{2});
        QCOMPARE(window->crosshairBar(), std::optional<int>(barOf({2024, 6, 17})));
    }

    // 区间统计 by two presses of Space or by a drag with the right button: the same figures.
    void rangeStatsBySpaceAndByRightDrag() {
        QVERIFY(window->goToDate({2024, 6, 4}));
        QTest::keyClick(window->chart(), Qt::Key_Space);
        QTest::keyClick(window->chart(), Qt::Key_Right);
        QTest::keyClick(window->chart(), Qt::Key_Right);
        QTest::keyClick(window->chart(), Qt::Key_Space);
        QVERIFY(window->rangeStats());
        const RangeStats byKeys = *window->rangeStats();
        QCOMPARE(byKeys.firstDate, (CivilDate{2024, 6, 4}));
        QCOMPARE(byKeys.lastDate, (CivilDate{2024, 6, 6}));
        QCOMPARE(byKeys.bars, 3);
        QCOMPARE(byKeys.open, 20.00);
        QCOMPARE(byKeys.close, 11.00);
        QCOMPARE(byKeys.highest, 22.00);
        QCOMPARE(byKeys.lowest, 10.50);
        QCOMPARE(byKeys.volume, 6700.0);
        QVERIFY(window->chart()->marks().range);
        QTest::keyClick(window->chart(), Qt::Key_Escape);
        QVERIFY(!window->chart()->marks().range);

        QWidget* chart = window->chart();
        const QPointF from = pointOf(1, 21.0), to = pointOf(3, 11.0);
        Send(chart, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        Send(chart, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::RightButton);
        Send(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        Send(chart, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
        QVERIFY(window->rangeStats());
        QCOMPARE(window->rangeStats()->firstBar, byKeys.firstBar);
        QCOMPARE(window->rangeStats()->lastBar, byKeys.lastBar);
        QCOMPARE(window->rangeStats()->amount, byKeys.amount);
        const auto& lines = window->chart()->marks().range->lines;
        QVERIFY(!lines.empty());
    }

    // 最近波段: the last swing's levels and the windows of a command from its last pivot, as
    // two drawings in the book, logged on their pages and noted for the calendar.
    void lastSwingDrawsLevelsAndWindows() {
        const ZigzagResult zigzag = FindTurningPoints(window->shownSeries().bars, 0.08);
        QVERIFY(zigzag.pivots.size() >= 2);
        const TurningPoint& last = zigzag.pivots.back();
        window->setAppendToLog(true);
        QVERIFY(window->drawLastSwing("fibonacci"));
        QCOMPARE(drawings().size(), std::size_t{2});
        const auto& figures = window->chart()->marks().drawings;
        QCOMPARE(figures[0].priceCommand,
                 last.kind == TurnKind::kHigh ? PriceCommand::kHighDown : PriceCommand::kLowUp);
        QVERIFY(!figures[0].levels.empty());
        QVERIFY(figures[1].run);
        QVERIFY(figures[1].run->command == DateCommandNamed("fibonacci"));
        QCOMPARE(DecodeDate(figures[1].run->first.day),
                 window->shownSeries().bars[static_cast<std::size_t>(last.bar)].date);
        QCOMPARE(logged.size(), std::size_t{2});
        QCOMPARE(logged[0].first, LogPage::kPrice);
        QCOMPARE(logged[1].first, LogPage::kSpiral);
        QCOMPARE(recorded.size(), std::size_t{1});
        QCOMPARE(recorded[0].first, LogPage::kSpiral);

        // Too high a threshold leaves no swing: said, and nothing drawn.
        QVERIFY(window->setTurnThreshold(60));
        QVERIFY(!window->drawLastSwing("fibonacci"));
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QCOMPARE(drawings().size(), std::size_t{2});
    }

    // 查看 → 转折点 marks the zigzag's pivots at the threshold asked for; a pivot's tooltip
    // names the day that confirmed it.
    void turningPointsAreMarkedWithTheirConfirmation() {
        QVERIFY(window->chart()->marks().turns.empty());
        MenuAction(window.get(), QStringLiteral("转折点"))->trigger();
        const auto& bars = window->shownSeries().bars;
        const ZigzagResult at8 = FindTurningPoints(bars, 0.08);
        QVERIFY(window->chart()->marks().turns == at8.pivots);
        QVERIFY(window->chart()->marks().runningExtreme == at8.runningExtreme);
        const TurningPoint& pivot = at8.pivots.front();
        const QString tip = window->turnToolTipAt(pointOf(pivot.bar, pivot.price));
        const CivilDate confirmed = bars[static_cast<std::size_t>(pivot.confirmedBy)].date;
        QVERIFY2(tip.contains(QString::asprintf("确认于 %04d-%02d-%02d", confirmed.year,
                                                confirmed.month, confirmed.day)),
                 qPrintable(tip));

        effects.texts = {QStringLiteral("25"), QStringLiteral("abc")};
        MenuAction(window.get(), QStringLiteral("转折点阈值…"))->trigger();
        QVERIFY(window->chart()->marks().turns == FindTurningPoints(bars, 0.25).pivots);
        MenuAction(window.get(), QStringLiteral("转折点阈值…"))->trigger();
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QVERIFY(window->chart()->marks().turns == FindTurningPoints(bars, 0.25).pivots);
        MenuAction(window.get(), QStringLiteral("转折点"))->trigger();
        QVERIFY(window->chart()->marks().turns.empty());
    }

    // A high no higher than the low: the price page's message, nothing drawn.
    void anEqualHighAndLowShowsThePricePagesMessage() {
        QVERIFY(window->addDrawing(DrawingTool::kGoldenSection, {{5, 10.00}, {6, 10.00}}) ==
                std::nullopt);
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QCOMPARE(effects.boxes[0].text, QStringLiteral("高点必须大于低点！"));
        QVERIFY(drawings().empty());
    }

    // Another file keeps the chart's 对数坐标 and 成交量 switches as the menu shows them.
    void anotherFileKeepsTheViewSwitches() {
        MenuAction(window.get(), QStringLiteral("对数坐标"))->trigger();
        MenuAction(window.get(), QStringLiteral("成交量"))->trigger();
        QVERIFY(
            window->openFile(writeFile("sz000001.day", QByteArray::fromStdString(kBonusDayFile))));
        QCOMPARE(window->chart()->view().scale(), PriceScale::kLogarithmic);
        QVERIFY(!window->chart()->view().showVolume());
        QVERIFY(MenuAction(window.get(), QStringLiteral("对数坐标"))->isChecked());
    }
};

QTEST_MAIN(ChartWorkbenchTest)
#include "chart_workbench_test.moc"
