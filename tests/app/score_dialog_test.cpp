#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <random>

#include "../quotes/quotes_fixtures.h"
#include "../support/file_size_limit.h"
#include "app/chart_window.h"
#include "app/score_dialog.h"
#include "fake_effects.h"
#include "platform/date_value.h"
#include "turns/window_hits.h"
#include "widgets/chart_widget.h"
#include "widgets/score_plot.h"

using namespace tarnvik;

namespace {

constexpr int kFixtureBars = 1500;

// A random walk of up to ±3 % a day, fixed by its seed: `count` records from `first`, on
// weekdays or on every day.
std::vector<test::DayRecord> WalkRecords(int count, CivilDate first, bool weekdaysOnly,
                                         unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-300, 300);
    std::uniform_int_distribution<int> wick(0, 80);
    std::vector<test::DayRecord> records;
    int day = *TryEncodeDate(first.year, first.month, first.day);
    int close = 1000;
    for (; static_cast<int>(records.size()) < count; day += 1) {
        const Weekday weekday = DayOfTheWeek(day);
        if (weekdaysOnly && (weekday == Weekday::kSaturday || weekday == Weekday::kSunday))
            continue;
        const int open = close;
        close = std::max(100, open + open * step(random) / 10000);
        const CivilDate d = DecodeDate(day);
        records.push_back({static_cast<std::uint32_t>(d.year * 10000 + d.month * 100 + d.day), open,
                           std::max(open, close) + wick(random),
                           std::min(open, close) - wick(random), close, 0, 1000, 0});
    }
    return records;
}

std::vector<DailyBar> BarsOf(const std::vector<test::DayRecord>& records) {
    std::vector<DailyBar> bars;
    for (const test::DayRecord& r : records)
        bars.push_back({{static_cast<int>(r.date / 10000), static_cast<int>(r.date / 100 % 100),
                         static_cast<int>(r.date % 100)},
                        r.open / 100.0,
                        r.high / 100.0,
                        r.low / 100.0,
                        r.close / 100.0,
                        static_cast<double>(r.volume),
                        0});
    return bars;
}

// The companion's lines for the file.
QStringList Companion(const QStringList& arguments) {
    QProcess companion;
    companion.start(QStringLiteral(TARNVIK_CLI), arguments);
    if (!companion.waitForFinished(60000) || companion.exitCode() != 0) return {"failed"};
    return QString::fromUtf8(companion.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

QStringList RowCells(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

// The dashed grey diagonal within four pixels of a point (a dash's gap is shorter).
bool BaselineNear(const QImage& image, QPoint at) {
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QColor c = image.pixelColor(at + QPoint(dx, dy));
            if (c.red() > 100 && c.red() < 200 && c.red() == c.green() && c.green() == c.blue())
                return true;
        }
    return false;
}

// Scores that take a while (a second and a half in a release build): a bar on every day from
// 1600 to 2099, whose zigzag at 0.01 % turns at more than every other bar, each turn a focal.
constexpr int kLongBars = 182622;
std::shared_ptr<const std::vector<DailyBar>> LongSeries() {
    static const auto bars = std::make_shared<const std::vector<DailyBar>>(
        BarsOf(WalkRecords(kLongBars, {1600, 1, 1}, false, 11)));
    return bars;
}

}  // namespace

class ScoreDialogTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir;
    FakeEffects effects;
    std::unique_ptr<ChartWindow> window;
    QString fixture;

    ScoreDialog* dialog() const { return window->scoreDialog(); }

    QString writeFile(const QString& name, const std::string& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // Waits for the run the dialog is on to end.
    bool settled() {
        return QTest::qWaitFor([this] { return !dialog()->running(); }, 60000);
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        fixture = writeFile(QStringLiteral("sh600000.day"),
                            test::DayFileBytes(WalkRecords(kFixtureBars, {2010, 1, 4}, true, 5)));
        QVERIFY(!fixture.isEmpty());
    }

    void init() {
        effects = FakeEffects();
        window = std::make_unique<ChartWindow>(effects, ChartHost{});
        window->resize(900, 600);
        window->show();
    }

    void cleanup() { window.reset(); }

    // 工具 → 时间窗口检验… wants a file first, then scores the chart's bars.
    void theMenuOpensTheDialogForTheOpenFile() {
        QAction* action = nullptr;
        for (QAction* menu : window->menuBar()->actions())
            if (menu->text() == QStringLiteral("工具"))
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == QStringLiteral("时间窗口检验…")) action = item;
        QVERIFY(action);
        action->trigger();
        QVERIFY(!dialog());
        QCOMPARE(effects.boxes.size(), std::size_t{1});
        QCOMPARE(effects.boxes[0].text, QStringLiteral("请先打开行情文件。"));

        QVERIFY(window->openFile(fixture));
        action->trigger();
        QVERIFY(dialog() && dialog()->isVisible());
        QCOMPARE(dialog()->windowTitle(),
                 QStringLiteral("时间窗口检验 - sh600000.day（日线，不复权）"));
        QVERIFY(settled());
        QCOMPARE(dialog()->scores().size(), std::size_t{5});
        QVERIFY(!dialog()->progressBar->isVisible());  // a quick run shows no bar
    }

    // The cells are the companion's figures for the same file, threshold and K, in its order
    // of commands; changing a box scores again.
    void theTableIsWhatTheCompanionPrints() {
        QVERIFY(window->openFile(fixture));
        window->openScoreDialog();
        const QStringList captions = {"斐波那契", "鲁卡斯", "螺旋时间", "嘉路兰螺旋", "节月系"};
        struct Inputs {
            double threshold;
            int tolerance;
            QString zigzag, k;
        };
        for (const Inputs& in :
             {Inputs{8, 2, "8", "2"}, Inputs{4.5, 0, "4.5", "0"}, Inputs{15, 5, "15", "5"}}) {
            dialog()->thresholdBox->setValue(in.threshold);
            dialog()->toleranceBox->setValue(in.tolerance);
            QVERIFY(settled());
            const QStringList lines =
                Companion({"score", fixture, "--zigzag", in.zigzag, "--tolerance", in.k});
            QCOMPARE(lines.size(), 5);
            for (int row = 0; row < 5; ++row) {
                QStringList expected = lines[row].split('\t');
                expected[0] = captions[row];
                QCOMPARE(RowCells(dialog()->table, row), expected);
            }
            // One sentence per command below, named by its caption.
            const QStringList verdicts = dialog()->verdictLabel->text().split('\n');
            QCOMPARE(verdicts.size(), 5);
            for (int row = 0; row < 5; ++row)
                QVERIFY(verdicts[row].startsWith(captions[row] + QStringLiteral("：")));
        }
    }

    // The selected command's windows and hit turns go on the chart while the box is checked,
    // and leave it when the box is cleared or the dialog closes.
    void windowsAndHitsOnTheChart() {
        QVERIFY(window->openFile(fixture));
        window->openScoreDialog();
        QVERIFY(settled());
        const ChartMarks& marks = window->chart()->marks();
        QVERIFY(marks.windowBands.empty());
        dialog()->showOnChartBox->setChecked(true);
        const CommandScore& first = dialog()->scores()[0];
        QVERIFY(first.hits > 0);
        QCOMPARE(marks.windowBands, first.windows);
        QCOMPARE(std::ssize(marks.hitBars), first.hits);
        for (const int bar : marks.hitBars)
            QVERIFY(
                std::any_of(first.windows.begin(), first.windows.end(),
                            [bar](const BarSpan& s) { return s.first <= bar && bar <= s.last; }));
        dialog()->table->selectRow(4);
        QCOMPARE(marks.windowBands, dialog()->scores()[4].windows);
        dialog()->showOnChartBox->setChecked(false);
        QVERIFY(marks.windowBands.empty() && marks.hitBars.empty());
        dialog()->showOnChartBox->setChecked(true);
        QVERIFY(!marks.windowBands.empty());
        dialog()->close();
        QVERIFY(marks.windowBands.empty() && marks.hitBars.empty());
    }

    // The CSV holds the table's figures with the parameters; a name without a suffix gets
    // .csv; a write that fails says so and leaves the old file.
    void csvExport() {
        QVERIFY(window->openFile(fixture));
        window->openScoreDialog();
        dialog()->thresholdBox->setValue(7.5);
        QVERIFY(settled());
        effects.saveNames.push_back(dir.filePath(QStringLiteral("score")));
        QTest::mouseClick(dialog()->exportButton, Qt::LeftButton);
        QCOMPARE(effects.proposedNames.back(), QStringLiteral("sh600000-时间窗口检验.csv"));
        const QString path = dir.filePath(QStringLiteral("score.csv"));
        QByteArray expected =
            "\xEF\xBB\xBF"
            "文件,周期,复权,转折阈值 %,容差 K,命令,焦点数,转折点,命中,命中率,"
            "覆盖率 (随机命中率),提升倍数,p值\r\n";
        const QStringList lines = Companion({"score", fixture, "--zigzag", "7.5"});
        const QStringList captions = {"斐波那契", "鲁卡斯", "螺旋时间", "嘉路兰螺旋", "节月系"};
        for (int row = 0; row < 5; ++row) {
            QStringList fields = lines[row].split('\t');
            fields[0] = captions[row];
            expected += (fixture + QStringLiteral(",日线,不复权,7.5,2,") + fields.join(',') +
                         QStringLiteral("\r\n"))
                            .toUtf8();
        }
        QCOMPARE(Contents(path), expected);
        QVERIFY(effects.boxes.empty());

        // A full disk and a missing folder.
        {
            const test::FileSizeLimit limit(100);
            QVERIFY(!dialog()->exportCsv(path));
        }
        QCOMPARE(Contents(path), expected);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("score*")}, QDir::Files),
                 QStringList{QStringLiteral("score.csv")});  // no temporary file left
        QVERIFY(!dialog()->exportCsv(dir.filePath(QStringLiteral("no/such/folder.csv"))));
        QCOMPARE(effects.boxes.size(), std::size_t{2});
        QVERIFY(effects.boxes[0].error && effects.boxes[0].text.contains(path));
        // A cancelled save dialog writes nothing.
        effects.saveNames.push_back(QString());
        dialog()->exportByDialog();
        QCOMPARE(effects.boxes.size(), std::size_t{2});
    }

    // A long run shows its progress after a moment while the window goes on, and 取消 stops
    // it at once: nothing of it arrives later.
    void cancelMidRun() {
        ScoreDialog scoreDialog(effects);
        QSignalSpy ended(&scoreDialog, &ScoreDialog::runEnded);
        scoreDialog.thresholdBox->setValue(0.01);
        scoreDialog.show();
        scoreDialog.setSubject({LongSeries(), QStringLiteral("long.day"), QStringLiteral("日线"),
                                QStringLiteral("不复权")});
        QVERIFY(scoreDialog.running());
        QVERIFY(!scoreDialog.progressBar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(scoreDialog.progressBar->isVisible(), 10000);
        QVERIFY(scoreDialog.cancelButton->isVisible());
        QVERIFY(scoreDialog.running());
        QTest::mouseClick(scoreDialog.cancelButton, Qt::LeftButton);
        QVERIFY(!scoreDialog.running());
        QCOMPARE(ended.size(), 1);
        QVERIFY(!scoreDialog.progressBar->isVisible());
        QCOMPARE(scoreDialog.statusLabel->text(), QStringLiteral("已取消"));
        QTest::qWait(100);
        QVERIFY(scoreDialog.scores().empty());
        QVERIFY(scoreDialog.table->item(0, 1)->text().isEmpty());
        QVERIFY(!scoreDialog.exportButton->isEnabled());
        QCOMPARE(ended.size(), 1);

        // A new threshold mid-run replaces the run; only the last one's scores arrive.
        scoreDialog.thresholdBox->setValue(0.02);
        scoreDialog.thresholdBox->setValue(30);
        QTRY_VERIFY_WITH_TIMEOUT(!scoreDialog.running(), 60000);
        QCOMPARE(scoreDialog.scores().size(), std::size_t{5});
        const ZigzagResult zigzag = FindTurningPoints(*LongSeries(), 0.30);
        QCOMPARE(scoreDialog.scores()[0].focals, static_cast<int>(zigzag.pivots.size()));
    }

    // Closing the dialog, or the chart window, mid-run stops the run and waits for its thread;
    // so does destroying the window with a run going.
    void closingMidRun() {
        const QString path =
            writeFile(QStringLiteral("long.day"),
                      test::DayFileBytes(WalkRecords(kLongBars, {1600, 1, 1}, false, 11)));
        QVERIFY(window->openFile(path));
        window->openScoreDialog();
        dialog()->thresholdBox->setValue(0.01);
        QVERIFY(dialog()->running());
        dialog()->close();
        QVERIFY(!dialog()->running());
        QVERIFY(!dialog()->isVisible());

        window->openScoreDialog();
        QVERIFY(dialog()->running());
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->progressBar->isVisible(), 10000);
        window->close();
        QVERIFY(!dialog()->running());
        QVERIFY(!dialog()->isVisible());

        window->show();
        window->openScoreDialog();
        QVERIFY(dialog()->running());
        QTest::qWait(50);
        window.reset();
    }

    // The plot puts a command at its coverage across and its hit rate up, on 0–100 % axes: a
    // command no better than chance on the dashed diagonal.
    void thePlotPaintsDotsWhereTheFiguresSay() {
        ScorePlot plot;
        plot.resize(320, 320);
        const QImage empty = plot.grab().toImage();
        const QColor better(200, 0, 0);
        const QColor chance(0, 0, 200);
        plot.setPoints(
            {{QStringLiteral("甲"), 0.25, 0.75, better}, {QStringLiteral("乙"), 0.6, 0.6, chance}});
        const QImage image = plot.grab().toImage();
        const QRectF area = plot.plotArea();
        QVERIFY(area.width() > 200 && area.height() > 200);

        // A high hit rate at a low coverage: up and to the left.
        const QPoint high = plot.pointAt(0.25, 0.75).toPoint();
        QVERIFY(high.x() < area.center().x() && high.y() < area.center().y());
        QCOMPARE(image.pixelColor(high), better);
        QCOMPARE(image.pixelColor(plot.pointAt(0.75, 0.25).toPoint()),
                 empty.pixelColor(plot.pointAt(0.75, 0.25).toPoint()));
        // 0 % and 100 % are the corners of the frame.
        QCOMPARE(plot.pointAt(0, 0), area.bottomLeft());
        QCOMPARE(plot.pointAt(1, 1), area.topRight());

        // The dot of a command that only matches chance lies on the baseline drawn without it,
        // which runs from corner to corner.
        const QPoint onLine = plot.pointAt(0.6, 0.6).toPoint();
        QCOMPARE(image.pixelColor(onLine), chance);
        for (const double at : {0.1, 0.6, 0.9})
            QVERIFY2(BaselineNear(empty, plot.pointAt(at, at).toPoint()),
                     qPrintable(QString::number(at)));
        QVERIFY(!BaselineNear(empty, plot.pointAt(0.3, 0.7).toPoint()));
    }
};

QTEST_MAIN(ScoreDialogTest)
#include "score_dialog_test.moc"
