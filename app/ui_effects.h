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
    // The save dialog with a choice of file types ("日历 (*.ics);;表格 (*.csv)"): the name and
    // the type chosen; nullopt when the user cancels. Without a dialog of its own, the plain one
    // and the first type.
    struct TypedFileName {
        QString fileName;
        QString filter;
    };
    virtual std::optional<TypedFileName> askSaveFileNameOfType(QWidget* parent,
                                                               const QString& proposed,
                                                               const QString& filters) {
        const std::optional<QString> name = askSaveFileName(parent, proposed);
        if (!name) return std::nullopt;
        return TypedFileName{*name, filters.section(QStringLiteral(";;"), 0, 0)};
    }
    // The open dialog with a file-type filter ("行情文件 (*.day *.csv)"); nullopt on cancel.
    virtual std::optional<QString> askOpenFileName(QWidget* parent, const QString& filter) = 0;
    // The folder dialog, opening at `start`; nullopt on cancel.
    virtual std::optional<QString> askFolder(QWidget* parent, const QString& start) = 0;
    virtual std::optional<QFont> askFont(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> askColor(QWidget* parent, const QColor& initial) = 0;
    // A line of text (转到日期, 转折点阈值), the box holding `initial`; nullopt on cancel.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title,
                                           const QString& label, const QString& initial) = 0;

    // Starts a desktop program of the given kind; false when none is installed or none started.
    enum class Program { kTextEditor, kCalculator };
    virtual bool startProgram(Program program) = 0;
    // Opens a web address in the default browser; a failure is not reported.
    virtual void openUrl(const QUrl& url) = 0;
};

}  // namespace tarnvik
