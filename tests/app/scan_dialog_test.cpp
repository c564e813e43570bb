// 工具 → 选股扫描…: the table shows what the companion prints, sorts numbers as numbers, exports
// as shown, stops when cancelled or closed, and remembers its parameters.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <random>

#include "../scan/planted_market.h"
#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/market_desk.h"
#include "app/scan_dialog.h"
#include "app/scan_table_model.h"
#include "app/window_settings.h"
#include "fake_effects.h"
#include "quotes/quotes_reader.h"
#include "widgets/chart_widget.h"

using namespace tarnvik;

Q_DECLARE_METATYPE(tarnvik::ScanParameters)

namespace {

namespace fs = std::filesystem;

// The planted market and a fund whose swing is the planted one at half its prices (closing at
// 8.1, where text and number sort differently).
void WriteScanMarket(const fs::path& root) {
    // The planted market is written first; the fund file is then added to its sh/lday folder.
    test::WritePlantedMarket(root);
    std::vector<test::PlantedBar> half = test::kSwingUp;
    for (test::PlantedBar& bar : half)
        bar = {bar.date, bar.high * 5, bar.low * 5, bar.close * 5};  // in li
    // This file becomes the sh510500 row of the table. Its close of 8.1 falls between 1.62 and
    // 11.95 only when the column sorts as numbers.
    test::WriteBytes(root / "sh" / "lday" / "sh510500.day", test::PlantedBytes(half));
}

// `count` files of 4,000 bars each, all one file under many names (hard links cost no room).
void WriteLargeMarket(const fs::path& root, int count) {
    std::vector<test::DayRecord> records;
    // The generator is seeded with 7, so every run writes the same bars.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(-30, 30);
    int close = 1000;
    for (int i = 0; i < 4000; ++i) {
        const int open = close;
        // Each close moves by at most 30 from the last one and never falls below 100.
        close = std::max(100, close + step(random));
        // Dates advance 21 days to a month and 250 bars to a year, so every date stays valid. Bar
        // 0 is 19900102, bar 249 is 19901220 and bar 250 is 19910102.
        const auto date = static_cast<std::uint32_t>(19900101 + i / 250 * 10000 +
                                                     (i % 250) / 21 * 100 + i % 21 + 1);
        // High and low lie 5 above and 5 below the larger and smaller of the open and close.
        records.push_back(
            {date, open, std::max(open, close) + 5, std::min(open, close) - 5, close, 0, 1000, 0});
    }
    fs::create_directories(root);
    test::WriteBytes(root / "original.bin", test::DayFileBytes(records));
    // Each name is a hard link to original.bin, so the scan sees count separate .day files.
    for (int i = 0; i < count; ++i)
        fs::create_hard_link(root / "original.bin",
                             root / ("sh" + std::to_string(600000 + i) + ".day"));
}

// Holds what the command-line companion printed: its stdout lines and its stderr summary.
struct Companion {
    QStringList lines;
    QString summary;
};

Companion RunCompanion(const QStringList& arguments) {
    QProcess companion;
    // TARNVIK_CLI is a macro holding the companion's path.
    companion.start(QStringLiteral(TARNVIK_CLI), arguments);
    // Waits up to 60 seconds; the reads below take whatever was printed by then.
    companion.waitForFinished(60000);
    Companion result;
    result.lines =
        QString::fromUtf8(companion.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    result.summary = QString::fromUtf8(companion.readAllStandardError()).trimmed();
    return result;
}

// A companion line as the table shows it: the swing's turn in words, the level with its ratio.
QStringList RowOfLine(const QString& line) {
    const QStringList f = line.split(u'\t');
    // A line without exactly ten tab-separated fields becomes a one-cell row, which then fails the
    // comparison with the table.
    if (f.size() != 10) return {line};
    // Ten fields become eight columns. Fields 3 and 4 join as "高点 2024-03-01" (H) or "低点 …"
    // (anything else), and fields 6 and 5 join as "1.618 (0.382)".
    return {
        f[0],
        f[1],
        f[2],
        (f[3] == QStringLiteral("H") ? QStringLiteral("高点 ") : QStringLiteral("低点 ")) + f[4],
        f[6] + QStringLiteral(" (") + f[5] + u')',
        f[7],
        f[8],
        f[9]};
}

QList<QStringList> ShownRows(const QAbstractItemModel& model) {
    QList<QStringList> rows;
    // Reads each cell's display text row by row, so rows compare in the order the view shows them.
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

QStringList ShownColumn(const QAbstractItemModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

// "scanned 12 files, listed 6, skipped 3: PATH: REASON" in the dialog's words.
QString SummaryOfCompanion(const QString& summary) {
    const QRegularExpression pattern(
        QStringLiteral("^scanned (\\d+) files, listed (\\d+), skipped (\\d+)(: .*)?$"));
    const QRegularExpressionMatch m = pattern.match(summary);
    // A summary in any other form becomes text that cannot match, so the comparison fails showing
    // what was printed.
    if (!m.hasMatch()) return QStringLiteral("unexpected: ") + summary;
    return QStringLiteral("扫描 %1 个文件, 入选 %2 个, 跳过 %3 个%4")
        .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
}

void RunToTheEnd(ScanDialog& dialog) {
    // The scan runs in the background; QTRY keeps the event loop turning until scanning() is
    // false, for up to 60 seconds.
    dialog.startButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.scanning(), 60000);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty array, which fails any comparison with expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ClickHeader(QTableView& table, int column) {
    QHeaderView* header = table.horizontalHeader();
    // Clicks 5 pixels into the section at half the header's height. The x comes from the section's
    // current viewport position, so the click lands in that column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

}  // namespace

class ScanDialogTest : public QObject {
    Q_OBJECT

  private:
    // One temporary folder serves every test; initTestCase writes its markets once.
    QTemporaryDir dir;
    // Records message boxes and proposed save names and holds queued save answers. init resets it
    // before each test so nothing carries over.
    FakeEffects effects;

    QString planted() const { return dir.filePath(QStringLiteral("planted")); }
    QString large() const { return dir.filePath(QStringLiteral("large")); }

  private slots:
    void initTestCase() {
        // Test mode sends standard locations to test folders, so the tests leave the user's own
        // settings alone.
        QStandardPaths::setTestModeEnabled(true);
        WriteScanMarket(planted().toStdString());
        // With 6000 files the scan lasts long enough to be cancelled or closed while it runs.
        WriteLargeMarket(large().toStdString(), 6000);
    }

    void init() { effects = FakeEffects(); }

    void theRowsAreTheCompanionsLines_data() {
        QTest::addColumn<ScanParameters>("parameters");
        QTest::addColumn<QStringList>("options");
        // This row passes only --zigzag, so it relies on the companion's defaults for within, near
        // and command agreeing with 5, 1.0 and fibonacci.
        QTest::newRow("10 %") << ScanParameters{{}, 10, DateCommandNamed("fibonacci"), 5, 1.0}
                              << QStringList{"--zigzag", "10"};
        QTest::newRow("six weekdays, nearer")
            << ScanParameters{{}, 10, DateCommandNamed("fibonacci"), 6, 0.5}
            << QStringList{"--zigzag", "10", "--within", "6", "--near", "0.5"};
        QTest::newRow("lucas, 8.5 %")
            << ScanParameters{{}, 8.5, DateCommandNamed("lucas"), 20, 3.25}
            << QStringList{"--zigzag", "8.5",  "--within",  "20",
                           "--near",   "3.25", "--command", "lucas"};
    }
    void theRowsAreTheCompanionsLines() {
        QFETCH(ScanParameters, parameters);
        QFETCH(QStringList, options);
        ScanDialog dialog(effects);
        parameters.folder = planted();
        dialog.setParameters(parameters);
        // The parameters read back are the ones just set.
        QVERIFY(dialog.parameters() == parameters);
        RunToTheEnd(dialog);

        const Companion companion =
            RunCompanion(QStringList{QStringLiteral("scan"), planted()} + options);
        QVERIFY(!companion.lines.isEmpty());
        QList<QStringList> expected;
        for (const QString& line : companion.lines)
            expected << RowOfLine(line);
        QCOMPARE(ShownRows(dialog.shownTable()), expected);
        QCOMPARE(dialog.summary(), SummaryOfCompanion(companion.summary));
        // The planted folder holds 12 files, and all of them were scanned.
        QCOMPARE(dialog.progressBar->text(), QStringLiteral("已扫描 12 / 12"));
        QVERIFY(dialog.exportButton->isEnabled());
        // A successful scan puts up no message box.
        QVERIFY(effects.boxes.empty());
    }

    void aFolderThatCannotBeScanned() {
        ScanDialog dialog(effects);
        dialog.setFolder(planted() + QStringLiteral("/nowhere"));
        RunToTheEnd(dialog);
        // A missing folder is reported in the summary, not in a box, and leaves nothing to export.
        QCOMPARE(dialog.summary(),
                 QStringLiteral("无法读取 %1/nowhere: 文件夹不存在").arg(planted()));
        QCOMPARE(dialog.rows().rowCount(), 0);
        QVERIFY(!dialog.exportButton->isEnabled());

        dialog.setFolder(QString());
        // With no folder, the click only puts up a box and no scan starts.
        dialog.startButton->click();
        QVERIFY(!dialog.scanning());
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QCOMPARE(effects.boxes[0].text,
                 QStringLiteral("请先选择数据目录（存放 .day 文件的文件夹）。"));
    }

    void numbersSortAsNumbersAndExportAsShown() {
        ScanDialog dialog(effects);
        dialog.setParameters({planted(), 10, DateCommandNamed("fibonacci"), 5, 1.0});
        dialog.show();
        RunToTheEnd(dialog);
        // The first click on the close header sorts rising.
        ClickHeader(*dialog.table, ScanTableModel::kClose);
        QCOMPARE(dialog.table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // 8.1 before 11.95 and 16.2 shows a numeric sort; as text, "8.1" would come last.
        QCOMPARE(ShownColumn(dialog.shownTable(), ScanTableModel::kClose),
                 (QStringList{"1.62", "8.1", "11.95", "16.2", "16.2", "16.2"}));
        // A second click on the same header reverses the order.
        ClickHeader(*dialog.table, ScanTableModel::kClose);
        QCOMPARE(ShownColumn(dialog.shownTable(), ScanTableModel::kClose),
                 (QStringList{"16.2", "16.2", "16.2", "11.95", "8.1", "1.62"}));
        ClickHeader(*dialog.table, ScanTableModel::kLevel);
        QCOMPARE(ShownColumn(dialog.shownTable(), ScanTableModel::kLevel).first(),
                 QStringLiteral("1.618 (0.382)"));

        // The file is the table as shown: sorted by the close, rising.
        ClickHeader(*dialog.table, ScanTableModel::kClose);
        const QString csv = dir.filePath(QStringLiteral("选股.csv"));
        // The fake file dialog answers the next save with this path.
        effects.saveNames.push_back(csv);
        dialog.exportButton->click();
        // The dialog proposes this name before the queued answer is used.
        QCOMPARE(effects.proposedNames.back(), QStringLiteral("选股扫描.csv"));
        // The bytes open with the UTF-8 byte-order mark, then a header and one CRLF-ended line per
        // row, with the same texts the table shows.
        QCOMPARE(Contents(csv),
                 QByteArray("\xEF\xBB\xBF"
                            "代码,最后日期,收盘,波段,黄金位,距离 %,时间窗口,还有几天\r\n"
                            "sh510300,2024-03-08,1.62,高点 2024-03-01,1.618 (0.382),0.12,"
                            "2024-03-14,4\r\n"
                            "sh510500,2024-03-08,8.1,高点 2024-03-01,8.090 (0.382),0.12,"
                            "2024-03-14,4\r\n"
                            "sz000002,2024-03-08,11.95,低点 2024-03-01,11.910 (0.191),0.33,"
                            "2024-03-14,4\r\n"
                            "sh600009,2024-03-08,16.2,高点 2024-03-01,16.180 (0.382),0.12,"
                            "2024-03-14,4\r\n"
                            "SH600000,2024-03-08,16.2,高点 2024-03-01,16.180 (0.382),0.12,"
                            "2024-03-14,4\r\n"
                            "sh600001,2024-03-08,16.2,高点 2024-03-01,16.180 (0.382),0.12,"
                            "2024-03-14,4\r\n"));
        QVERIFY(effects.boxes.empty());

        // A file that cannot be written is said so, and nothing is left behind.
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/选股.csv"));
        // exportCsv returns false when the target folder does not exist.
        QVERIFY(!dialog.exportCsv(nowhere));
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        // The single box is marked as an error and names the path it could not write.
        QVERIFY(effects.boxes[0].error);
        QVERIFY(
            effects.boxes[0].text.startsWith(QStringLiteral("无法写入文件“%1”：").arg(nowhere)));
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    void cancellingOrClosingStopsTheScan() {
        ScanDialog dialog(effects);
        dialog.setParameters({large(), 8, DateCommandNamed("fibonacci"), 5, 1.0});
        dialog.show();
        // As soon as the first files are counted, 取消 (from the event loop, as a click comes).
        bool cancelled = false;
        // Only the first progress value above zero triggers a click; the flag makes later values
        // return at once.
        const auto cancelOnce = [&](int done) {
            if (done <= 0 || cancelled) return;
            cancelled = true;
            // The click is queued, so it runs from the event loop after this signal returns, as a
            // real click would.
            QMetaObject::invokeMethod(dialog.cancelButton, &QPushButton::click,
                                      Qt::QueuedConnection);
        };
        const QMetaObject::Connection cancelling =
            connect(dialog.progressBar, &QProgressBar::valueChanged, this, cancelOnce);
        dialog.startButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(cancelled && !dialog.scanning(), 60000);
        disconnect(cancelling);
        // The maximum is the number of files found, 6000.
        QCOMPARE(dialog.progressBar->maximum(), 6000);
        // Fewer than 6000 done proves the scan stopped early; on failure the summary is printed.
        QVERIFY2(dialog.progressBar->value() < 6000, qPrintable(dialog.summary()));
        // The summary counts what was scanned and listed before the stop. Every file holds the
        // same valid data, so none is skipped.
        QCOMPARE(dialog.summary(),
                 QStringLiteral("已取消: 扫描 %1 / 6000 个文件, 入选 %2 个, 跳过 0 个")
                     .arg(dialog.progressBar->value())
                     .arg(dialog.rows().rowCount()));
        // After a cancel, start is enabled again and cancel is disabled.
        QVERIFY(dialog.startButton->isEnabled());
        QVERIFY(!dialog.cancelButton->isEnabled());

        // Closing the dialog mid-scan stops it before the dialog goes.
        dialog.startButton->click();
        QTRY_VERIFY(dialog.progressBar->value() > 0);
        dialog.close();
        // scanning() is already false when close() returns, with no wait on the event loop.
        QVERIFY(!dialog.scanning());
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.summary().startsWith(QStringLiteral("已取消: ")));

        // So does its end with the window.
        auto* doomed = new ScanDialog(effects);
        doomed->setFolder(large());
        doomed->startButton->click();
        QTRY_VERIFY(doomed->progressBar->value() > 0);
        // Deleting the dialog while it scans must return; nothing is checked afterwards.
        delete doomed;
    }

    void parametersAreRememberedAndTheFolderDefaultsToTheMarkets() {
        const QString settingsFile = dir.filePath(QStringLiteral("remembered.conf"));
        {
            // The window lives only in this block, and its state is saved while the dialog is
            // still open.
            MainWindow main(effects);
            WindowState state = main.state();
            state.marketFolder = planted();
            main.applyState(state);
            main.findChild<QAction*>(QStringLiteral("NScan"))->trigger();
            ScanDialog* dialog = main.marketDesk()->scanDialog();
            QVERIFY(dialog && dialog->isVisible());
            // On first opening, the folder comes from the window's market folder and the other
            // values are 8, fibonacci, 5 and 1.0.
            QVERIFY(dialog->parameters() ==
                    (ScanParameters{planted(), 8, DateCommandNamed("fibonacci"), 5, 1.0}));
            QStringList commands;
            for (int i = 0; i < dialog->commandBox->count(); ++i)
                commands << dialog->commandBox->itemText(i);
            QCOMPARE(commands,
                     (QStringList{"斐波那契", "鲁卡斯", "螺旋时间", "嘉路兰螺旋", "节月系"}));

            dialog->zigzagBox->setValue(12.5);
            // Index 3 is the fourth command listed above, which the reload below expects as
            // carolan.
            dialog->commandBox->setCurrentIndex(3);
            dialog->withinBox->setValue(7);
            dialog->nearBox->setValue(0.75);
            // The scan folder is moved away from the market folder.
            dialog->folderEdit->setText(planted() + QStringLiteral("/sz"));
            // The saved state carries the dialog's current values, as the reload below shows.
            QVERIFY(WindowSettings(settingsFile).save(main.state()));
        }
        MainWindow again(effects);
        again.applyState(WindowSettings(settingsFile).load());
        // Opening the scan in the new window restores all five values from the loaded state.
        again.onOpenMarketScan();
        QVERIFY(again.marketDesk()->scanDialog()->parameters() ==
                (ScanParameters{planted() + QStringLiteral("/sz"), 12.5,
                                DateCommandNamed("carolan"), 7, 0.75}));
        // The market folder stays planted; changing the scan folder does not change it.
        QCOMPARE(again.state().marketFolder, planted());
    }

    void aChosenStockOpensInTheChartWithItsSwingPicked() {
        MainWindow main(effects);
        main.onOpenMarketScan();
        ScanDialog* dialog = main.marketDesk()->scanDialog();
        // The sz folder yields the single row checked below.
        dialog->setParameters(
            {planted() + QStringLiteral("/sz"), 10, DateCommandNamed("fibonacci"), 5, 1.0});
        std::optional<StockSignal> chosen;
        connect(main.marketDesk(), &MarketDesk::stockChosen, this,
                [&](const QString&, const StockSignal& signal) { chosen = signal; });
        RunToTheEnd(*dialog);
        QCOMPARE(dialog->rows().rowCount(), 1);
        QTableView* table = dialog->table;
        // The close cell's rectangle in the viewport gives the point to click.
        const QRect cell = table->visualRect(table->model()->index(0, ScanTableModel::kClose));
        // A double-click's first click, then the second one.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());

        ChartWindow* chart = main.chartWindow();
        QVERIFY(chart && chart->isVisible());
        // The chart opens on the chosen row's file.
        QCOMPARE(chart->windowTitle(), QStringLiteral("K线图 - sz000002.day"));
        QVERIFY(chosen);
        // The chosen signal ends at the low turn of 2024-03-01.
        QCOMPARE(chosen->end.kind, TurnKind::kLow);
        QCOMPARE(chosen->end.date, (CivilDate{2024, 3, 1}));
        // The swing from the high of 02-19 (bar 0) down to the low of 03-01 (bar 9), the focal
        // bar at its end.
        std::vector<std::pair<int, std::string>> picks;
        for (const BarMark& mark : chart->chart()->marks().picks)
            picks.emplace_back(mark.bar, mark.label);
        QCOMPARE(picks,
                 (std::vector<std::pair<int, std::string>>{{0, "高"}, {9, "低"}, {9, "焦点"}}));
        // Choosing the stock and opening the chart put up no message box.
        QVERIFY(effects.boxes.empty());
    }
};

QTEST_MAIN(ScanDialogTest)
#include "scan_dialog_test.moc"
