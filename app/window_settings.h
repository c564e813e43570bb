#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "price/position_calculator.h"

namespace tarnvik {

// How one output log looks.
struct LogLook {
    QFont font;
    QColor text;
    QColor background;
};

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
};

// Reads and writes the window's state in an INI file. Reading never fails: a damaged or
// unreadable file gives the defaults, a value of the wrong type or out of range its default.
// Writing changes only the keys below, so settings of a newer version stay in the file.
class WindowSettings {
  public:
    explicit WindowSettings(QString filePath) : filePath_(std::move(filePath)) {}

    // <user config dir>/tarnvik/tarnvik.conf (XDG_CONFIG_HOME on Linux).
    static QString defaultFilePath();

    const QString& filePath() const { return filePath_; }
    WindowState load() const;
    // False when the file could not be written.
    bool save(const WindowState& state) const;

  private:
    QString filePath_;
};

}  // namespace tarnvik
