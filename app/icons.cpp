#include "app/icons.h"

#include <QAction>
#include <QMenuBar>
#include <QTabWidget>

#include "app/main_window.h"

namespace tarnvik {
namespace {

QIcon Named(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

struct ActionIcon {
    const char* action;  // objectName of the menu item
    const char* icon;
};

// One icon per command; a menu item that selects a page shows that page's tab icon.
constexpr ActionIcon kActionIcons[] = {
    {"N2", "save"},       {"N6", "exit"},      {"N9", "font"},      {"N10", "colour"},
    {"N11", "levels"},    {"N24", "spiral"},   {"N12", "wave"},     {"N7", "notepad"},
    {"N5", "calculator"}, {"N20", "calendar"}, {"N16", "info"},     {"N15", "help"},
    {"NCut", "cut"},      {"NCopy", "copy"},   {"NPaste", "paste"},
};

}  // namespace

QIcon AppIcon() {
    return Named("tarnvik");
}

void ApplyIcons(MainWindow& window) {
    window.setWindowIcon(AppIcon());

    const std::pair<QWidget*, const char*> tabs[] = {
        {window.pricePage, "levels"},  {window.wavePage, "wave"},
        {window.spiralPage, "spiral"}, {window.calendarPage, "calendar"},
        {window.aboutPage, "info"},
    };
    for (const auto& [page, icon] : tabs) {
        const int index = window.pages->indexOf(page);
        if (index >= 0) window.pages->setTabIcon(index, Named(icon));
    }

    for (const ActionIcon& entry : kActionIcons) {
        if (auto* action = window.findChild<QAction*>(QLatin1String(entry.action)))
            action->setIcon(Named(entry.icon));
    }
}

}  // namespace tarnvik
