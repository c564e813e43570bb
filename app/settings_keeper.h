#pragma once

#include <QObject>
#include <chrono>
#include <optional>

#include "app/window_settings.h"

class QTimer;

namespace tarnvik {

class MainWindow;

// How often the keeper looks at the window; a change is written once the window has stayed as it
// is for one such interval, so a resize or a run of clicks is written once, a second or so later.
inline constexpr std::chrono::milliseconds kSettingsCheckInterval{600};

// Keeps the settings file in step with the window while the program runs, so that an end by a
// signal, a crash or a power cut loses at most the last moment. A file that was not read whole
// is kept aside before it is first written over; one that cannot be kept aside is never written.
class SettingsKeeper : public QObject {
    Q_OBJECT
  public:
    SettingsKeeper(WindowSettings settings, MainWindow& window,
                   std::chrono::milliseconds checkInterval = kSettingsCheckInterval,
                   QObject* parent = nullptr);

    // Reads the file, gives the window its state and starts watching it for changes.
    void restore();
    // Writes the window's state now if it differs from what the file holds; false when it could
    // not be written (said once on standard error).
    bool saveNow();

    const WindowSettings& settings() const { return settings_; }

  private:
    void check();

    WindowSettings settings_;
    MainWindow& window_;
    QTimer* timer_ = nullptr;
    bool writable_ = true;
    WindowState written_;                  // what the file holds
    std::optional<WindowState> changing_;  // a state seen at the last check, not written yet
    std::optional<WindowState> failed_;    // the last state that could not be written
};

}  // namespace tarnvik
