#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tarnvik {

// Writes `bytes` to `path` whole or not at all: into a temporary file beside it, renamed over
// the old file only once every byte is on disk. Returns the system's reason on failure, when an
// old file stays as it was. flush() is checked before the rename because the last buffer's
// write on a full disk would otherwise pass unnoticed.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tarnvik
