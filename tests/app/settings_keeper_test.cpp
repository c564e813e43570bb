// Settings survive the end of the program however it comes: written once the window is still,
// on SIGTERM, SIGHUP and SIGINT (in this process and in the real program), and a file that was
// not read whole is kept aside before it is written over.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_window.h"
#include "app/price_page.h"
#include "app/quit_signals.h"
#include "app/settings_keeper.h"
#include "fake_effects.h"

using namespace tarnvik;

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The copies kept beside the settings file.
QStringList KeptAside(const QString& path) {
    const QFileInfo file(path);
    return QDir(file.absolutePath())
        .entryList({file.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System);
}

QVariant Value(const QString& path, const QString& key) {
    return QSettings(path, QSettings::IniFormat).value(key);
}

}  // namespace

class SettingsKeeperTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    QTemporaryDir runtime;
    FakeEffects effects;

    QString path() const { return home.filePath("config/tarnvik/tarnvik.conf"); }

    // The real program, headless, with its own config and runtime directories.
    void start(QProcess& program) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("TARNVIK_UNATTENDED", "1");
        env.remove("TARNVIK_SETTINGS_BASE");
        program.setProcessEnvironment(env);
        // As a desktop starts it, even where this test runs with the signals ignored (a
        // background job ignores SIGINT).
        program.setChildProcessModifier([] {
            for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
                ::signal(signalNumber, SIG_DFL);
        });
        program.start(TARNVIK_PROGRAM, {});
        QVERIFY(program.waitForStarted());
        // The lock is taken after the signals are caught.
        const QString lock = runtime.filePath("tarnvik.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 20000);
    }

  private slots:
    void initTestCase() {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void cleanup() { QDir(home.filePath("config")).removeRecursively(); }

    void aChangeIsWrittenOnceTheWindowIsStill() {
        MainWindow window(effects);
        SettingsKeeper keeper(WindowSettings(path()), window, std::chrono::milliseconds(50));
        keeper.restore();
        QTRY_VERIFY(QFile::exists(path()));  // the window's state differs from no file at all
        QCOMPARE(WindowSettings(path()).load().decimals, 2);
        window.pricePage().setDecimals(4);
        QTRY_COMPARE(WindowSettings(path()).load().decimals, 4);
        window.pricePage().setDecimals(2);
        QTRY_COMPARE(WindowSettings(path()).load().decimals, 2);
        QVERIFY(KeptAside(path()).isEmpty());
    }

    // A file with a line it cannot read gives the window every other key and is copied aside,
    // byte for byte, before it is written over.
    void aDamagedFileKeepsItsKeysAndACopy() {
        const QByteArray damaged(
            "[prices]\ndecimals=4\n[calendar\nmarksVisible=false\n[future]\nfeature=kept\n");
        QVERIFY(WriteBytes(path(), damaged));
        MainWindow window(effects);
        SettingsKeeper keeper(WindowSettings(path()), window);
        keeper.restore();
        QCOMPARE(window.pricePage().decimals(), 4);
        QVERIFY(!window.state().marksVisible);
        const QStringList aside = KeptAside(path());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ReadBytes(QFileInfo(path()).dir().filePath(aside[0])), damaged);
        QVERIFY(keeper.saveNow());
        QCOMPARE(Value(path(), "prices/decimals").toString(), QString("4"));
        QCOMPARE(Value(path(), "future/feature").toString(), QString("kept"));
    }

    void aQuitSignalWritesTheSettings() {
        MainWindow window(effects);
        SettingsKeeper keeper(WindowSettings(path()), window, std::chrono::hours(1));
        keeper.restore();
        QuitSignals quit;
        QVERIFY(quit.catching());
        connect(&quit, &QuitSignals::received, &keeper, [&keeper] { keeper.saveNow(); });
        QSignalSpy received(&quit, &QuitSignals::received);
        window.pricePage().setDecimals(4);
        QVERIFY(!QFile::exists(path()));  // nothing written before the check an hour away
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received[0][0].toInt(), SIGTERM);
        QCOMPARE(WindowSettings(path()).load().decimals, 4);
    }

    // A signal ignored at the start (nohup) stays ignored; the earlier handling comes back.
    void signalsAreHandedBack() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction before {};
        QCOMPARE(::sigaction(SIGHUP, &ignore, &before), 0);
        struct sigaction termBefore {};
        ::sigaction(SIGTERM, nullptr, &termBefore);
        {
            QuitSignals quit;
            QuitSignals second;  // only one catches
            QVERIFY(quit.catching());
            QVERIFY(!second.catching());
            struct sigaction now {};
            ::sigaction(SIGHUP, nullptr, &now);
            QVERIFY(now.sa_handler == SIG_IGN);
            ::sigaction(SIGTERM, nullptr, &now);
            QVERIFY(now.sa_handler != termBefore.sa_handler);
        }
        struct sigaction after {};
        ::sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == termBefore.sa_handler);
        ::sigaction(SIGHUP, &before, nullptr);
    }

    // The real program, ended by a signal soon after it started: it exits normally and its file
    // holds the window's state (the stored decimals and the window's place) and a newer
    // version's key.
    void theProgramWritesItsSettingsOnAQuitSignal_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void theProgramWritesItsSettingsOnAQuitSignal() {
        QFETCH(int, signalNumber);
        QVERIFY(WriteBytes(path(), "[prices]\ndecimals=4\n[future]\nfeature=kept\n"));
        QProcess program;
        start(program);
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(Value(path(), "prices/decimals").toString(), QString("4"));
        QCOMPARE(Value(path(), "future/feature").toString(), QString("kept"));
        QVERIFY(Value(path(), "window/geometry").toRect().isValid());
        QVERIFY(KeptAside(path()).isEmpty());
    }

    // The real program with a damaged file, and with a pipe where the file should be: it starts
    // (a pipe is never opened), keeps what was there aside and writes a new file.
    void theProgramKeepsWhatItCouldNotReadAside_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("malformed line") << false;
        QTest::newRow("named pipe") << true;
    }
    void theProgramKeepsWhatItCouldNotReadAside() {
        QFETCH(bool, pipe);
        const QByteArray damaged("[prices]\ndecimals=4\nthis line is damaged\n");
        if (pipe) {
            QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
            QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        } else {
            QVERIFY(WriteBytes(path(), damaged));
        }
        QProcess program;
        start(program);
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QStringList aside = KeptAside(path());
        QCOMPARE(aside.size(), 1);
        const QString kept = QFileInfo(path()).dir().filePath(aside[0]);
        if (pipe)
            QVERIFY(!QFileInfo(kept).isFile());
        else
            QCOMPARE(ReadBytes(kept), damaged);
        QVERIFY(QFileInfo(path()).isFile());
        QCOMPARE(Value(path(), "prices/decimals").toString(), QString(pipe ? "2" : "4"));
        QVERIFY(!ReadBytes(path()).contains("damaged"));
    }
};

QTEST_MAIN(SettingsKeeperTest)
#include "settings_keeper_test.moc"
