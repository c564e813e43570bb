#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace tarnvik {

SingleInstanceGuard::SingleInstanceGuard(const QString& directory) {
    QString dir = directory;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(QStringLiteral("tarnvik.lock")));
    // Age alone never makes a lock stale: a program may run for weeks. A dead holder does.
    lock_->setStaleLockTime(0);
}

bool SingleInstanceGuard::TryAcquire() {
    return lock_->tryLock(0);
}

}  // namespace tarnvik
