#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "../chart/test_series.h"
#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/output_log.h"
#include "fake_effects.h"
#include "widgets/chart_painter.h"
#include "widgets/chart_widget.h"

using namespace tarnvik;

namespace {

// Three weekday bars from Monday 2024-03-11: up, down, up.
constexpr const char* kCsv =
    "日期,开盘,最高,最低,收盘,成交量\n"
    "2024-03-11,10.00,10.80,9.90,10.60,1000\n"
    "2024-03-12,10.60,10.70,9.80,9.90,1500\n"
    "2024-03-13,9.90,11.20,9.85,11.00,2000\n";

bool IsReddish(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool IsGreenish(QRgb c) {
    return qGreen(c) > 120 && qRed(c) < 60;
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    FakeEffects effects;
    std::vector<std::pair<LogPage, std::vector<std::string>>> logged;
    std::unique_ptr<ChartWindow> window;

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        effects = FakeEffects();
        logged.clear();
        ChartHost host;
        host.priceBoxes = [] { return PriceInputs{"20", "10", 2}; };
        host.appendToLog = [this](LogPage page, const std::vector<std::string>& lines) {
            logged.emplace_back(page, lines);
        };
        window = std::make_unique<ChartWindow>(effects, host);
        window->resize(900, 600);
    }

    // An up candle is red and a down candle green in the Chinese convention, the other way round
    // when switched; a level line crosses the pane at its price.
    void offscreenRenderShowsCandlesAndLevels() {
        const auto bars = test::WeekdayBars({2024, 3, 11}, {10, 12, 11});
        ChartView view(bars);
        view.resize(400, 300);
        view.ZoomAt(0, 100);  // wide candles
        view.ShowFirst();
        ChartMarks marks;
        marks.levels.push_back({11.5, "0.5  11.50", ""});
        for (bool redUp : {true, false}) {
            ChartStyle style;
            style.redUp = redUp;
            const QImage image = RenderChart(view, marks, style);
            QCOMPARE(image.size(), QSize(400, 300));
            // Bar 1 rises from 10 to 12, bar 2 falls from 12 to 11: sample inside each body.
            const int x1 = static_cast<int>(view.XOfSlot(1));
            const int y1 = static_cast<int>(view.YOfPrice(10.6));
            const int x2 = static_cast<int>(view.XOfSlot(2));
            const int y2 = static_cast<int>(view.YOfPrice(11.2));
            QVERIFY(redUp ? IsReddish(image.pixel(x1, y1)) : IsGreenish(image.pixel(x1, y1)));
            QVERIFY(redUp ? IsGreenish(image.pixel(x2, y2)) : IsReddish(image.pixel(x2, y2)));
            // The level line, right of the bars where nothing else is drawn.
            const int yLevel = static_cast<int>(view.YOfPrice(11.5));
            const int xFree = static_cast<int>(view.layout().price.right()) - 5;
            const QRgb line = image.pixel(xFree, yLevel);
            QVERIFY2(qBlue(line) > 150 && qRed(line) < 100, qPrintable(QString::number(line, 16)));
            QCOMPARE(image.pixel(xFree, yLevel + 6), QColor(Qt::white).rgb());
        }
    }

    // Levels drawn from picked bars are the lines 高点下跌 appends, computed by it.
    void levelsFromPickedBarsMatchTheLog() {
        QVERIFY(window->openFile(writeFile("a.csv", kCsv)));
        QCOMPARE(window->chart()->view().barCount(), 3);
        window->drawPriceCommand(PriceCommand::kHighDown);
        QCOMPARE(effects.boxes.size(), std::size_t{1});  // nothing picked yet
        window->pickHigh(2);
        window->pickLow(1);
        window->setAppendToLog(true);
        window->drawPriceCommand(PriceCommand::kHighDown);
        const PriceOutcome expected = HighDown({"11.2", "9.8", 2});
        QCOMPARE(logged.size(), std::size_t{1});
        QCOMPARE(logged[0].first, LogPage::kPrice);
        QVERIFY(logged[0].second == expected.lines);
        const auto& levels = window->chart()->marks().levels;
        QCOMPARE(levels.size(),
                 RunPriceCommand(PriceCommand::kHighDown, {"11.2", "9.8", 2}).levels.size());
        QCOMPARE(levels[0].label, std::string("0.191  10.93"));
        // From the price page's boxes instead.
        window->setUsePricePage(true);
        window->drawPriceCommand(PriceCommand::kLowUp);
        QVERIFY(logged.back().second == LowUp({"20", "10", 2}).lines);
    }

    void windowsFromAPickedFocalBar() {
        QVERIFY(window->openFile(writeFile("a.csv", kCsv)));
        window->drawFocalCommand(FocalCommand::kFibonacci);
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        window->pickFocal(0);
        window->setAppendToLog(true);
        window->drawFocalCommand(FocalCommand::kFibonacci);
        QCOMPARE(logged.back().first, LogPage::kSpiral);
        const DateValue focal = *TryEncodeDate(2024, 3, 11);
        QVERIFY(logged.back().second == RunFocalCommand(FocalCommand::kFibonacci, focal));
        QCOMPARE(window->chart()->marks().windows.size(), std::size_t{1 + 2 * 17});
        window->pickWaveEnd(2);
        window->drawWave();
        QCOMPARE(logged.back().first, LogPage::kWave);
        window->clearDrawings();
        QVERIFY(window->chart()->marks().windows.empty());
    }

    void badFilesAreReportedAndLeaveTheChart() {
        QVERIFY(window->openFile(writeFile("a.csv", kCsv)));
        QVERIFY(!window->openFile(dir.filePath("missing.csv")));
        QVERIFY(!window->openFile(writeFile("b.csv", "no bars here\n")));
        QCOMPARE(effects.boxes.size(), std::size_t{2});
        QVERIFY(effects.boxes[0].error);
        QVERIFY(effects.boxes[0].text.contains(QStringLiteral("missing.csv")));
        QCOMPARE(window->chart()->view().barCount(), 3);
    }

    // A file in the recent list that has become a pipe since (a script's mkfifo): opening it
    // must not wait for a writer, the window stays usable and says what the name is.
    void recentFileTurnedIntoAPipeIsRefusedAtOnce() {
#ifdef Q_OS_WIN
        QSKIP("pipes do not live in the file system on Windows");
#else
        const QString path = writeFile("recent.csv", kCsv);
        QVERIFY(window->openFile(path));
        QVERIFY(QFile::remove(path));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QMenu* recent = nullptr;
        for (QAction* action : window->menuBar()->actions())
            if (action->menu())
                for (QAction* item : action->menu()->actions())
                    if (item->menu() && item->text() == QStringLiteral("最近打开"))
                        recent = item->menu();
        QVERIFY(recent);
        QCOMPARE(recent->actions().first()->text(), QFileInfo(path).absoluteFilePath());
        // Should the window wait on the pipe all the same, a writer coming and going after a
        // while ends the wait, and the test fails on the message instead of hanging.
        std::mutex mutex;
        std::condition_variable done;
        bool returned = false;
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            if (done.wait_for(lock, std::chrono::seconds(30), [&] { return returned; })) return;
            const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        });
        effects.boxes.clear();
        recent->actions().first()->trigger();
        {
            const std::lock_guard lock(mutex);
            returned = true;
        }
        done.notify_one();
        rescue.join();
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QVERIFY(effects.boxes[0].error);
        QCOMPARE(effects.boxes[0].text, QStringLiteral("无法读取 ") +
                                            QFileInfo(path).absoluteFilePath() +
                                            QStringLiteral(": 这是一个管道, 不是普通文件"));
        QCOMPARE(window->chart()->view().barCount(), 3);
#endif
    }

    void dialogExportAndRecentFiles() {
        const QString path = writeFile("c.csv", kCsv);
        effects.openNames.push_back(path);
        window->openByDialog();
        QCOMPARE(window->chart()->view().barCount(), 3);
        QCOMPARE(window->recentFiles().first(), QFileInfo(path).absoluteFilePath());
        QVERIFY(window->statusText().contains(QStringLiteral("3 根K线")));
        const QString png = dir.filePath("c.png");
        effects.saveNames.push_back(png);
        window->exportByDialog();
        QCOMPARE(QImage(png).size(), window->chart()->size());
        effects.openNames.push_back(QString());  // a cancelled dialog changes nothing
        window->openByDialog();
        QCOMPARE(window->chart()->view().barCount(), 3);
    }

    void mainWindowOpensTheChartWithCtrlK() {
        MainWindow main(effects);
        QAction* action = main.findChild<QAction*>(QStringLiteral("NChart"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("K线图…"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        action->trigger();
        auto* chart = main.findChild<ChartWindow*>();
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
