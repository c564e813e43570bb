/*
 * Decides where the program keeps its files and which web address its settings come from.
 * ProgramDataDir chooses between a portable directory and the per-user data location.
 * SettingsBaseFromEnvironment reads an environment variable through SettingsBaseFromText, which
 * accepts only http or https addresses and makes them end in a slash.
 */
#include "app/banner/program_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnvik {
namespace {

constexpr char kDataDirName[] = "tarnvik";
constexpr char kSettingsBaseVariable[] = "TARNVIK_SETTINGS_BASE";

}  // namespace

QString ProgramDataDir(const QString& executableDir) {
    const QFileInfo exe(executableDir);
    // All three must hold: an existing directory, writable, holding the marker file. A marker in a
    // read-only directory falls back to the per-user location.
    if (exe.isDir() && exe.isWritable() &&
        QFileInfo(QDir(executableDir).filePath(kPortableMarker)).isFile())
        return QDir(executableDir).absolutePath();
    // Named directly rather than through the application name, which the window may change.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When no per-user data location is known, the executable's directory is used even without the
    // marker.
    if (dataHome.isEmpty()) return QDir(executableDir).absolutePath();
    return QDir(dataHome).filePath(kDataDirName);
}

QUrl SettingsBaseFromText(const QString& text) {
    QUrl base(text.trimmed(), QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() || base.hasQuery() || base.hasFragment() ||
        (base.scheme() != QLatin1String("http") && base.scheme() != QLatin1String("https")))
        return {};
    if (!base.path().endsWith(QLatin1Char('/'))) base.setPath(base.path() + QLatin1Char('/'));
    return base;
}

QUrl SettingsBaseFromEnvironment() {
    return SettingsBaseFromText(qEnvironmentVariable(kSettingsBaseVariable));
}

}  // namespace tarnvik
