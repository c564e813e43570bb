// The chart window's market folder: the list of its codes, the walk through it with PageUp and
// PageDown, and the open file followed as a terminal writes it.
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "../quotes/quotes_fixtures.h"
#include "app/chart_window.h"
#include "app/file_follower.h"
#include "app/main_window.h"
#include "app/market_desk.h"
#include "app/market_list_panel.h"
#include "app/scan_dialog.h"
#include "fake_effects.h"
#include "scan/day_file_listing.h"
#include "widgets/chart_widget.h"

using namespace tarnvik;

namespace {

// `count` weekday bars from Monday 2024-01-01, the close rising by one unit a day from `base`;
// the last close `lastClose` when given.
std::string WeekdayDayFile(int count, int base = 1000, int lastClose = 0) {
    std::vector<test::DayRecord> records;
    QDate day(2024, 1, 1);
    for (int i = 0; i < count; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5) continue;
        const int close = i == count - 1 && lastClose > 0 ? lastClose : base + i;
        const auto date =
            static_cast<std::uint32_t>(day.year() * 10000 + day.month() * 100 + day.day());
        records.push_back({date, close, close + 50, close - 50, close, 0, 1000, 0});
        ++i;
    }
    return test::DayFileBytes(records);
}

void WriteFile(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
             static_cast<qint64>(bytes.size()));
}

// Three markets, a folder of its own, an upper-case name and a file that is no day file.
const char* const kMarketFiles[] = {"sh/lday/sh600000.day", "sh/lday/SH600001.DAY",
                                    "sz/lday/sz000001.day", "bj/lday/bj430047.day",
                                    "other/abc.day"};
// As the list shows them: in the byte order of their paths, as the scan takes them.
const QStringList kShownTexts = {"bj430047 北京", "abc", "SH600001 上海", "sh600000 上海",
                                 "sz000001 深圳"};

QStringList ShownTexts(const MarketListPanel& panel) {
    QStringList texts;
    for (int row = 0; row < panel.shownCount(); ++row)
        texts << panel.textAt(row);
    return texts;
}

QString TitleOf(const QString& fileName) {
    return QStringLiteral("K线图 - ") + fileName;
}

}  // namespace

class MarketFolderTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    FakeEffects effects;

    QString market() const { return dir.filePath(QStringLiteral("vipdoc")); }

    void listFolder(MarketListPanel& panel, const QString& folder) {
        QSignalSpy listed(&panel, &MarketListPanel::listed);
        panel.setFolder(folder);
        QVERIFY(listed.wait());
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        for (const char* file : kMarketFiles)
            WriteFile(market() + u'/' + QString::fromLatin1(file), WeekdayDayFile(30));
        WriteFile(market() + QStringLiteral("/sh/lday/notes.txt"), "不是行情");
    }

    void init() { effects = FakeEffects(); }

    void listsTheFolderAsTheScanTakesIt() {
        MarketListPanel panel;
        listFolder(panel, market());
        QCOMPARE(ShownTexts(panel), kShownTexts);
        // The same files in the same order as the scan's listing.
        const DayFileListingResult listing = ListDayFiles(market().toStdString());
        QCOMPARE(static_cast<std::size_t>(panel.totalCount()), listing.listing.entries.size());
        for (int row = 0; row < panel.totalCount(); ++row)
            QCOMPARE(panel.fileAt(row),
                     QString::fromStdString(PathInFolder(
                         market().toStdString(),
                         listing.listing.entries[static_cast<std::size_t>(row)].path)));
        QCOMPARE(panel.countLabel->text(), QStringLiteral("共 5 个"));

        listFolder(panel, market() + QStringLiteral("/nowhere"));
        QCOMPARE(panel.totalCount(), 0);
        QCOMPARE(panel.countLabel->text(),
                 QStringLiteral("无法读取 %1/nowhere: 文件夹不存在").arg(market()));
    }

    void theFilterTakesCodePrefixesIgnoringCase_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("count");
        QTest::newRow("nothing") << "" << kShownTexts << "共 5 个";
        QTest::newRow("market") << "sh" << QStringList{"SH600001 上海", "sh600000 上海"}
                                << "显示 2 / 5 个";
        QTest::newRow("upper case")
            << "SH6000" << QStringList{"SH600001 上海", "sh600000 上海"} << "显示 2 / 5 个";
        QTest::newRow("whole code")
            << "sh600001" << QStringList{"SH600001 上海"} << "显示 1 / 5 个";
        QTest::newRow("digits alone")
            << "600000" << QStringList{"sh600000 上海"} << "显示 1 / 5 个";
        QTest::newRow("leading zeros") << "0000" << QStringList{"sz000001 深圳"} << "显示 1 / 5 个";
        QTest::newRow("spaces around") << " AB " << QStringList{"abc"} << "显示 1 / 5 个";
        QTest::newRow("not inside a code")
            << "430" << QStringList{"bj430047 北京"} << "显示 1 / 5 个";
        QTest::newRow("none") << "x" << QStringList{} << "显示 0 / 5 个";
    }
    void theFilterTakesCodePrefixesIgnoringCase() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, count);
        MarketListPanel panel;
        listFolder(panel, market());
        QTest::keyClicks(panel.filterEdit, typed);
        QCOMPARE(ShownTexts(panel), shown);
        QCOMPARE(panel.countLabel->text(), count);
    }

    void aClickOrEnterAsksToOpenACode() {
        MarketListPanel panel;
        panel.resize(240, 400);
        panel.show();
        listFolder(panel, market());
        QSignalSpy open(&panel, &MarketListPanel::openRequested);
        const auto rowCentre = [&](int row) {
            return panel.list->visualRect(panel.list->model()->index(row, 0)).center();
        };
        QTest::mouseClick(panel.list->viewport(), Qt::LeftButton, {}, rowCentre(2));
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.last().first().toString(), panel.fileAt(2));
        QCOMPARE(panel.currentFile(), panel.fileAt(2));

        panel.list->setCurrentIndex(panel.list->model()->index(3, 0));
        QTest::keyClick(panel.list, Qt::Key_Return);
        QCOMPARE(open.count(), 2);
        QCOMPARE(open.last().first().toString(), panel.fileAt(3));
        // The code open already is not read again.
        QTest::keyClick(panel.list, Qt::Key_Return);
        QCOMPARE(open.count(), 2);

        // Enter in the filter box opens the first code it lets through.
        QTest::keyClicks(panel.filterEdit, QStringLiteral("sz"));
        QTest::keyClick(panel.filterEdit, Qt::Key_Return);
        QCOMPARE(open.count(), 3);
        QCOMPARE(open.last().first().toString(),
                 market() + QStringLiteral("/sz/lday/sz000001.day"));
    }

    void pageKeysWalkTheFolderInTheChart() {
        ChartWindow window(effects, ChartHost{});
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy listed(window.marketList(), &MarketListPanel::listed);
        window.openFolder(market());
        QVERIFY(listed.wait());
        QVERIFY(window.marketDock()->isVisible());
        QCOMPARE(window.marketDesk()->folder(), market());

        // Nothing open: PageDown takes the first code.
        QTest::keyClick(window.chart(), Qt::Key_PageDown);
        QCOMPARE(window.windowTitle(), TitleOf("bj430047.day"));
        QTest::keyClick(window.chart(), Qt::Key_PageDown);
        QCOMPARE(window.windowTitle(), TitleOf("abc.day"));
        // From the list too, where the keys do not page.
        window.marketList()->list->setFocus();
        QTest::keyClick(window.marketList()->list, Qt::Key_PageDown);
        QCOMPARE(window.windowTitle(), TitleOf("SH600001.DAY"));
        QTest::keyClick(window.chart(), Qt::Key_PageUp);
        QTest::keyClick(window.chart(), Qt::Key_PageUp);
        QCOMPARE(window.windowTitle(), TitleOf("bj430047.day"));
        QVERIFY(!window.stepSecurity(-1));  // the first one stays
        QCOMPARE(window.windowTitle(), TitleOf("bj430047.day"));
        QVERIFY(effects.boxes.empty());

        // Filtered, the walk takes the shown codes from the open one's place.
        window.marketList()->setFilter(QStringLiteral("s"));
        QVERIFY(window.stepSecurity(1));
        QCOMPARE(window.windowTitle(), TitleOf("SH600001.DAY"));
        QVERIFY(window.stepSecurity(1));
        QCOMPARE(window.windowTitle(), TitleOf("sh600000.day"));
        window.marketList()->setFilter(QStringLiteral("sz"));
        QVERIFY(!window.stepSecurity(-1));
        QVERIFY(window.stepSecurity(1));
        QCOMPARE(window.windowTitle(), TitleOf("sz000001.day"));
        QVERIFY(!window.stepSecurity(1));  // the last one stays
        QCOMPARE(window.windowTitle(), TitleOf("sz000001.day"));
    }

    void aChangedFileIsReadAgainInPlace() {
        const QString file = dir.filePath(QStringLiteral("live/sh600100.day"));
        WriteFile(file, WeekdayDayFile(200));
        ChartWindow window(effects, ChartHost{});
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.openFile(file));
        ChartView& view = window.chart()->view();
        view.ZoomAt(view.layout().price.left, 4);
        view.PanSlots(-60);
        const double left = view.leftEdge(), slotWidth = view.slotWidth();
        QVERIFY(view.lastVisibleBar() < 199);
        window.pickHigh(150);
        window.pickLow(120);
        window.chart()->view().setScale(PriceScale::kLogarithmic);

        // A new day's bar: the view stays where it was looking, the picks on their bars.
        WriteFile(file, WeekdayDayFile(201));
        QTRY_COMPARE(view.barCount(), 201);
        QCOMPARE(view.leftEdge(), left);
        QCOMPARE(view.slotWidth(), slotWidth);
        QCOMPARE(view.scale(), PriceScale::kLogarithmic);
        QCOMPARE(window.chart()->marks().picks.size(), std::size_t{2});
        QCOMPARE(window.chart()->marks().picks[0].bar, 150);

        // Looking at the last bar, the view follows the next one.
        view.ShowLast();
        WriteFile(file, WeekdayDayFile(202));
        QTRY_COMPARE(view.barCount(), 202);
        QCOMPARE(view.lastVisibleBar(), 201);

        // Today's bar written again in place: the same size, a new close.
        WriteFile(file, WeekdayDayFile(202, 1000, 1500));
        QTRY_COMPARE(view.bars().back().close, 15.0);
        QCOMPARE(view.barCount(), 202);
        QVERIFY(effects.boxes.empty());
    }

    void aFileThatGoesLeavesTheChartAsItWas() {
        const QString file = dir.filePath(QStringLiteral("gone/sz000100.day"));
        WriteFile(file, WeekdayDayFile(50));
        ChartWindow window(effects, ChartHost{});
        window.resize(900, 600);
        window.show();
        QVERIFY(window.openFile(file));
        QVERIFY(QFile::remove(file));
        QTRY_COMPARE(window.statusBar()->currentMessage(),
                     QStringLiteral("文件已不存在：sz000100.day，图表保持原样"));
        QCOMPARE(window.chart()->view().barCount(), 50);

        // Back again, written aside and renamed into place as some programs write.
        const QString aside = file + QStringLiteral(".part");
        WriteFile(aside, WeekdayDayFile(51));
        std::filesystem::rename(aside.toStdString(), file.toStdString());
        QTRY_COMPARE(window.chart()->view().barCount(), 51);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
        // And followed on after the rename.
        WriteFile(file, WeekdayDayFile(52));
        QTRY_COMPARE(window.chart()->view().barCount(), 52);

        // A file that cannot be read for a moment (a terminal starting it anew) leaves the chart.
        WriteFile(file, "");
        QTRY_VERIFY(
            window.statusBar()->currentMessage().endsWith(QStringLiteral("，图表保持原样")));
        QCOMPARE(window.chart()->view().barCount(), 52);
        QVERIFY(effects.boxes.empty());
    }

    void rapidWritesAreReadOnce() {
        const QString file = dir.filePath(QStringLiteral("rapid.day"));
        WriteFile(file, WeekdayDayFile(10));
        FileFollower follower(std::chrono::milliseconds(500));
        follower.follow(file);
        QSignalSpy changed(&follower, &FileFollower::changed);
        for (int bars = 11; bars <= 15; ++bars) {
            WriteFile(file, WeekdayDayFile(bars));
            QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() > 0, 5000);
        QTest::qWait(1000);
        QCOMPARE(changed.count(), 1);
        // Another file in the folder is no change of this one.
        WriteFile(dir.filePath(QStringLiteral("other.day")), WeekdayDayFile(3));
        QTest::qWait(1000);
        QCOMPARE(changed.count(), 1);
    }

    void theFolderOfTheLastRunComesBack() {
        MainWindow main(effects);
        WindowState state = main.state();
        state.marketFolder = market();
        main.applyState(state);
        main.onOpenChart();
        ChartWindow* chart = main.chartWindow();
        QVERIFY(chart);
        QTRY_COMPARE(chart->marketList()->totalCount(), 5);
        QVERIFY(chart->marketDock()->isVisible());

        // 文件 → 打开数据目录… starts at the folder and remembers the one chosen.
        QAction* open = nullptr;
        for (QAction* action : chart->findChildren<QAction*>())
            if (action->text() == QStringLiteral("打开数据目录…")) open = action;
        QVERIFY(open);
        effects.folders.push_back(market() + QStringLiteral("/sh"));
        open->trigger();
        QCOMPARE(effects.folderStarts.back(), market());
        QTRY_COMPARE(chart->marketList()->totalCount(), 2);
        QCOMPARE(main.state().marketFolder, market() + QStringLiteral("/sh"));

        // The list's scan button opens the scan dialog at the list's folder.
        chart->marketList()->scanButton->click();
        ScanDialog* scan = main.marketDesk()->scanDialog();
        QVERIFY(scan && scan->isVisible());
        QCOMPARE(scan->folderEdit->text(), market() + QStringLiteral("/sh"));
        scan->close();
    }
};

QTEST_MAIN(MarketFolderTest)
#include "market_folder_test.moc"
