#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tarnvik {

// One running program per user. The lock file names the process that holds it, so a lock left
// behind by a crash is recognised as stale and taken over.
class SingleInstanceGuard {
  public:
    enum class State {
        kAcquired,        // this process is the only running instance and holds the lock
        kAlreadyRunning,  // a live instance holds the lock
        kUnavailable,     // the lock cannot be used at all; the program starts unguarded
    };
    struct Outcome {
        State state;
        QString reason;  // why the lock is unavailable, for standard error
    };

    // `directory` holds the lock; the per-user runtime directory by default.
    explicit SingleInstanceGuard(const QString& directory = {});

    // Only a lock held by a live process means "already running": a fault of the lock file or
    // its directory must never keep the program from starting.
    Outcome TryAcquire();

    QString lockFile() const { return path_; }

  private:
    QString path_;
    bool directoryMade_ = false;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tarnvik
