#include <QApplication>
#include <cstdio>

#include "app/app_texts.h"
#include "app/chinese_ui.h"
#include "app/desktop_effects.h"
#include "app/icons.h"
#include "app/main_window.h"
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
    const tarnvik::WindowSettings settings(tarnvik::WindowSettings::defaultFilePath());
    window.applyState(settings.load());
    window.show();
    application.exec();
    if (!settings.save(window.state()))
        std::fprintf(stderr, "tarnvik: could not write the settings to %s\n",
                     settings.filePath().toLocal8Bit().constData());
    return 0;
}
