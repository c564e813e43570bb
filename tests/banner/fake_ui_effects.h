/*
 * Gives the widget tests a UiEffects with no dialogs: each question comes back empty, as if
 * cancelled, starting a program reports success, and every opened address is recorded in order.
 */
#pragma once

#include <QList>
#include <QUrl>

#include "app/ui_effects.h"

namespace tarnvik {

// Records what would have left the program; never opens anything.
class FakeUiEffects : public UiEffects {
  public:
    void showMessage(QWidget*, const QString&, const QString&) override {}
    void showError(QWidget*, const QString&, const QString&) override {}
    // An empty optional means the user gave no answer, so callers take their cancel path.
    std::optional<QString> askSaveFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> askOpenFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> askFolder(QWidget*, const QString&) override { return {}; }
    std::optional<QFont> askFont(QWidget*, const QFont&) override { return {}; }
    std::optional<QColor> askColor(QWidget*, const QColor&) override { return {}; }
    std::optional<QString> askText(QWidget*, const QString&, const QString&,
                                   const QString&) override {
        return {};
    }
    bool startProgram(Program) override { return true; }
    // Tests read opened to see which addresses would have been shown, in the order they were asked
    // for.
    void openUrl(const QUrl& url) override { opened.append(url); }

    QList<QUrl> opened;
};

}  // namespace tarnvik
