/*
 * Keeps the settings file in step with the window by polling. restore reads the file once, gives
 * its state to the window and starts a timer. Each tick of that timer runs check, which compares
 * the window's state with what was last written. A state is saved only after two checks in a row
 * have seen it unchanged. A state whose write failed is not retried until the window changes
 * again.
 */
#include "app/settings_keeper.h"

#include <QTimer>
#include <cstdio>

#include "app/main_window.h"

namespace tarnvik {
namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "tarnvik: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

SettingsKeeper::SettingsKeeper(WindowSettings settings, MainWindow& window,
                               std::chrono::milliseconds checkInterval, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), window_(window) {
    timer_ = new QTimer(this);
    timer_->setInterval(checkInterval);
    connect(timer_, &QTimer::timeout, this, &SettingsKeeper::check);
}

void SettingsKeeper::restore() {
    const SettingsRead read = settings_.read();
    const QString file = settings_.filePath();
    if (read.condition == SettingsFileCondition::kDamaged ||
        read.condition == SettingsFileCondition::kUnreadable) {
        if (const std::optional<QString> aside = settings_.keepAside(read.condition)) {
            Say(QStringLiteral("the settings file %1 could not be read whole; it is kept as %2")
                    .arg(file, *aside));
        } else {
            // With no copy kept, writing would lose what is left of the file, so every later
            // saveNow returns false.
            writable_ = false;
            Say(QStringLiteral("the settings file %1 could not be read whole and cannot be kept "
                               "aside; the settings of this run are not saved")
                    .arg(file));
        }
    }
    window_.applyState(read.state);
    written_ = read.state;
    timer_->start();
}

bool SettingsKeeper::saveNow() {
    if (!writable_) return false;
    const WindowState now = window_.state();
    if (now == written_) return true;
    if (settings_.save(now)) {
        written_ = now;
        failed_.reset();
        return true;
    }
    // Only the first failure of a series is reported; the next success clears failed_.
    if (!failed_)
        Say(QStringLiteral("could not write the settings to %1").arg(settings_.filePath()));
    failed_ = now;
    return false;
}

void SettingsKeeper::check() {
    const WindowState now = window_.state();
    if (now == written_ || now == failed_) {
        changing_.reset();
        return;
    }
    // Example: tick one sees A and keeps it in changing_; tick two still sees A and writes it
    // once.
    if (changing_ == now) {
        changing_.reset();
        saveNow();
        return;
    }
    changing_ = now;
}

}  // namespace tarnvik
