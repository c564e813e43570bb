#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app_texts.h"
#include "app/calendar_page.h"
#include "app/chart_window.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/output_log.h"
#include "app/price_page.h"
#include "fake_effects.h"
#include "projections/date_commands.h"
#include "projections/time_window_export.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"

using namespace tarnvik;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// What the companion program prints.
QByteArray Companion(const QStringList& arguments) {
    QProcess companion;
    companion.start(QStringLiteral(TARNVIK_CLI), arguments);
    if (!companion.waitForFinished(60000) || companion.exitCode() != 0) return "failed";
    return companion.readAllStandardOutput();
}

DateTime Day(int year, int month, int day) {
    return {TryEncodeDate(year, month, day).value(), 0};
}

// The marks of the calendar's cell showing a day of its month.
std::string MarksOfDay(const ChineseCalendar& calendar, int dayOfMonth) {
    for (int i = 1; i <= kLastDayCell; ++i)
        if (calendar.shownMonth().Cell(i).DayOfMonth == dayOfMonth)
            return calendar.shownMonth().Cell(i).Marks;
    return "no such day";
}

}  // namespace

class MainWindowTimeWindowsTest : public QObject {
    Q_OBJECT

  private:
    FakeEffects effects;
    std::unique_ptr<MainWindow> window;

    void setFocal(int year, int month, int day, int hour, int minute) {
        window->spiralPage().setPickedDate(0,
                                           QDateTime(QDate(year, month, day), QTime(hour, minute)));
    }
    void setWave(QDateTime start, QDateTime end) {
        window->wavePage().setPickedDate(0, start);
        window->wavePage().setPickedDate(1, end);
    }
    // The window's widgets by the object names they keep.
    template <class Widget = QWidget>
    Widget* child(const char* name) const {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        if (!found) qFatal("no %s", name);
        return found;
    }
    QTabWidget* pages() const { return child<QTabWidget>("pgc1"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }

    void init() {
        effects = FakeEffects();
        window = std::make_unique<MainWindow>(effects);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // Every date of the last run of each date command on either page is marked in its cell;
    // a page's clear button takes its own marks away.
    // A window drawn on the chart with 同时写入日志 is recorded as its page's run: its dates are
    // marked on the calendar as the page's own are.
    void aChartsWindowsAreMarkedOnTheCalendar() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("bars.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Date,Open,High,Low,Close\n");
        for (int day = 13; day <= 24; ++day)
            if (QDate(2013, 5, day).dayOfWeek() < 6)
                file.write(QStringLiteral("2013-05-%1,10,11,9,10\n").arg(day).toLatin1());
        file.close();
        window->onOpenChart();
        ChartWindow* chart = window->chartWindow();
        QVERIFY(chart && chart->openFile(csv));
        chart->setAppendToLog(true);
        chart->pickFocal(4);  // 2013-05-17
        chart->drawDateCommand(DateCommandNamed("fibonacci"));
        ChineseCalendar* calendar = &window->calendarPage().calendar();
        calendar->setDateValue(Day(2013, 5, 20));
        QCOMPARE(MarksOfDay(*calendar, 16), std::string("斐波那契 F 2"));
        QCOMPARE(MarksOfDay(*calendar, 8), std::string());
    }

    void projectionsAreMarkedOnTheCalendar() {
        ChineseCalendar* calendar = &window->calendarPage().calendar();
        calendar->setDateValue(Day(2013, 5, 20));
        pages()->setCurrentWidget(&window->spiralPage());
        setFocal(2013, 5, 17, 18, 44);
        click("btn19");
        const DateTime focal = {Day(2013, 5, 17).day, *TryEncodeTime(18, 44, 0)};
        int inMay = 0;
        for (const ProjectedDate& d : ProjectedDates({DateCommandNamed("fibonacci"), focal})) {
            if (d.day.year != 2013 || d.day.month != 5) continue;
            ++inMay;
            QVERIFY2(
                MarksOfDay(*calendar, d.day.day).find("斐波那契 " + d.label) != std::string::npos,
                d.line.c_str());
        }
        QCOMPARE(inMay, 12);  // F 2 to F 7 on either side: 1 to 13 days
        QCOMPARE(MarksOfDay(*calendar, 16), std::string("斐波那契 F 2"));
        QCOMPARE(MarksOfDay(*calendar, 8), std::string());  // no window

        pages()->setCurrentWidget(&window->wavePage());
        setWave(QDateTime(QDate(2013, 5, 17), QTime(0, 0)),
                QDateTime(QDate(2013, 8, 25), QTime(0, 0)));
        click("btn9");
        calendar->setDateValue(Day(2013, 6, 10));
        QCOMPARE(MarksOfDay(*calendar, 5), std::string("波浪 0.191"));
        QCOMPARE(MarksOfDay(*calendar, 24), std::string("波浪 0.382"));

        // Run again, a command replaces its earlier dates with the new ones.
        pages()->setCurrentWidget(&window->spiralPage());
        setFocal(2013, 5, 10, 0, 0);
        click("btn19");
        calendar->setDateValue(Day(2013, 5, 20));
        QCOMPARE(MarksOfDay(*calendar, 16), std::string());
        QCOMPARE(MarksOfDay(*calendar, 9), std::string("斐波那契 F 2"));

        click("btn2");  // the spiral page's clear button
        QCOMPARE(MarksOfDay(*calendar, 9), std::string());
        calendar->setDateValue(Day(2013, 6, 10));
        QCOMPARE(MarksOfDay(*calendar, 5), std::string("波浪 0.191"));
        click("btn16");
        QCOMPARE(MarksOfDay(*calendar, 5), std::string());
        QVERIFY(calendar->marks().empty());
    }

    // The file is byte for byte what the companion writes for the same command and inputs.
    void exportIsWhatTheCompanionWrites() {
        QTemporaryDir dir;
        pages()->setCurrentWidget(&window->spiralPage());
        setFocal(2013, 5, 17, 18, 44);
        click("btn20");

        const QString ics = dir.filePath("windows.ics");
        const QString csv = dir.filePath("windows.csv");
        effects.saveNames = {ics, csv};
        child<QAction>("NExportWindows")->trigger();
        child<QAction>("NExportWindows")->trigger();
        QCOMPARE(ReadFile(ics), Companion({"project", "carolan", "2013-05-17T18:44", "--ics"}));
        QCOMPARE(ReadFile(csv), Companion({"project", "carolan", "2013-05-17T18:44", "--csv"}));
        QVERIFY(ReadFile(ics).startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(effects.boxes.empty());
        const QString types = effects.saveFilters.front();
        QVERIFY(types.contains("*.ics") && types.contains("*.csv"));
        // The dialog proposes a name first, then the last one chosen.
        QCOMPARE(effects.proposedNames,
                 (std::vector<QString>{QString::fromUtf8(texts::kExportFileName), ics}));

        // With the reminder switched on, each event reminds a day before.
        child<QAction>("NRemindDayBefore")->setChecked(true);
        effects.saveNames = {ics};
        child<QAction>("NExportWindows")->trigger();
        QCOMPARE(ReadFile(ics),
                 Companion({"project", "carolan", "2013-05-17T18:44", "--ics", "--remind"}));

        // Two commands run on the page: the events of both, in the order of their last runs.
        click("btn19");
        click("btn20");
        effects.saveNames = {ics};
        child<QAction>("NExportWindows")->trigger();
        const DateTime focal = {Day(2013, 5, 17).day, *TryEncodeTime(18, 44, 0)};
        const DateCommandRun runs[] = {{DateCommandNamed("fibonacci"), focal},
                                       {DateCommandNamed("carolan"), focal}};
        QCOMPARE(ReadFile(ics), QByteArray::fromStdString(TimeWindowsICalendar(runs, true)));
        QCOMPARE(ReadFile(ics).count("BEGIN:VEVENT"), 34 + 18);
    }

    void exportNamesAndTypes() {
        QTemporaryDir dir;
        pages()->setCurrentWidget(&window->wavePage());
        click("btn7");
        // A name without a suffix takes the type chosen; a suffix decides over the type.
        const QString table = dir.filePath("table");
        effects.saveNames = {table};
        const QString csvType = QStringLiteral("CSV 表格 (*.csv)");
        child<QAction>("NExportWindows")->trigger();  // the fake picks the first type: .ics
        QVERIFY(QFile::exists(table + ".ics"));
        QCOMPARE(ReadFile(table + ".ics"), Companion({"project", "index", "--ics"}));
        QVERIFY(effects.saveFilters.back().contains(csvType));

        // Cancelled: nothing written, nothing said.
        effects.saveNames = {QString()};
        child<QAction>("NExportWindows")->trigger();
        QVERIFY(effects.boxes.empty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"table.ics"});

        // A file that cannot be written: the stop box names it.
        const QString nowhere = dir.filePath("no/such/dir/w.csv");
        effects.saveNames = {nowhere};
        child<QAction>("NExportWindows")->trigger();
        QCOMPARE(effects.boxes.size(), 1u);
        QVERIFY(effects.boxes[0].error);
        QVERIFY(effects.boxes[0].text.contains(nowhere));
    }

    // Run through its page, every date command appends exactly what the companion prints for
    // the same dates; a command of the other page is not run there.
    void pagesPrintWhatTheCompanionPrints() {
        const QDateTime start(QDate(2013, 5, 17), QTime(18, 44));
        const QDateTime end(QDate(2013, 8, 25), QTime(18, 44));
        setWave(start, end);
        setFocal(2013, 5, 17, 18, 44);
        for (const DateCommandRow& row : kDateCommands) {
            const DateCommand command(row);
            DateCommandPage& page = PageOf(row.kind) == ProjectionPage::kWave
                                        ? window->wavePage()
                                        : window->spiralPage();
            click(page.which() == ProjectionPage::kWave ? "btn16" : "btn2");  // 清屏
            page.run(command);
            QStringList arguments = {"project", QString::fromUtf8(row.name)};
            for (int i = 0; i < row.dateCount; ++i)
                arguments << (i == 0 ? start : end).toString("yyyy-MM-ddTHH:mm");
            QCOMPARE(page.log().lines().join('\n') + '\n', QString::fromUtf8(Companion(arguments)));

            DateCommandPage& other =
                &page == &window->wavePage() ? window->spiralPage() : window->wavePage();
            const QStringList before = other.log().lines();
            QSignalSpy runs(&other, &DateCommandPage::commandRun);
            other.run(command);
            QCOMPARE(other.log().lines(), before);
            QCOMPARE(runs.size(), 0);
        }
    }

    // Only a projection page with a run has anything to export; the message says so.
    void exportExplainsWhenThereIsNothing() {
        const QString whichPage = QString::fromUtf8(texts::kExportWhichPage);
        const QString nothing = QString::fromUtf8(texts::kExportNothing);
        QAction* item = window->findChild<QAction*>("NExportWindows");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("导出时间窗口…"));
        QVERIFY(window->menuBar()->actions().front()->menu()->actions().contains(item));

        const std::pair<QWidget*, QString> messages[] = {
            {&window->pricePage(), whichPage}, {&window->calendarPage(), whichPage},
            {child("ts4"), whichPage},         {&window->wavePage(), nothing},
            {&window->spiralPage(), nothing},
        };
        for (const auto& [page, message] : messages) {
            pages()->setCurrentWidget(page);
            item->trigger();
            QCOMPARE(effects.boxes.back().text, message);
            QVERIFY(!effects.boxes.back().error);
        }
        QCOMPARE(effects.boxes.size(), 5u);
        QVERIFY(effects.proposedNames.empty());

        // Cleared after a run: nothing again.
        pages()->setCurrentWidget(&window->wavePage());
        click("btn7");
        click("btn16");
        item->trigger();
        QCOMPARE(effects.boxes.back().text, nothing);
        QVERIFY(effects.proposedNames.empty());
    }
};

QTEST_MAIN(MainWindowTimeWindowsTest)
#include "main_window_time_windows_test.moc"
