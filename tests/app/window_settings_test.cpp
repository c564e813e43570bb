/*
 * Tests that WindowSettings writes a WindowState to an INI file and reads it back. When a value is
 * wrong, only that key falls back to its default; the result of a read also reports whether the
 * file was damaged or unreadable. keepAside then copies or moves such a file out of the way so a
 * save can replace it. Every test works on the one path() inside a QTemporaryDir that lives as
 * long as the test object, and cleanup() deletes that file after each test. SampleState supplies a
 * populated state, and VerifyDefaults checks a state against a default-constructed one.
 */
#include <sys/stat.h>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window_settings.h"

using namespace tarnvik;

namespace {

// Builds a state with the optional members the tests check set, except the wave log. That log
// stays empty so a round trip can show that an unset entry is still unset after reading.
WindowState SampleState(const QString& folder) {
    WindowState state;
    state.decimals = 4;
    // The font family is not in Latin script and both colours differ, so the font and both colours
    // must survive encoding as text in the INI file.
    state.logs[WindowState::kPriceLog] = LogLook{QFont(QStringLiteral("Noto Sans CJK SC"), 14),
                                                 QColor(10, 20, 30), QColor("#ffeedd")};
    state.logs[WindowState::kSpiralLog] = LogLook{QFont(QStringLiteral("宋体"), 19, QFont::Bold),
                                                  QColor(0, 128, 0), QColor(255, 255, 255)};
    state.geometry = QRect(40, 60, 1200, 700);
    state.pickers[WindowState::kWaveStart] = QDateTime(QDate(2021, 2, 3), QTime(0, 0));
    state.pickers[WindowState::kFocalDate] = QDateTime(QDate(1990, 12, 19), QTime(18, 44));
    state.saveFolder = folder;
    // Assigning an empty PositionTexts gives feeRates a value first, so the -> assignments below
    // have fields to fill.
    state.feeRates = PositionTexts{};
    // Rates are kept as text, so the read-back checks compare exact strings, not numbers.
    state.feeRates->commission = "0.0003";
    state.feeRates->minimumCommission = "0";
    state.feeRates->stampDuty = "0.001";
    state.feeRates->transferFee = "0.00002";
    state.marksVisible = false;
    state.remindDayBefore = true;
    state.chart.size = QSize(1000, 640);
    state.chart.maximized = true;
    // The second path holds a comma and non-ASCII characters, which QSettings must quote when it
    // writes the list.
    state.chart.recentFiles = {QStringLiteral("/home/li/vipdoc/sh600000.day"),
                               QStringLiteral("/数据/行情, 2024.csv")};
    state.marketFolder = folder + QStringLiteral("/vipdoc");
    // Aggregate initialisation fills members in declaration order, so these five values must
    // follow the order of ScanParameters' fields.
    state.scan = {folder, 12.5, DateCommandNamed("solar-month"), 3, 0.75};
    return state;
}

// QVERIFY returns only from this helper. A failed open marks the test failed, and the caller
// carries on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a later comparison fails instead of the
// test stopping here.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares plain members with a default-constructed WindowState and requires optional members to
// be empty. It therefore holds whatever the defaults are; marketFolder and scan are not checked.
void VerifyDefaults(const WindowState& state) {
    const WindowState defaults;
    QCOMPARE(state.decimals, defaults.decimals);
    for (const auto& log : state.logs)
        QVERIFY(!log);
    QVERIFY(!state.geometry);
    for (const auto& picker : state.pickers)
        QVERIFY(!picker);
    QVERIFY(state.saveFolder.isEmpty());
    QVERIFY(!state.feeRates);
    QCOMPARE(state.marksVisible, defaults.marksVisible);
    QCOMPARE(state.remindDayBefore, defaults.remindDayBefore);
    QVERIFY(state.chart == defaults.chart);
}

}  // namespace

// The one QTemporaryDir is made with the test object and removed when it is destroyed, so all
// tests share the folder.
class WindowSettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The file sits in a subfolder. WriteBytes creates no folders, so tests that write raw bytes
    // call mkpath first; save needs no such step, as whatIsWrittenIsReadBack shows.
    QString path() const { return dir.filePath(QStringLiteral("tarnvik/tarnvik.conf")); }

  private slots:
    // Test mode sends QStandardPaths to test locations, so defaultFilePath never points into the
    // user's real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Only the file at path() is removed; tests that leave pipes, directories or aside copies
    // delete those themselves.
    void cleanup() { QFile::remove(path()); }

    void theFileLivesInTheUsersConfigDirectory() {
        const QString file = WindowSettings::defaultFilePath();
        QVERIFY(file.startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QVERIFY(file.endsWith(QStringLiteral("/tarnvik/tarnvik.conf")));
    }

    // No earlier test has left a file at path(), so this load sees none.
    void aMissingFileGivesTheDefaults() { VerifyDefaults(WindowSettings(path()).load()); }

    void whatIsWrittenIsReadBack() {
        const WindowState written = SampleState(dir.path());
        // save returns whether writing succeeded. It also creates the tarnvik subfolder, which
        // nothing here has made.
        QVERIFY(WindowSettings(path()).save(written));
        const WindowState read = WindowSettings(path()).load();
        QCOMPARE(read.decimals, 4);
        QVERIFY(read.logs[WindowState::kPriceLog]);
        QCOMPARE(read.logs[WindowState::kPriceLog]->font,
                 written.logs[WindowState::kPriceLog]->font);
        QCOMPARE(read.logs[WindowState::kPriceLog]->text, QColor(10, 20, 30));
        QCOMPARE(read.logs[WindowState::kPriceLog]->background, QColor("#ffeedd"));
        // The wave log was never set in SampleState, so it must still be absent after the round
        // trip.
        QVERIFY(!read.logs[WindowState::kWaveLog]);
        QCOMPARE(read.logs[WindowState::kSpiralLog]->font.bold(), true);
        QCOMPARE(read.geometry, written.geometry);
        QCOMPARE(read.pickers, written.pickers);
        // The sample folder exists. The "folder gone" row below shows that a missing folder reads
        // back as empty instead.
        QCOMPARE(read.saveFolder, dir.path());
        QVERIFY(read.feeRates);
        QCOMPARE(read.feeRates->commission, std::string("0.0003"));
        QCOMPARE(read.feeRates->minimumCommission, std::string("0"));
        QCOMPARE(read.feeRates->stampDuty, std::string("0.001"));
        QCOMPARE(read.feeRates->transferFee, std::string("0.00002"));
        QCOMPARE(read.marksVisible, false);
        QCOMPARE(read.remindDayBefore, true);
        QCOMPARE(read.marketFolder, written.marketFolder);
        QVERIFY(read.scan == written.scan);
        QVERIFY(read.chart == written.chart);
        // The whole-state comparison also covers what the field checks above skip, such as the
        // spiral log's family and colours.
        QVERIFY(read == written);
    }

    // The chart window kept its size, its maximised state and its recent files in the same file
    // under these keys, written by QSettings as below; they read as they were (a list of one is
    // written as its only text).
    void theChartWindowsKeysReadAsItWroteThem_data() {
        // Each row holds file content in the form QSettings writes, together with the list it must
        // read as.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("recent");
        // Items are joined by ", ", and an item that holds a comma is quoted so that it stays one
        // item.
        QTest::newRow("three files")
            << QByteArray(
                   "[chart]\nmaximized=true\nrecentFiles=/home/li/a.day, "
                   "\"/home/li/b, c.csv\", /数据/行情.csv\nsize=@Size(900 600)\n")
            << QStringList{"/home/li/a.day", "/home/li/b, c.csv", "/数据/行情.csv"};
        // A one-item list has no separator and still has to read as a list of one.
        QTest::newRow("one file")
            << QByteArray(
                   "[chart]\nmaximized=true\nrecentFiles=/home/li/a.day\nsize=@Size(900 600)\n")
            << QStringList{"/home/li/a.day"};
        // Without the key, the list is empty while size and maximized still read.
        QTest::newRow("none") << QByteArray("[chart]\nmaximized=true\nsize=@Size(900 600)\n")
                              << QStringList{};
    }
    void theChartWindowsKeysReadAsItWroteThem() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, recent);
        // The subfolder must exist before WriteBytes, which creates no folders.
        QDir().mkpath(QFileInfo(path()).absolutePath());
        WriteBytes(path(), bytes);
        const ChartWindowState chart = WindowSettings(path()).load().chart;
        // "@Size(900 600)" is the QSettings text encoding of a QSize, so it must read as 900 by
        // 600.
        QCOMPARE(chart.size, std::optional<QSize>(QSize(900, 600)));
        QCOMPARE(chart.maximized, true);
        QCOMPARE(chart.recentFiles, recent);
    }

    // One line QSettings cannot parse costs nothing but that line.
    void aMalformedLineCostsOnlyItself_data() {
        // Each row is a single line that cannot be parsed as INI.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("no equals sign") << QByteArray("this line is damaged");
        QTest::newRow("section without bracket") << QByteArray("[calculator");
        QTest::newRow("control bytes") << QByteArray("\x01\x02\xff\xfe");
    }
    void aMalformedLineCostsOnlyItself() {
        QFETCH(QByteArray, line);
        const WindowState written = SampleState(dir.path());
        QVERIFY(WindowSettings(path()).save(written));
        QByteArray bytes = ReadBytes(path());
        // indexOf finds the newline before the [logs header, and +1 places the insertion at the
        // start of that header. If the header were missing, indexOf would give -1, so middle would
        // be 0 and the next check fails.
        const qsizetype middle = bytes.indexOf("\n[logs") + 1;  // between two sections
        QVERIFY(middle > 0);
        bytes.insert(middle, line + "\n");
        WriteBytes(path(), bytes);

        const SettingsRead read = WindowSettings(path()).read();
        // The read reports kDamaged even though, as the next check shows, every value still came
        // through.
        QCOMPARE(read.condition, SettingsFileCondition::kDamaged);
        QVERIFY(read.state == written);
    }

    // A file that was not read whole is kept byte for byte beside itself before it is written.
    void aDamagedFileIsCopiedAside() {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        // One valid key followed by one line that cannot be parsed.
        const QByteArray damaged("[prices]\ndecimals=4\nthis line is damaged\n");
        WriteBytes(path(), damaged);
        const WindowSettings settings(path());
        const SettingsRead read = settings.read();
        QCOMPARE(read.condition, SettingsFileCondition::kDamaged);
        // The valid key is still read from the damaged file.
        QCOMPARE(read.state.decimals, 4);
        // For kDamaged, keepAside copies the file and returns the copy's path, which begins with
        // path() + ".damaged-".
        const std::optional<QString> aside = settings.keepAside(read.condition);
        QVERIFY(aside);
        QVERIFY(aside->startsWith(path() + ".damaged-"));
        QCOMPARE(ReadBytes(*aside), damaged);
        // Saving replaces the original while the copy stays unchanged.
        QVERIFY(settings.save(SampleState(dir.path())));
        QCOMPARE(ReadBytes(*aside), damaged);
        // The file just saved reads whole, so the condition is now kRead.
        QCOMPARE(settings.read().condition, SettingsFileCondition::kRead);
        // A second copy in the same second gets a name of its own.
        WriteBytes(path(), damaged);
        // Same bytes, read and kept aside again immediately, must not overwrite the first copy.
        const std::optional<QString> second = settings.keepAside(settings.read().condition);
        QVERIFY(second && *second != *aside);
        QCOMPARE(ReadBytes(*second), damaged);
        // cleanup() removes only path(), so the aside copies are deleted here.
        QFile::remove(*aside);
        QFile::remove(*second);
    }

    // What is not a regular file is never opened (a pipe would hold the program), never written
    // over, and moved aside whole.
    void whatIsNoFileIsMovedAside_data() {
        // A true value makes a named pipe at the path; false makes a directory there.
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("directory") << false;
    }
    void whatIsNoFileIsMovedAside() {
        QFETCH(bool, pipe);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        // mkfifo makes a named pipe readable and writable by the owner only (0600); 0 means it was
        // created.
        if (pipe)
            QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path()));
        const WindowSettings settings(path());
        const SettingsRead read = settings.read();
        // Neither kind is read, so the condition is kUnreadable and every value is the default.
        QCOMPARE(read.condition, SettingsFileCondition::kUnreadable);
        VerifyDefaults(read.state);
        // save fails while something that is not a regular file occupies the path.
        QVERIFY(!settings.save(SampleState(dir.path())));

        // For kUnreadable, keepAside moves the object itself, so afterwards nothing remains at
        // path().
        const std::optional<QString> aside = settings.keepAside(read.condition);
        QVERIFY(aside);
        // The moved object keeps its kind: a directory is still a directory, and a pipe is not
        // one.
        QCOMPARE(QFileInfo(*aside).isDir(), !pipe);
        QVERIFY(!QFileInfo::exists(path()));
        // Once the path is free, save writes a normal file, and load reads its value back.
        QVERIFY(settings.save(SampleState(dir.path())));
        QCOMPARE(settings.load().decimals, 4);
        // A pipe is removed as a file; a directory needs rmdir.
        if (pipe)
            QFile::remove(*aside);
        else
            QDir().rmdir(*aside);
    }

    // The file is valid but the owner may only write it, so read must report it as unreadable.
    void aFileWithoutReadPermissionIsMovedAside() {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        WriteBytes(path(), "[prices]\ndecimals=4\n");
        QVERIFY(QFile::setPermissions(path(), QFile::WriteOwner));
        // If this user can still open the file, the permission has no effect here and the test is
        // skipped.
        if (QFile file(path()); file.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        const WindowSettings settings(path());
        const SettingsRead read = settings.read();
        QCOMPARE(read.condition, SettingsFileCondition::kUnreadable);
        // The file is kept aside before saving, so the saved settings do not take its place.
        const std::optional<QString> aside = settings.keepAside(read.condition);
        QVERIFY(aside);
        QVERIFY(settings.save(SampleState(dir.path())));
        // Read permission is restored so the aside file's bytes can be compared with what was
        // written.
        QVERIFY(QFile::setPermissions(*aside, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(ReadBytes(*aside), QByteArray("[prices]\ndecimals=4\n"));
        QFile::remove(*aside);
    }

    void aDamagedFileGivesSaneValues_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The length is given explicitly because the bytes contain NULs, and a plain C-string
        // constructor would stop at the first one.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
        // The section header lacks its closing bracket, and the file ends in the middle of another
        // header.
        QTest::newRow("cut off section") << QByteArray("[prices\ndecimals=4\n[logs");
        QTest::newRow("unbalanced quote") << QByteArray("[prices]\ndecimals=\"4\n");
        // An empty file must also give values in range.
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedFileGivesSaneValues() {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        WriteBytes(path(), bytes);
        const WindowState state = WindowSettings(path()).load();
        QVERIFY(state.decimals == 2 || state.decimals == 4);  // never anything else
        // No geometry or fee rates can come out of these files.
        QVERIFY(!state.geometry);
        QVERIFY(!state.feeRates);
        // The program can still write its settings over such a file.
        WindowSettings(path()).save(SampleState(dir.path()));
    }

    // Each value in turn wrong: it alone falls back to its default.
    void aWrongValueFallsBackToItsDefault_data() {
        // Each row sets one key to a value that must be rejected; the test then checks that
        // nothing else changed.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The damaged-file test allows only 2 or 4 decimals, so 3 falls back.
        QTest::newRow("decimals 3") << "prices/decimals"
                                    << "3";
        QTest::newRow("decimals text") << "prices/decimals"
                                       << "four";
        QTest::newRow("colour") << "logs/price/text"
                                << "not a colour";
        QTest::newRow("font") << "logs/price/font"
                              << "";
        QTest::newRow("geometry as text") << "window/geometry"
                                          << "1200x700";
        // February has no 30th, so the date does not parse.
        QTest::newRow("picker date") << "pickers/waveStart"
                                     << "2021-02-30T00:00:00";
        // A save folder is kept only if the folder exists.
        QTest::newRow("folder gone") << "files/saveFolder"
                                     << "/no/such/folder/here";
        QTest::newRow("negative rate") << "calculator/stampDuty"
                                       << "-0.001";
        QTest::newRow("rate text") << "calculator/commission"
                                   << "abc";
        QTest::newRow("marks") << "calendar/marksVisible"
                               << "perhaps";
        // The text "1" is not accepted as a true value for this key.
        QTest::newRow("reminder") << "export/remindDayBefore"
                                  << "1";
        QTest::newRow("chart size as text") << "chart/size"
                                            << "900x600";
        QTest::newRow("chart maximised") << "chart/maximized"
                                         << "yes";
        // A zigzag of 100 % lies outside the accepted range.
        QTest::newRow("zigzag of 100 %") << "scan/zigzag"
                                         << "100";
        QTest::newRow("zigzag text") << "scan/zigzag"
                                     << "eight";
        QTest::newRow("not a focal command") << "scan/command"
                                             << "wave";
        // The weekday count must be a whole number.
        QTest::newRow("part of a weekday") << "scan/within"
                                           << "2.5";
        QTest::newRow("negative distance") << "scan/near"
                                           << "-1";
    }
    void aWrongValueFallsBackToItsDefault() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(WindowSettings(path()).save(SampleState(dir.path())));
        // The temporary QSettings writes the one key and syncs when it is destroyed at the end of
        // the statement. The other keys stay as save wrote them.
        QSettings(path(), QSettings::IniFormat).setValue(key, value);
        const WindowState read = WindowSettings(path()).load();
        const WindowState defaults;
        // Only the member behind the changed key may show its default; every other member must
        // keep its sample value. For example, with calendar/marksVisible changed, remindDayBefore
        // must still be true.
        if (key.startsWith("prices/"))
            QCOMPARE(read.decimals, defaults.decimals);
        else
            QCOMPARE(read.decimals, 4);
        // A wrong font or colour drops the whole price log, not only that one attribute.
        QCOMPARE(bool(read.logs[WindowState::kPriceLog]), !key.startsWith("logs/price"));
        QCOMPARE(bool(read.geometry), !key.startsWith("window/"));
        QCOMPARE(bool(read.pickers[WindowState::kWaveStart]), !key.startsWith("pickers/"));
        QCOMPARE(read.saveFolder.isEmpty(), key.startsWith("files/"));
        // One bad rate drops all fee rates together.
        QCOMPARE(bool(read.feeRates), !key.startsWith("calculator/"));
        QCOMPARE(read.marksVisible, key.startsWith("calendar/") ? defaults.marksVisible : false);
        QCOMPARE(read.remindDayBefore, key.startsWith("export/") ? defaults.remindDayBefore : true);
        // The chart members fall back one at a time, so exact key matches are used here instead of
        // prefixes.
        QCOMPARE(bool(read.chart.size), key != "chart/size");
        QCOMPARE(read.chart.maximized, key == "chart/maximized" ? defaults.chart.maximized : true);
        // Scan members also fall back separately. The expected value starts from the sample and
        // resets only the field under the changed key.
        ScanParameters scan = SampleState(dir.path()).scan;
        if (key == "scan/zigzag") scan.zigzagPercent = defaults.scan.zigzagPercent;
        if (key == "scan/command") scan.command = defaults.scan.command;
        if (key == "scan/within") scan.withinWeekdays = defaults.scan.withinWeekdays;
        if (key == "scan/near") scan.nearPercent = defaults.scan.nearPercent;
        QVERIFY(read.scan == scan);
    }

    // What is read is what the next write keeps: a value the file would not hold as read is
    // made to fit (or, for a font, not taken), so the next run reads the same.
    void whatIsReadSurvivesItsOwnWrite_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The time carries a fraction of a minute.
        QTest::newRow("picker to a fraction of a minute") << "pickers/focalDate"
                                                          << "1990-12-19T18:45.00002";
        // The colour text carries an alpha channel.
        QTest::newRow("transparent colour") << "logs/price/text"
                                            << "#80102030";
        // Nine hex digits give twelve bits to each channel.
        QTest::newRow("twelve bits a channel") << "logs/price/background"
                                               << "#000008000";
        // QChar(0) puts a NUL inside the family name, which a plain string literal would end at.
        // The field that follows holds an oversized number.
        QTest::newRow("font QFont cannot write back")
            << "logs/price/font"
            << QString("Noto Sans CJK") + QChar(0) +
                   "SC,14,-1,5,400,0,0,0,0,0,0,0,8888888888888888888888888888880,0,0,1";
    }
    void whatIsReadSurvivesItsOwnWrite() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(WindowSettings(path()).save(SampleState(dir.path())));
        QSettings(path(), QSettings::IniFormat).setValue(key, value);
        const WindowState read = WindowSettings(path()).load();
        // Writing what was read to a second file and reading it again must give the same state.
        // This shows load returns only values that save can reproduce.
        const QString again = dir.filePath("again.conf");
        QVERIFY(WindowSettings(again).save(read));
        QVERIFY(WindowSettings(again).load() == read);
        QFile::remove(again);
    }

    // 100 by 100 is below the size that is restored, and 100000 wide is above it. save accepts
    // both, but load drops them.
    void aTooSmallOrHugeWindowIsNotRestored() {
        for (const QRect rect : {QRect(0, 0, 100, 100), QRect(0, 0, 100000, 800)}) {
            WindowState state;
            state.geometry = rect;
            QVERIFY(WindowSettings(path()).save(state));
            QVERIFY(!WindowSettings(path()).load().geometry);
        }
    }

    void keysOfANewerVersionAreLeftAlone() {
        {
            QDir().mkpath(QFileInfo(path()).absolutePath());
            QSettings file(path(), QSettings::IniFormat);
            file.setValue("future/feature", "kept");
            // The unknown key sits in the same section as a known key, and the save must keep it.
            file.setValue("prices/precision", 6);
        }
        QVERIFY(WindowSettings(path()).save(SampleState(dir.path())));
        QSettings file(path(), QSettings::IniFormat);
        QCOMPARE(file.value("future/feature").toString(), QString("kept"));
        QCOMPARE(file.value("prices/precision").toInt(), 6);
        // Decimals are stored as the text "4".
        QCOMPARE(file.value("prices/decimals").toString(), QString("4"));
    }
};

// QTEST_MAIN provides main with an application object, which the font handling in these tests
// depends on.
QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
