// The window's commands: each reads its widgets, calls the computation and appends its lines.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTime>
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
#include "projections/cycle_windows.h"
#include "projections/wave_windows.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"

namespace tarnvik {
namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

// --- Menus ---------------------------------------------------------------------------------

void Tform1::N2Click() {
    // The dialog proposes nothing the first time, then the last name chosen.
    const std::optional<QString> name = effects_.askSaveFileName(this, lastSaveName_);
    if (!name || name->isEmpty()) {
        effects_.showMessage(this, Text(texts::kApplicationTitle), Text(texts::kSaveCancelled));
        return;
    }
    lastSaveName_ = *name;
    if (const std::optional<QString> error = mmo1->SaveToFile(*name))
        effects_.showError(this, Text(texts::kApplicationTitle),
                           QString::fromStdString(ErrorBoxText(error->toStdString())));
}

void Tform1::N6Click() {
    close();
}

void Tform1::N9Click() {
    // The dialog starts on its own font until one has been confirmed, never on the log's.
    const QFont initial = lastFont_.value_or(FaceFont(QStringLiteral("宋体"), 19));
    if (const std::optional<QFont> font = effects_.askFont(this, initial)) {
        lastFont_ = *font;
        mmo1->setFont(*font);
    }
}

void Tform1::N10Click() {
    // The dialog starts on the log's own background, so confirming it at once changes nothing.
    QPalette palette = mmo1->palette();
    if (const std::optional<QColor> color =
            effects_.askColor(this, palette.color(QPalette::Base))) {
        palette.setColor(QPalette::Base, *color);
        mmo1->setPalette(palette);
    }
}

void Tform1::N11Click() {
    pgc1->setCurrentWidget(ts1);
}
void Tform1::N12Click() {
    pgc1->setCurrentWidget(ts2);
}
void Tform1::N24Click() {
    pgc1->setCurrentWidget(ts6);
}
void Tform1::N20Click() {
    pgc1->setCurrentWidget(ts7);
}
void Tform1::N16Click() {
    pgc1->setCurrentWidget(ts4);
}

void Tform1::N7Click() {
    effects_.startProgram(UiEffects::Program::kTextEditor);
}
void Tform1::N5Click() {
    effects_.startProgram(UiEffects::Program::kCalculator);
}
void Tform1::N17Click() {
    effects_.openUrl(QUrl(Text(texts::kHelpPage)));
}

// The edit menu acts on the widget that has the keyboard focus, which need not be the one that
// was right-clicked. Read-only boxes ignore cut and paste by themselves.
void Tform1::sendEditRequest(const char* slot) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(target))
        target = spinBox->findChild<QLineEdit*>();
    if (target) QMetaObject::invokeMethod(target, slot);
}

void Tform1::NCutClick() {
    sendEditRequest("cut");
}
void Tform1::NCopyClick() {
    sendEditRequest("copy");
}
void Tform1::NPasteClick() {
    sendEditRequest("paste");
}

// --- Price page ----------------------------------------------------------------------------

void Tform1::edt1Change(QLineEdit* box) {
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

void Tform1::enablePriceButtons() {
    for (QPushButton* button : {btn1, btn3, btn4, btn5})
        button->setEnabled(true);
}

void Tform1::runPriceCommand(PriceOutcome (*command)(const PriceInputs&), QPushButton* own) {
    const PriceInputs inputs{edt2->text().toStdString(), edt1->text().toStdString(),
                             rb1Four->isChecked() ? 4 : 2};
    const PriceOutcome outcome = command(inputs);
    switch (outcome.kind) {
        case PriceOutcome::Kind::kOutput:
            mmo1->AddLines(outcome.lines);
            own->setEnabled(false);
            break;
        case PriceOutcome::Kind::kMessage:
            effects_.showMessage(this, Text(texts::kApplicationTitle),
                                 QString::fromStdString(outcome.message));
            break;
        case PriceOutcome::Kind::kError:
            effects_.showError(this, Text(texts::kApplicationTitle),
                               QString::fromStdString(outcome.message));
            break;
        case PriceOutcome::Kind::kSilent:
            break;
    }
}

void Tform1::btn1Click() {
    runPriceCommand(HighDown, btn1);
}
void Tform1::btn3Click() {
    runPriceCommand(LowUp, btn3);
}
void Tform1::btn4Click() {
    runPriceCommand(Resistance, btn4);
}
void Tform1::btn5Click() {
    runPriceCommand(Support, btn5);
}

void Tform1::btn8Click() {
    mmo1->Clear();
    mmo1->Add(QString());
    mmo1->Add(QString::fromUtf8(kPriceLogHeader));
    enablePriceButtons();
}

// --- Wave and spiral-calendar pages --------------------------------------------------------

void Tform1::btn7Click() {
    mmo2->AddLines(IndexCycleWindows());
}
void Tform1::btn6Click() {
    mmo2->AddLines(StockCycleWindows(ChnCalendarPicker1->DateTime()));
}
void Tform1::btn9Click() {
    mmo2->AddLines(WaveWindows(ChnCalendarPicker1->DateTime(), ChnCalendarPicker2->DateTime()));
}
void Tform1::btn16Click() {
    mmo2->Clear();
}

void Tform1::runFocalCommand(FocalCommand command) {
    mmo5->AddLines(RunFocalCommand(command, chnclndrpckr1->DateTime()));
}
void Tform1::btn19Click() {
    runFocalCommand(FocalCommand::kFibonacci);
}
void Tform1::btn18Click() {
    runFocalCommand(FocalCommand::kLucas);
}
void Tform1::btn15Click() {
    runFocalCommand(FocalCommand::kSpiralTime);
}
void Tform1::btn20Click() {
    runFocalCommand(FocalCommand::kCarolan);
}
void Tform1::btn17Click() {
    runFocalCommand(FocalCommand::kSolarMonth);
}
void Tform1::btn2Click() {
    mmo5->Clear();
}

// --- Showing and the clock -----------------------------------------------------------------

void Tform1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void Tform1::FormShow() {
    banners_->formShow(*img2, *img3, ProfileName);
}

void Tform1::refreshClock() {
    // The short date and long time of a Chinese desktop.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/M/d H:mm:ss"));
    if (RzClockStatus1->text() != now) RzClockStatus1->setText(now);
}

}  // namespace tarnvik
