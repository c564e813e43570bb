// The window's menus: the price log's file and settings, page selection, the desktop's programs,
// the tool windows and the edit menu of the logs and boxes.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "app/about_page.h"
#include "app/app_texts.h"
#include "app/calendar_page.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/menu_bar_icon_style.h"
#include "app/page_parts.h"
#include "app/price_page.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr int kMenuBarHeight = 22;

}  // namespace

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // Menus use the desktop's menu font, not the window's large bold one.
    bar->setFont(FaceFont(kSongFace, 12));
    // Items of the bar itself (万年历, 关于) show an icon beside the caption, not instead, and
    // the bar keeps its 22 pixels.
    auto* barStyle = new MenuBarIconStyle(kMenuBarHeight);
    barStyle->setParent(bar);
    bar->setStyle(barStyle);
    bar->setFixedHeight(kMenuBarHeight);
    auto action = [this](QMenu* menu, const char* name, const char* caption, auto command) {
        QAction* a = menu->addAction(FromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    // The pages are built after the menus; a selection finds its page when chosen.
    auto submenu = [](QMenu* parent, const char* name, const char* caption) {
        QMenu* menu = parent->addMenu(FromUtf8(caption));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* systemMenu = bar->addMenu(FromUtf8("系统"));
    systemMenu->menuAction()->setObjectName(QStringLiteral("N14"));
    QMenu* fileMenu = submenu(systemMenu, "N1", "文件");
    action(fileMenu, "N2", "另存为", [this] { pricePage_->saveLog(); });
    action(fileMenu, "N6", "退出", &MainWindow::close);
    QMenu* settingsMenu = submenu(systemMenu, "N8", "设置");
    action(settingsMenu, "N9", "字体", [this] { pricePage_->chooseLogFont(); });
    action(settingsMenu, "N10", "背景色", [this] { pricePage_->chooseLogBackground(); });

    QAction* spacerAfterSystem = bar->addAction(QStringLiteral(" "));  // spacer, disabled
    spacerAfterSystem->setObjectName(QStringLiteral("N3"));
    spacerAfterSystem->setEnabled(false);

    QMenu* toolsMenu = bar->addMenu(FromUtf8("工具"));
    toolsMenu->menuAction()->setObjectName(QStringLiteral("N4"));
    action(toolsMenu, "N11", "黄金目标", [this] { pages_->setCurrentWidget(pricePage_); });
    action(toolsMenu, "N24", "螺旋历法", [this] { pages_->setCurrentWidget(spiralPage_); });
    action(toolsMenu, "N12", "大盘波浪", [this] { pages_->setCurrentWidget(wavePage_); });
    action(toolsMenu, "N7", "记事本",
           [this] { onStartProgram(UiEffects::Program::kTextEditor, texts::kNoTextEditor); });
    action(toolsMenu, "N5", "计算器",
           [this] { onStartProgram(UiEffects::Program::kCalculator, texts::kNoCalculator); });
    action(toolsMenu, "NChart", "K线图…", &MainWindow::onOpenChart)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action(toolsMenu, "NPnl", "盈亏计算…", &MainWindow::onOpenPositionCalculator);

    QAction* spacerAfterTools = bar->addAction(QStringLiteral(" "));  // spacer, no command
    spacerAfterTools->setObjectName(QStringLiteral("N13"));

    QAction* calendarAction = bar->addAction(FromUtf8("万年历"));
    calendarAction->setObjectName(QStringLiteral("N20"));
    connect(calendarAction, &QAction::triggered, this,
            [this] { pages_->setCurrentWidget(calendarPage_); });

    // 关于 selects its page when it opens and holds 帮助.
    QMenu* aboutMenu = bar->addMenu(FromUtf8("关于"));
    aboutMenu->menuAction()->setObjectName(QStringLiteral("N16"));
    connect(aboutMenu, &QMenu::aboutToShow, this, [this] { pages_->setCurrentWidget(aboutPage_); });
    action(aboutMenu, "N15", "帮助",
           [this] { effects_.openUrl(QUrl(FromUtf8(texts::kHelpPage))); });

    editMenu_ = new QMenu(this);
    editMenu_->setFont(FaceFont(kSongFace, 12));
    editMenu_->setObjectName(QStringLiteral("pm1"));
    action(editMenu_, "NCut", "剪切", [this] { sendEditRequest("cut"); });
    action(editMenu_, "NCopy", "复制", [this] { sendEditRequest("copy"); });
    action(editMenu_, "NPaste", "粘贴", [this] { sendEditRequest("paste"); });
}

void MainWindow::onStartProgram(UiEffects::Program program, const char* missing) {
    if (!effects_.startProgram(program))
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle), FromUtf8(missing));
}

// The edit menu acts on the widget that has the keyboard focus, which need not be the one that
// was right-clicked. Read-only boxes ignore cut and paste by themselves.
void MainWindow::sendEditRequest(const char* slot) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(target))
        target = spinBox->findChild<QLineEdit*>();
    if (target) QMetaObject::invokeMethod(target, slot);
}

}  // namespace tarnvik
