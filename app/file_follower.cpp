#include "app/file_follower.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tarnvik {

FileFollower::FileFollower(std::chrono::milliseconds settleTime, QObject* parent)
    : QObject(parent) {
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(settleTime);
    // Every sign of a change starts the wait again; the file is looked at once it is quiet.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        touched_ = true;
        settle_->start();
    });
    // The folder says when a file of the name comes back after it went.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_->start(); });
    connect(settle_, &QTimer::timeout, this, &FileFollower::settle);
}

FileFollower::Stamp FileFollower::StampOf(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified()};
}

void FileFollower::follow(const QString& file) {
    stop();
    file_ = file;
    seen_ = StampOf(file);
    const QString folder = QFileInfo(file).absolutePath();
    watcher_->addPath(file);
    watcher_->addPath(folder);
}

void FileFollower::stop() {
    settle_->stop();
    if (const QStringList paths = watcher_->files() + watcher_->directories(); !paths.isEmpty())
        watcher_->removePaths(paths);
    file_.clear();
    seen_ = {};
    touched_ = false;
}

void FileFollower::settle() {
    if (file_.isEmpty()) return;
    const Stamp now = StampOf(file_);
    // A file written over under its name is watched anew (the watcher lost the old one).
    if (now.exists && !watcher_->files().contains(file_)) watcher_->addPath(file_);
    // Without word from the file itself, only what the folder shows counts: a file of the name
    // that came or went, or was put in its place.
    if (!touched_ && now == seen_) return;
    touched_ = false;
    const bool was = seen_.exists;
    seen_ = now;
    if (now.exists)
        emit changed(file_);
    else if (was)
        emit vanished(file_);
}

}  // namespace tarnvik
