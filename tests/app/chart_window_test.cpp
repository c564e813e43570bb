#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "../chart/test_series.h"
#include "../quotes/quotes_fixtures.h"
#include "../support/file_size_limit.h"
#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/output_log.h"
#include "chart/drawing_book.h"
#include "fake_effects.h"
#include "projections/date_commands.h"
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

// Three days of a fund kept in li: 4.850 to 4.950.
const std::string kFundDayFile = test::DayFileBytes({
    {20240311, 4850, 4900, 4800, 4880, 0, 1000, 0},
    {20240312, 4880, 4950, 4870, 4900, 0, 1500, 0},
    {20240313, 4900, 4910, 4790, 4810, 0, 2000, 0},
});

QAction* MenuAction(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    int pageDecimals = 2;
    std::vector<std::pair<LogPage, DateCommandRun>> recorded;
    std::unique_ptr<QTemporaryDir> stateDir;  // the securities' state files, new for each test
    ChartHost host;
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
        recorded.clear();
        ChartHost host;
        pageDecimals = 2;
        host.priceBoxes = [this] { return PriceInputs{"20", "10", pageDecimals}; };
        host.appendToLog = [this](LogPage page, const std::vector<std::string>& lines) {
            logged.emplace_back(page, lines);
        };
        host.recordRun = [this](LogPage page, const DateCommandRun& run) {
            recorded.emplace_back(page, run);
        };
        stateDir = std::make_unique<QTemporaryDir>();
        host.stateFolder = stateDir->filePath(QStringLiteral("charts"));
        this->host = host;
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
        // The picks became a drawing in the book, placed on the chart.
        QCOMPARE(window->drawingBook().drawings().size(), std::size_t{1});
        const auto& levels = window->chart()->marks().drawings.back().levels;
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
        window->drawDateCommand(DateCommandNamed("fibonacci"));
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        window->pickFocal(0);
        window->setAppendToLog(true);
        window->drawDateCommand(DateCommandNamed("fibonacci"));
        QCOMPARE(logged.back().first, LogPage::kSpiral);
        const DateTime focal = {*TryEncodeDate(2024, 3, 11), 0};
        QVERIFY(logged.back().second == DateCommandLines({DateCommandNamed("fibonacci"), focal}));
        QCOMPARE(window->chart()->marks().drawings.back().windows.size(), std::size_t{1 + 2 * 17});
        window->pickWaveEnd(2);
        window->drawDateCommand(DateCommandNamed("wave"));
        QCOMPARE(logged.back().first, LogPage::kWave);
        QCOMPARE(window->drawingBook().drawings().size(), std::size_t{2});
        window->clearDrawings();
        QVERIFY(window->chart()->marks().drawings.empty());
        QVERIFY(window->drawingBook().drawings().empty());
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

    // A fund's day file counts li, as its name says: the status line names the unit, levels and
    // their log lines carry three decimals. The user's other unit holds for that file.
    void priceUnitFromTheNameAndChosenByTheUser() {
        const QString fund = writeFile("sh510300.day", QByteArray::fromStdString(kFundDayFile));
        QVERIFY(window->openFile(fund));
        QCOMPARE(window->priceUnit(), PriceUnit::kLi);
        QVERIFY(window->statusText().contains(QStringLiteral("价格单位 0.001元")));
        QCOMPARE(window->chart()->view().bars()[0].open, 4.85);
        QVERIFY(MenuAction(window.get(), QStringLiteral("0.001元"))->isChecked());

        window->pickHigh(1);
        window->pickLow(2);
        window->setAppendToLog(true);
        window->drawPriceCommand(PriceCommand::kHighDown);
        QVERIFY(logged.back().second == HighDown({"4.95", "4.79", 3}).lines);
        // A high before the low asked to fall: the levels as asked, not pinned to the bars.
        QVERIFY(window->drawingBook().drawings().empty());
        QCOMPARE(window->chart()->marks().levels[0].label, std::string("0.191  4.919"));
        pageDecimals = 4;  // the price page's four decimals stay four
        window->drawPriceCommand(PriceCommand::kHighDown);
        QVERIFY(logged.back().second == HighDown({"4.95", "4.79", 4}).lines);

        MenuAction(window.get(), QStringLiteral("0.01元"))->trigger();
        QCOMPARE(window->priceUnit(), PriceUnit::kFen);
        QCOMPARE(window->chart()->view().bars()[0].open, 48.5);
        QVERIFY(window->statusText().contains(QStringLiteral("价格单位 0.01元")));
        QVERIFY(window->chart()->marks().levels.empty());  // drawn at the old prices

        // Opened again, the file keeps the chosen unit; another fund reads as its name says.
        QVERIFY(
            window->openFile(writeFile("sz159919.day", QByteArray::fromStdString(kFundDayFile))));
        QCOMPARE(window->priceUnit(), PriceUnit::kLi);
        QVERIFY(window->openFile(fund));
        QCOMPARE(window->priceUnit(), PriceUnit::kFen);
        QVERIFY(MenuAction(window.get(), QStringLiteral("0.01元"))->isChecked());
        QVERIFY(effects.boxes.empty());
    }

    // The window runs in the user's locale; a decimal comma must not reach the picked prices.
    void pickedPricesUnderADecimalCommaLocale() {
        QVERIFY(window->openFile(writeFile("a.csv", kCsv)));
        const std::string before = std::setlocale(LC_ALL, nullptr);
        setenv("LOCPATH", TARNVIK_TEST_LOCALES, 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("no German locale to test with");
        window->pickHigh(2);
        window->pickLow(1);
        window->setAppendToLog(true);
        window->drawPriceCommand(PriceCommand::kHighDown);
        std::setlocale(LC_ALL, before.c_str());
        QVERIFY(effects.boxes.empty());
        QCOMPARE(logged.size(), std::size_t{1});
        QVERIFY(logged[0].second == HighDown({"11.2", "9.8", 2}).lines);
    }

    // 导出图片 writes the whole picture or nothing: a full disk or a device that takes nothing
    // shows an error and leaves the old file as it was.
    void aFailedExportKeepsTheOldFile() {
        QVERIFY(window->openFile(writeFile("a.csv", kCsv)));
        QVERIFY(!window->exportPng(QStringLiteral("/dev/full")));
        struct stat device {};
        QCOMPARE(::stat("/dev/full", &device), 0);
        QVERIFY2(S_ISCHR(device.st_mode), "the device itself was replaced");

        const QTemporaryDir folder;
        const QString old = folder.filePath(QStringLiteral("old.png"));
        {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the old picture") == 15);
        }
        {
            const test::FileSizeLimit diskFull(256);
            QVERIFY(!window->exportPng(old));
        }
        QCOMPARE(Contents(old), QByteArray("the old picture"));
        QCOMPARE(effects.boxes.size(), std::size_t{2});
        QVERIFY(effects.boxes[1].error);
        QVERIFY(effects.boxes[1].text.contains(old));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);  // no temporary file left

        QVERIFY(window->exportPng(old));
        QCOMPARE(QImage(old).size(), window->chart()->size());
    }

    // Maximised when closed, maximised when opened again, with the normal size kept for when it
    // is restored; a remembered size larger than the screen is cut to it.
    void aMaximisedWindowComesBackMaximised() {
        window->resize(700, 500);
        window->show();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        window->close();
        const ChartWindowState remembered = window->state();
        QCOMPARE(remembered.maximized, true);
        QCOMPARE(remembered.size, std::optional<QSize>(QSize(700, 500)));
        window.reset();

        ChartWindow again(effects, ChartHost{});
        again.applyState(remembered);
        again.show();
        QTRY_VERIFY(again.isMaximized());
        again.showNormal();
        QTRY_COMPARE(again.size(), QSize(700, 500));
        again.close();
        QCOMPARE(again.state().maximized, false);

        ChartWindow huge(effects, ChartHost{});
        huge.applyState({QSize(5000, 4000), false, {}});
        const QSize screen = huge.screen()->availableGeometry().size();
        QVERIFY(huge.width() <= screen.width() && huge.height() <= screen.height());
    }

    // The recent files come and go with the main window's settings, the latest first.
    void recentFilesAreRememberedWithTheMainWindow() {
        const QString a = writeFile("a.csv", kCsv), b = writeFile("b.csv", kCsv);
        MainWindow main(effects);
        WindowState state = main.state();
        state.chart.recentFiles = {QFileInfo(a).absoluteFilePath()};
        main.applyState(state);
        main.findChild<QAction*>(QStringLiteral("NChart"))->trigger();
        auto* chart = main.findChild<ChartWindow*>();
        QVERIFY(chart);
        QCOMPARE(chart->recentFiles(), state.chart.recentFiles);
        QVERIFY(chart->openFile(b));
        QCOMPARE(main.state().chart.recentFiles,
                 QStringList({QFileInfo(b).absoluteFilePath(), QFileInfo(a).absoluteFilePath()}));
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
