#pragma once

class QSettings;

namespace tarnvik {

struct WindowState;

// The settings file's keys of the market folder and the scan dialog. Reading takes each key that
// holds a sane value and leaves the others at their defaults.
void ReadMarketKeys(const QSettings& file, WindowState& state);
void WriteMarketKeys(QSettings& file, const WindowState& state);

}  // namespace tarnvik
