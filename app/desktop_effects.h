#pragma once

#include "app/ui_effects.h"

namespace tarnvik {

// The real effects: Qt's message boxes and dialogs, the desktop's own editor, calculator and
// browser. With `unattended` set (for scripted runs), message boxes go to standard error
// instead of waiting for a person.
class DesktopEffects : public UiEffects {
  public:
    explicit DesktopEffects(bool unattended = false) : unattended_(unattended) {}

    void showMessage(QWidget* parent, const QString& caption, const QString& text) override;
    void showError(QWidget* parent, const QString& caption, const QString& text) override;
    std::optional<QString> askSaveFileName(QWidget* parent, const QString& proposed) override;
    std::optional<TypedFileName> askSaveFileNameOfType(QWidget* parent, const QString& proposed,
                                                       const QString& filters) override;
    std::optional<QString> askOpenFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> askFolder(QWidget* parent, const QString& start) override;
    std::optional<QFont> askFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> askColor(QWidget* parent, const QColor& initial) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& initial) override;
    bool startProgram(Program program) override;
    void openUrl(const QUrl& url) override;

  private:
    bool unattended_;
};

// True when the environment asks for unattended runs (TARNVIK_UNATTENDED=1).
bool UnattendedFromEnvironment();

}  // namespace tarnvik
