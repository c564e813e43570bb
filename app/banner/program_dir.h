#pragma once

#include <QString>
#include <QUrl>

namespace tarnvik {

// A file of this name in a writable executable directory keeps the settings file and the cached
// banners there (a portable copy, e.g. on a USB stick).
inline constexpr char kPortableMarker[] = "portable.txt";

// The directory for the settings file and the cached banners: the executable's directory in
// portable mode, otherwise the per-user data directory ("tarnvik" under the XDG data home). It
// is not created here; only a download needs it.
QString ProgramDataDir(const QString& executableDir);

// The web address the settings file is fetched from, an http or https address ending in "/"
// (one is added when missing). Anything else, including an empty text, gives an empty address,
// with which nothing is downloaded.
QUrl SettingsBaseFromText(const QString& text);

// SettingsBaseFromText of the environment variable TARNVIK_SETTINGS_BASE.
QUrl SettingsBaseFromEnvironment();

}  // namespace tarnvik
