// Two real program processes: the second start finds the first, shows its message and ends.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir runtime;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("TARNVIK_UNATTENDED", "1");  // message boxes go to standard error
        env.remove("TARNVIK_SETTINGS_BASE");
        return env;
    }

    void start(QProcess& process) {
        process.setProcessEnvironment(environment());
        process.start(TARNVIK_PROGRAM, {});
        QVERIFY(process.waitForStarted());
    }

    // The first instance holds the lock once its lock file names it.
    bool waitForLock() {
        const QString lock = runtime.filePath("tarnvik.lock");
        for (int i = 0; i < 200 && !QFile::exists(lock); ++i)
            QTest::qWait(50);
        return QFile::exists(lock);
    }

  private slots:
    void initTestCase() {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondStartShowsTheMessageAndExitsZero() {
        QProcess first;
        start(first);
        QVERIFY(waitForLock());

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()).trimmed(),
                 QString("运行: 该程序已经有一个在运行中！"));
        QCOMPARE(first.state(), QProcess::Running);  // the running instance is not touched

        first.kill();
        first.waitForFinished();
    }

    void aLockLeftByACrashDoesNotBlock() {
        QProcess crashed;
        start(crashed);
        QVERIFY(waitForLock());
        crashed.kill();  // SIGKILL: the lock file stays behind
        crashed.waitForFinished();
        QVERIFY(QFile::exists(runtime.filePath("tarnvik.lock")));

        QProcess next;
        start(next);
        QVERIFY(!next.waitForFinished(2000));  // it keeps running: it took the stale lock over
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
