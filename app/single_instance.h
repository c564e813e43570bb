#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tarnvik {

// One running program per user. The lock file names the process that holds it, so a lock left
// behind by a crash is recognised as stale and taken over.
class SingleInstanceGuard {
  public:
    // `directory` holds the lock; the per-user runtime directory by default.
    explicit SingleInstanceGuard(const QString& directory = {});

    // True when this process is the only running instance (and now holds the lock).
    bool TryAcquire();

  private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tarnvik
