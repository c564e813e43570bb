/*
 * Decides whether this process may run as the single instance, using a QLockFile in a per-user
 * runtime directory, or the temporary directory when that is empty. The constructor finds and
 * creates the directory and turns off staleness by age. TryAcquire then tries the lock without
 * waiting. It answers kAlreadyRunning only when the lock names a process that still exists; every
 * other failure returns kUnavailable with a reason.
 */
#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <signal.h>

#include <cerrno>
#endif

namespace tarnvik {
namespace {

bool IsProcessAlive(qint64 pid) {
#ifdef Q_OS_UNIX
    // Signal 0 sends nothing and only tests for the process; EPERM means it exists under another
    // user, so it still counts as alive.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;  // QLockFile has already taken over locks of processes that ended
#endif
}

QString Describe(QLockFile::LockError error, const QString& path) {
    // A directory in the lock's place is named first, whatever error QLockFile reported for it.
    if (QFileInfo(path).isDir()) return QStringLiteral("a directory is in its place");
    switch (error) {
        case QLockFile::PermissionError:
            return QStringLiteral("no permission to create it");
        case QLockFile::LockFailedError:
            return QStringLiteral("it exists but names no running program");
        default:
            return QStringLiteral("it cannot be written (is the disk full?)");
    }
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& directory) {
    QString dir = directory;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    directoryMade_ = QDir().mkpath(dir);
    path_ = QDir(dir).filePath(QStringLiteral("tarnvik.lock"));
    lock_ = std::make_unique<QLockFile>(path_);
    // Age alone never makes a lock stale: a program may run for weeks. A dead holder does.
    lock_->setStaleLockTime(0);
}

SingleInstanceGuard::Outcome SingleInstanceGuard::TryAcquire() {
    const auto unavailable = [&](const QString& why) {
        return Outcome{State::kUnavailable,
                       QStringLiteral("cannot use the lock file %1: %2").arg(path_, why)};
    };
    if (!directoryMade_) return unavailable(QStringLiteral("its directory cannot be made"));
    if (lock_->tryLock(0)) return {State::kAcquired, {}};
    qint64 pid = 0;
    QString host, application;
    // A holder whose info cannot be read, or whose process has ended, falls through to
    // kUnavailable like any other error.
    if (lock_->error() == QLockFile::LockFailedError &&
        lock_->getLockInfo(&pid, &host, &application) && IsProcessAlive(pid))
        return {State::kAlreadyRunning, {}};
    return unavailable(Describe(lock_->error(), path_));
}

}  // namespace tarnvik
