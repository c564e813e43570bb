#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/scan_parameters.h"
#include "price/position_calculator.h"

namespace tarnvik {

// How one output log looks.
struct LogLook {
    QFont font;
    QColor text;
    QColor background;

    friend bool operator==(const LogLook&, const LogLook&) = default;
};

// What the chart window remembers between runs: its size when not maximised, whether it was
// maximised, and the files opened last, the latest first.
struct ChartWindowState {
    std::optional<QSize> size;
    bool maximized = false;
    QStringList recentFiles;  // at most kRecentFileCount

    friend bool operator==(const ChartWindowState&, const ChartWindowState&) = default;
};

inline constexpr int kRecentFileCount = 8;

// What the window remembers between runs. A missing value means "as the window builds it" (and
// for the pickers: today).
struct WindowState {
    enum Log { kPriceLog, kWaveLog, kSpiralLog, kLogCount };
    enum Picker { kWaveStart, kWaveEnd, kFocalDate, kPickerCount };

    int decimals = 2;  // 2 or 4
    std::array<std::optional<LogLook>, kLogCount> logs;
    std::optional<QRect> geometry;  // the normal (not maximised) frame-less geometry
    std::array<std::optional<QDateTime>, kPickerCount> pickers;
    QString saveFolder;
    std::optional<PositionTexts> feeRates;  // only the four rate fields are used
    bool marksVisible = true;
    bool remindDayBefore = false;  // exported calendar events remind a day before
    ChartWindowState chart;
    QString marketFolder;  // the chart window's data folder
    ScanParameters scan;   // the scan dialog's last parameters

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// What reading the settings file found.
enum class SettingsFileCondition {
    kAbsent,      // no file yet
    kRead,        // read whole
    kDamaged,     // read, but some lines could not be: their keys have their defaults
    kUnreadable,  // not readable, or not a regular file: every key has its default
};

struct SettingsRead {
    WindowState state;
    SettingsFileCondition condition = SettingsFileCondition::kAbsent;
};

// Reads and writes the window's state in an INI file. Reading never fails: every key that can be
// read counts, a damaged line or a value of the wrong type or out of range gives its key's
// default, and an unreadable file all the defaults. Writing changes only the keys below, so
// settings of a newer version stay in the file.
class WindowSettings {
  public:
    explicit WindowSettings(QString filePath) : filePath_(std::move(filePath)) {}

    // <user config dir>/tarnvik/tarnvik.conf (XDG_CONFIG_HOME on Linux).
    static QString defaultFilePath();

    const QString& filePath() const { return filePath_; }
    SettingsRead read() const;
    WindowState load() const { return read().state; }
    // False when the file could not be written.
    bool save(const WindowState& state) const;

    // Keeps a file that was not read whole beside itself before anything is written over it:
    // a damaged file is copied, an unreadable one (or what is no regular file) moved, to
    // <file>.damaged-<date>-<time>. The copy's path, or nullopt when it could not be kept.
    std::optional<QString> keepAside(SettingsFileCondition condition) const;

  private:
    QString filePath_;
};

}  // namespace tarnvik
