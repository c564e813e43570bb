#include <QApplication>
#include <cstdio>

#include "app/app_texts.h"
#include "app/chinese_ui.h"
#include "app/desktop_effects.h"
#include "app/icons.h"
#include "app/main_window.h"
#include "app/quit_signals.h"
#include "app/settings_keeper.h"
#include "app/single_instance.h"
#include "app/window_settings.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tarnvik"));
    QApplication::setApplicationName(QStringLiteral("tarnvik"));
    QApplication::setApplicationVersion(QString::fromLatin1(tarnvik::texts::kVersion));
    QApplication::setWindowIcon(tarnvik::AppIcon());
    // Ties the window to its launcher, whose name and icon the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNVIK_DESKTOP_ID));
    tarnvik::InstallFaceSubstitutions();
    tarnvik::UseChineseForQt(application);

    // From here on a shutdown, logout or Ctrl+C ends the program through its event loop.
    tarnvik::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &tarnvik::QuitSignals::received, &application,
                     &QCoreApplication::quit);

    tarnvik::DesktopEffects effects(tarnvik::UnattendedFromEnvironment());
    tarnvik::SingleInstanceGuard guard;
    const auto lock = guard.TryAcquire();
    if (lock.state == tarnvik::SingleInstanceGuard::State::kAlreadyRunning) {
        effects.showMessage(nullptr, tarnvik::FromUtf8(tarnvik::texts::kAlreadyRunningCaption),
                            tarnvik::FromUtf8(tarnvik::texts::kAlreadyRunning));
        return 0;
    }
    if (lock.state == tarnvik::SingleInstanceGuard::State::kUnavailable)
        std::fprintf(stderr, "tarnvik: %s; starting without the single-instance check\n",
                     lock.reason.toLocal8Bit().constData());

    tarnvik::MainWindow window(effects);
    tarnvik::ApplyIcons(window);
    // Settings are written as they change and once more at the end, however it comes.
    tarnvik::SettingsKeeper keeper(
        tarnvik::WindowSettings(tarnvik::WindowSettings::defaultFilePath()), window);
    keeper.restore();
    QObject::connect(&quitSignals, &tarnvik::QuitSignals::received, &keeper,
                     [&keeper] { keeper.saveNow(); });
    window.show();
    application.exec();
    keeper.saveNow();
    return 0;
}
