/*
 * Carries out the UiEffects calls with Qt's message boxes and file, text, font and colour dialogs,
 * and starts desktop programs found on the executable search path. When unattended, messages and
 * errors are printed to standard error as "caption: text", and every ask method returns nullopt at
 * once, so a scripted run never waits on a dialog. A dialog the user cancels also yields nullopt,
 * so callers handle both cases the same way.
 */
#include "app/desktop_effects.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace tarnvik {
namespace {

// Desktop programs tried in order; the first one installed is started.
constexpr const char* kTextEditors[] = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                        "mousepad",          "pluma", "xed",  "featherpad",
                                        "leafpad",           "xedit"};
// The calculators to try, in the same first-installed-wins order as the editors.
constexpr const char* kCalculators[] = {
    "gnome-calculator", "kcalc",        "galculator", "mate-calc",
    "qalculate-gtk",    "qalculate-qt", "xcalc"};

// False when none of them is installed or none would start.
template <std::size_t N>
bool StartFirstInstalled(const char* const (&candidates)[N]) {
    // A program that is installed but fails to start does not end the search; the next candidate
    // is tried.
    for (const char* candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate));
        // Started detached with no arguments, so the program keeps running on its own and is not
        // waited for.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return true;
    }
    return false;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

// Only the exact value 1 counts: the call gives 0 when the variable is unset or not a number, so
// "true" or "yes" leave unattended mode off.
bool UnattendedFromEnvironment() {
    return qEnvironmentVariableIntValue("TARNVIK_UNATTENDED") == 1;
}

// Same as showError except for the box's icon; both print the same line when unattended.
void DesktopEffects::showMessage(QWidget* parent, const QString& caption, const QString& text) {
    if (unattended_) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    ShowBox(parent, QMessageBox::NoIcon, caption, text);
}

void DesktopEffects::showError(QWidget* parent, const QString& caption, const QString& text) {
    if (unattended_) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    ShowBox(parent, QMessageBox::Critical, caption, text);
}

// An empty name from the dialog means it was cancelled, so it maps to nullopt like the unattended
// case.
std::optional<QString> DesktopEffects::askSaveFileName(QWidget* parent, const QString& proposed) {
    if (unattended_) return std::nullopt;
    const QString name = QFileDialog::getSaveFileName(parent, QString(), proposed);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<UiEffects::TypedFileName> DesktopEffects::askSaveFileNameOfType(
    QWidget* parent, const QString& proposed, const QString& filters) {
    if (unattended_) return std::nullopt;
    QString chosen;
    // `chosen` receives the filter the user picked, so the caller can tell the file type even when
    // the typed name has no extension.
    const QString name =
        QFileDialog::getSaveFileName(parent, QString(), proposed, filters, &chosen);
    if (name.isEmpty()) return std::nullopt;
    return TypedFileName{name, chosen};
}

std::optional<QString> DesktopEffects::askOpenFileName(QWidget* parent, const QString& filter) {
    if (unattended_) return std::nullopt;
    const QString name = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QString> DesktopEffects::askFolder(QWidget* parent, const QString& start) {
    if (unattended_) return std::nullopt;
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), start);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<QString> DesktopEffects::askText(QWidget* parent, const QString& title,
                                               const QString& label, const QString& initial) {
    if (unattended_) return std::nullopt;
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, &ok);
    // Here `ok` marks a cancel, so an accepted empty text comes back as an empty string, not
    // nullopt.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QFont> DesktopEffects::askFont(QWidget* parent, const QFont& initial) {
    if (unattended_) return std::nullopt;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    return font;
}

std::optional<QColor> DesktopEffects::askColor(QWidget* parent, const QColor& initial) {
    if (unattended_) return std::nullopt;
    const QColor color = QColorDialog::getColor(initial, parent);
    // The colour dialog gives an invalid colour on cancel, which maps to nullopt.
    if (!color.isValid()) return std::nullopt;
    return color;
}

bool DesktopEffects::startProgram(Program program) {
    // Any program other than kTextEditor falls through to the calculators.
    if (program == Program::kTextEditor) return StartFirstInstalled(kTextEditors);
    return StartFirstInstalled(kCalculators);
}

void DesktopEffects::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace tarnvik
