#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace tarnvik {

// Everything the window does that a person must answer or that leaves the program: message
// boxes, dialogs, starting other programs, opening web pages. The window talks only to this
// interface, so tests replace it and never block on a modal box.
class UiEffects {
  public:
    virtual ~UiEffects() = default;

    // A modal box with an OK button and no icon.
    virtual void showMessage(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A modal box with a stop icon and an OK button.
    virtual void showError(QWidget* parent, const QString& caption, const QString& text) = 0;

    // The save dialog; nullopt when the user cancels.
    virtual std::optional<QString> askSaveFileName(QWidget* parent, const QString& proposed) = 0;
    // The open dialog with a file-type filter ("行情文件 (*.day *.csv)"); nullopt on cancel.
    virtual std::optional<QString> askOpenFileName(QWidget* parent, const QString& filter) = 0;
    virtual std::optional<QFont> askFont(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> askColor(QWidget* parent, const QColor& initial) = 0;

    // Starts a desktop program of the given kind; a failure is not reported.
    enum class Program { kTextEditor, kCalculator };
    virtual void startProgram(Program program) = 0;
    // Opens a web address in the default browser; a failure is not reported.
    virtual void openUrl(const QUrl& url) = 0;
};

}  // namespace tarnvik
