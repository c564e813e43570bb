/*
 * Puts scalable icons from the program's resources on the window, its tabs and its menu actions,
 * each found by objectName. A page or action that cannot be found is skipped without complaint, so
 * a renamed objectName just loses its icon.
 */
#include "app/icons.h"

#include <QAction>
#include <QMenuBar>
#include <QTabWidget>

#include "app/main_window.h"

namespace tarnvik {
namespace {

// For example, "save" becomes ":/icons/save.svg".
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

struct PageIcon {
    const char* page;  // objectName of the page
    const char* icon;
};

constexpr PageIcon kPageIcons[] = {
    {"ts1", "levels"}, {"ts2", "wave"}, {"ts6", "spiral"}, {"ts7", "calendar"}, {"ts4", "info"},
};

}  // namespace

QIcon AppIcon() {
    return Named("tarnvik");
}

void ApplyIcons(MainWindow& window) {
    window.setWindowIcon(AppIcon());

    // Tab icons are set only if the tab widget named pgc1 exists.
    if (auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pgc1"))) {
        for (const PageIcon& entry : kPageIcons) {
            // When the page is missing, indexOf receives null and returns -1, so that tab is
            // skipped.
            const int index = pages->indexOf(pages->findChild<QWidget*>(QLatin1String(entry.page)));
            if (index >= 0) pages->setTabIcon(index, Named(entry.icon));
        }
    }

    // Any entry whose action is absent from the window is ignored.
    for (const ActionIcon& entry : kActionIcons) {
        if (auto* action = window.findChild<QAction*>(QLatin1String(entry.action)))
            action->setIcon(Named(entry.icon));
    }
}

}  // namespace tarnvik
