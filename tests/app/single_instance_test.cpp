// Two real program processes: the second start finds the first, shows its message and ends.
// Faults of the lock file never pass for a running program.
#include <unistd.h>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/single_instance.h"

using tarnvik::SingleInstanceGuard;
using State = SingleInstanceGuard::State;

// The slots run in order and share `runtime`, so the program processes they start all meet the
// same tarnvik.lock. The data-driven case builds its own directory and drives SingleInstanceGuard
// in this process instead.
class SingleInstanceTest : public QObject {
    Q_OBJECT

  private:
    // Handed to each child as XDG_RUNTIME_DIR, so that is where the program puts its tarnvik.lock.
    QTemporaryDir runtime;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("TARNVIK_UNATTENDED", "1");  // message boxes go to standard error
        // Dropped so that a value inherited from the test's own environment does not reach the
        // child.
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
        // Polls up to 200 times at 50 ms, about ten seconds, while qWait keeps processing events,
        // then reports whether the file appeared.
        for (int i = 0; i < 200 && !QFile::exists(lock); ++i)
            QTest::qWait(50);
        return QFile::exists(lock);
    }

  private slots:
    void initTestCase() {
        // The XDG base directory specification asks that a runtime directory be accessible only to
        // its owner, mode 0700, and the temporary directory is made to match.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondStartShowsTheMessageAndExitsZero() {
        QProcess first;
        start(first);
        QVERIFY(waitForLock());

        QProcess second;
        start(second);
        // The second start has to end by itself within 20 s. Its message is read back from
        // standard error below.
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()).trimmed(),
                 QString("运行: 该程序已经有一个在运行中！"));
        QCOMPARE(first.state(), QProcess::Running);  // the running instance is not touched

        // SIGKILL ends the first instance before the slot returns. Its lock file can stay behind
        // for the next slot's start to take over.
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
        // A two-second wait that times out means the process is still up, not refused as a second
        // instance.
        QVERIFY(!next.waitForFinished(2000));  // it keeps running: it took the stale lock over
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }

    // The program starts, and says why it runs unguarded, when a directory occupies the lock path.
    void aDirectoryAtTheLockPathDoesNotBlock() {
        QFile::remove(runtime.filePath("tarnvik.lock"));  // left by the crash above
        QVERIFY(QDir(runtime.path()).mkdir("tarnvik.lock"));
        QProcess next;
        start(next);
        QVERIFY(!next.waitForFinished(2000));  // it keeps running: the window is up
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
        // Read after the kill, because the output QProcess gathered stays readable once the
        // process has ended.
        const QString err = QString::fromUtf8(next.readAllStandardError());
        QVERIFY2(err.contains("tarnvik.lock: a directory is in its place"), qPrintable(err));
        QVERIFY(!err.contains("该程序已经有一个在运行中！"));
        QVERIFY(QDir(runtime.path()).rmdir("tarnvik.lock"));
    }

    void lockFaultsAreToldFromARunningProgram_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reason");
        // Columns are the setup to plant, the expected state, and a piece of the reason. An empty
        // reason passes any text, since contains of an empty string is true.
        QTest::newRow("free") << "" << int(State::kAcquired) << "";
        QTest::newRow("held by a live process") << "held" << int(State::kAlreadyRunning) << "";
        QTest::newRow("left by a dead process") << "stale" << int(State::kAcquired) << "";
        QTest::newRow("directory at the lock path")
            << "directory" << int(State::kUnavailable) << "a directory is in its place";
        QTest::newRow("directory cannot be made")
            << "file as directory" << int(State::kUnavailable) << "its directory cannot be made";
        QTest::newRow("unreadable lock file")
            << "garbage" << int(State::kUnavailable) << "names no running program";
        QTest::newRow("unwritable directory")
            << "read-only" << int(State::kUnavailable) << "no permission to create it";
    }
    void lockFaultsAreToldFromARunningProgram() {
        QFETCH(QString, fault);
        QFETCH(int, state);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Not const: the "file as directory" case points it below a plain file.
        QString lockDir = dir.path();
        const QString lockPath = dir.filePath("tarnvik.lock");
        // Keeps the first guard, and so its lock, alive until the slot ends, so the guard under
        // test meets a lock held by this live process.
        std::unique_ptr<SingleInstanceGuard> holder;
        if (fault == "held") {
            holder = std::make_unique<SingleInstanceGuard>(lockDir);
            QCOMPARE(holder->TryAcquire().state, State::kAcquired);
        } else if (fault == "stale") {
            QProcess ended;
            // Yields the id of a process that has just ended, by starting sleep and killing it.
            ended.start("sleep", {"30"});
            QVERIFY(ended.waitForStarted());
            const qint64 endedPid = ended.processId();
            ended.kill();
            QVERIFY(ended.waitForFinished());
            // A real lock file of this process, then made to name the process that ended.
            QByteArray content;
            {
                // A real QLockFile writes the lock file's own format. It is read while locked, and
                // leaving the scope unlocks it.
                QLockFile own(lockPath);
                QVERIFY(own.tryLock(0));
                QFile file(lockPath);
                QVERIFY(file.open(QIODevice::ReadOnly));
                content = file.readAll();
            }
            // Keeps everything from the first newline on and puts the ended process's id before
            // it. For example, "4321\nrest" becomes "9876\nrest" when 9876 ended.
            content = QByteArray::number(endedPid) + content.mid(content.indexOf('\n'));
            WriteFile(lockPath, content);
        } else if (fault == "directory") {
            QVERIFY(QDir(lockDir).mkdir("tarnvik.lock"));
        } else if (fault == "file as directory") {
            WriteFile(dir.filePath("file"), "");
            lockDir = dir.filePath("file/runtime");
        } else if (fault == "garbage") {
            // The length 13 is given so the leading NUL byte is kept rather than ending the array.
            // The read-only file and directory stop the guard from replacing it.
            WriteFile(lockPath, QByteArray("\x00\xFFnot a lock", 13));
            QFile::setPermissions(lockPath, QFile::ReadOwner);
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        } else if (fault == "read-only") {
            if (geteuid() == 0) QSKIP("the superuser may write into any directory");
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        }

        SingleInstanceGuard guard(lockDir);
        const SingleInstanceGuard::Outcome outcome = guard.TryAcquire();
        // Write permission comes back before the checks, since a failing check leaves the slot and
        // QTemporaryDir then has to delete the directory.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(int(outcome.state) == state, qPrintable(outcome.reason));
        QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    }

  private:
    // Writes content over path. Used to plant lock files and the plain file that the fault cases
    // need.
    static void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// No GUI application here; the program processes themselves run on the offscreen platform.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
