// The window's commands: each reads its widgets, calls the computation and appends its lines.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>

#include "app/app_texts.h"
#include "app/banner/banner_flow.h"
#include "app/main_window.h"
#include "app/output_log.h"
#include "app/ui_effects.h"
#include "price/price_input.h"
#include "projections/date_commands.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
// --- Menus ---------------------------------------------------------------------------------

void MainWindow::onSavePriceLog() {
    // The dialog proposes the remembered folder (nothing on a first run), then the last name
    // chosen.
    const std::optional<QString> name =
        effects_.askSaveFileName(this, lastSaveName_.isEmpty() ? saveFolder_ : lastSaveName_);
    if (!name || name->isEmpty()) {
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                             FromUtf8(texts::kSaveCancelled));
        return;
    }
    lastSaveName_ = *name;
    saveFolder_ = QFileInfo(*name).absolutePath();
    if (const std::optional<QString> error = priceLog->saveToFile(*name))
        effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                           FromUtf8(ErrorBoxText(error->toStdString())));
}

void MainWindow::onExit() {
    close();
}

void MainWindow::onChoosePriceLogFont() {
    // The dialog starts on its own font until one has been confirmed, never on the log's.
    const QFont initial = lastFont_.value_or(FaceFont(QStringLiteral("宋体"), 19));
    if (const std::optional<QFont> font = effects_.askFont(this, initial)) {
        lastFont_ = *font;
        priceLog->setFont(*font);
    }
}

void MainWindow::onChoosePriceLogBackground() {
    // The dialog starts on the log's own background, so confirming it at once changes nothing.
    QPalette palette = priceLog->palette();
    if (const std::optional<QColor> color =
            effects_.askColor(this, palette.color(QPalette::Base))) {
        palette.setColor(QPalette::Base, *color);
        priceLog->setPalette(palette);
    }
}

void MainWindow::onShowPricePage() {
    pages->setCurrentWidget(pricePage);
}
void MainWindow::onShowWavePage() {
    pages->setCurrentWidget(wavePage);
}
void MainWindow::onShowSpiralPage() {
    pages->setCurrentWidget(spiralPage);
}
void MainWindow::onShowCalendarPage() {
    pages->setCurrentWidget(calendarPage);
}
void MainWindow::onShowAboutPage() {
    pages->setCurrentWidget(aboutPage);
}

void MainWindow::onOpenTextEditor() {
    if (!effects_.startProgram(UiEffects::Program::kTextEditor))
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                             FromUtf8(texts::kNoTextEditor));
}
void MainWindow::onOpenCalculator() {
    if (!effects_.startProgram(UiEffects::Program::kCalculator))
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                             FromUtf8(texts::kNoCalculator));
}
void MainWindow::onOpenHelp() {
    effects_.openUrl(QUrl(FromUtf8(texts::kHelpPage)));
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

void MainWindow::onCut() {
    sendEditRequest("cut");
}
void MainWindow::onCopy() {
    sendEditRequest("copy");
}
void MainWindow::onPaste() {
    sendEditRequest("paste");
}

// --- Price page ----------------------------------------------------------------------------

void MainWindow::onPriceTextChanged(QLineEdit* box) {
    if (!filtering_) {
        const std::u16string typed = box->text().toStdU16String();
        const FilteredText settled = SettlePriceText(typed, box->cursorPosition());
        const QString text = QString::fromStdU16String(settled.text);
        if (text != box->text()) {
            // Setting the text raises another change; the settled text needs no further pass.
            filtering_ = true;
            box->setText(text);
            filtering_ = false;
        }
        if (settled.anchor == settled.caret)
            box->setCursorPosition(settled.caret);
        else
            box->setSelection(settled.anchor, settled.caret - settled.anchor);
    }
    enablePriceButtons();
}

void MainWindow::enablePriceButtons() {
    for (QPushButton* button : {highDownButton, lowUpButton, resistanceButton, supportButton})
        button->setEnabled(true);
}

void MainWindow::runPriceCommand(PriceOutcome (*command)(const PriceInputs&), QPushButton* own) {
    const PriceInputs inputs{highPriceEdit->text().toStdString(),
                             lowPriceEdit->text().toStdString(),
                             fourDecimalsButton->isChecked() ? 4 : 2};
    const PriceOutcome outcome = command(inputs);
    switch (outcome.kind) {
        case PriceOutcome::Kind::kOutput:
            priceLog->addLines(outcome.lines);
            own->setEnabled(false);
            break;
        case PriceOutcome::Kind::kMessage:
            effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                                 FromUtf8(outcome.message));
            break;
        case PriceOutcome::Kind::kError:
            effects_.showError(this, FromUtf8(texts::kApplicationTitle), FromUtf8(outcome.message));
            break;
        case PriceOutcome::Kind::kSilent:
            break;
    }
}

void MainWindow::onHighDown() {
    runPriceCommand(HighDown, highDownButton);
}
void MainWindow::onLowUp() {
    runPriceCommand(LowUp, lowUpButton);
}
void MainWindow::onResistance() {
    runPriceCommand(Resistance, resistanceButton);
}
void MainWindow::onSupport() {
    runPriceCommand(Support, supportButton);
}

void MainWindow::onClearPriceLog() {
    priceLog->clear();
    priceLog->add(QString());
    priceLog->add(FromUtf8(kPriceLogHeader));
    enablePriceButtons();
}

// --- Wave and spiral-calendar pages --------------------------------------------------------

// A date command appends its lines to its page's log, and its run is noted for the calendar's
// marks and the export. 大盘波浪's pickers give a start and an end, 螺旋历法's the focal date.
void MainWindow::runDateCommand(DateCommand command) {
    const ProjectionPage page = PageOf(command->kind);
    const bool wave = page == ProjectionPage::kWave;
    DateCommandRun run{command};
    if (command->dateCount >= 1)
        run.first = (wave ? waveStartPicker : focalDatePicker)->dateValue();
    if (command->dateCount >= 2) run.second = waveEndPicker->dateValue();
    (wave ? waveLog : spiralLog)->addLines(DateCommandLines(run));
    noteTimeWindows(page, run);
}

void MainWindow::onClearWaveLog() {
    waveLog->clear();
    forgetTimeWindows(ProjectionPage::kWave);
}

void MainWindow::onClearSpiralLog() {
    spiralLog->clear();
    forgetTimeWindows(ProjectionPage::kSpiral);
}

// --- Showing and the clock -----------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) showBanners();
}

void MainWindow::showBanners() {
    banners_->formShow(*leftBanner, *rightBanner);
}

void MainWindow::refreshClock() {
    // The short date and long time of a Chinese desktop.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/M/d H:mm:ss"));
    if (clockPane->text() != now) clockPane->setText(now);
}

}  // namespace tarnvik
