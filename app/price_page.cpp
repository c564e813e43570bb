// 数值运算: golden-section price levels from the high and low the user types.
#include "app/price_page.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/app_texts.h"
#include "app/output_log.h"
#include "app/page_anchors.h"
#include "app/page_parts.h"
#include "app/ui_effects.h"
#include "price/price_input.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

struct PriceButton {
    PriceCommand command;
    const char* objectName;
    const char* caption;
    const char* hint;
};

// The buttons stand 10 px higher than the window was laid down with, so that the clear button
// below them lies inside the page instead of beyond its bottom edge.
constexpr QRect kFirstButton(684, 229, 161, 25);
constexpr int kButtonPitch = 29;
constexpr PriceButton kPriceButtons[] = {
    {PriceCommand::kHighDown, "btn1", "高点下跌", ""},
    {PriceCommand::kLowUp, "btn3", "低点上涨", ""},
    {PriceCommand::kResistance, "btn4", "阻力线", "(输入低点)"},
    {PriceCommand::kSupport, "btn5", "支撑线", "(输入高点)"},
};

}  // namespace

PricePage::PricePage(UiEffects& effects, QMenu& editMenu, QWidget* parent)
    : QWidget(parent), effects_(effects) {
    setObjectName(QStringLiteral("ts1"));
    resize(kPageSize);  // a page not shown yet is not resized by its tab widget

    log_ = PageLog(this, "mmo1");
    // The price log's ground is the highlighted-text colour, white in the standard scheme.
    QPalette palette = log_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::HighlightedText));
    log_->setPalette(palette);
    AttachEditMenu(log_, editMenu);

    FramedLabel(this, "lbl4", FromUtf8("输入高点"), {688, 32, 144, 24});
    highBox_ = new QLineEdit(this);
    highBox_->setObjectName(QStringLiteral("edt2"));
    highBox_->setGeometry(688, 60, 144, 22);
    FramedLabel(this, "lbl3", FromUtf8("输入低点"), {688, 88, 144, 24});
    lowBox_ = new QLineEdit(this);
    lowBox_->setObjectName(QStringLiteral("edt1"));
    lowBox_->setGeometry(688, 116, 144, 22);
    for (QLineEdit* box : {lowBox_, highBox_}) {
        AttachEditMenu(box, editMenu);
        connect(box, &QLineEdit::textChanged, this, [this, box] { settleText(box); });
    }

    auto* decimals = new QGroupBox(FromUtf8("保留小数"), this);
    decimals->setObjectName(QStringLiteral("rb1"));
    decimals->setGeometry(688, 144, 144, 65);
    twoDecimals_ = new QRadioButton(FromUtf8("保留2位"), decimals);
    twoDecimals_->setGeometry(10, 20, 124, 20);
    fourDecimals_ = new QRadioButton(FromUtf8("保留4位"), decimals);
    fourDecimals_->setGeometry(10, 40, 124, 20);
    twoDecimals_->setChecked(true);
    // The number of decimals is an input of the price commands like the two prices: a command
    // already run is worth running again.
    connect(twoDecimals_, &QRadioButton::toggled, this, &PricePage::enableCommands);

    QRect place = kFirstButton;
    for (const PriceButton& b : kPriceButtons) {
        QPushButton* button =
            PageButton(this, b.objectName, FromUtf8(b.caption), place, FromUtf8(b.hint));
        connect(button, &QPushButton::clicked, this, [this, command = b.command] { run(command); });
        commandButtons_.emplace_back(b.command, button);
        place.translate(0, kButtonPitch);
    }
    QPushButton* clear = PageButton(this, "btn8", FromUtf8("清屏"), place);
    connect(clear, &QPushButton::clicked, this, &PricePage::clearLog);

    // The log takes what the window grows by; the rest keeps to the right edge.
    auto* anchors = new PageAnchors(*this, kPageSize);
    anchors->anchor(log_, PageAnchors::Anchor::kGrowBoth);
    anchors->keepOthersRight();
}

PriceInputs PricePage::priceBoxes() const {
    return {highBox_->text().toStdString(), lowBox_->text().toStdString(), decimals()};
}

int PricePage::decimals() const {
    return fourDecimals_->isChecked() ? 4 : 2;
}

void PricePage::setDecimals(int decimals) {
    (decimals == 4 ? fourDecimals_ : twoDecimals_)->setChecked(true);
}

void PricePage::run(PriceCommand command) {
    const PriceOutcome outcome = RunPriceCommand(command, priceBoxes()).outcome;
    switch (outcome.kind) {
        case PriceOutcome::Kind::kOutput:
            log_->addLines(outcome.lines);
            for (auto [buttonCommand, button] : commandButtons_)
                if (buttonCommand == command) button->setEnabled(false);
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

void PricePage::appendLines(const std::vector<std::string>& lines) {
    log_->addLines(lines);
}

void PricePage::saveLog() {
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
    if (const std::optional<QString> error = log_->saveToFile(*name))
        effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                           FromUtf8(ErrorBoxText(error->toStdString())));
}

void PricePage::chooseLogFont() {
    // The dialog starts on its own font until one has been confirmed, never on the log's.
    const QFont initial = lastFont_.value_or(FaceFont(kSongFace, 19));
    if (const std::optional<QFont> font = effects_.askFont(this, initial)) {
        lastFont_ = *font;
        log_->setFont(*font);
    }
}

void PricePage::chooseLogBackground() {
    // The dialog starts on the log's own background, so confirming it at once changes nothing.
    QPalette palette = log_->palette();
    if (const std::optional<QColor> color =
            effects_.askColor(this, palette.color(QPalette::Base))) {
        palette.setColor(QPalette::Base, *color);
        log_->setPalette(palette);
    }
}

void PricePage::settleText(QLineEdit* box) {
    if (!settling_) {
        const std::u16string typed = box->text().toStdU16String();
        const FilteredText settled = SettlePriceText(typed, box->cursorPosition());
        const QString text = QString::fromStdU16String(settled.text);
        if (text != box->text()) {
            // Setting the text raises another change; the settled text needs no further pass.
            settling_ = true;
            box->setText(text);
            settling_ = false;
        }
        if (settled.anchor == settled.caret)
            box->setCursorPosition(settled.caret);
        else
            box->setSelection(settled.anchor, settled.caret - settled.anchor);
    }
    enableCommands();
}

void PricePage::enableCommands() {
    for (const auto& entry : commandButtons_)
        entry.second->setEnabled(true);
}

void PricePage::clearLog() {
    log_->clear();
    log_->add(QString());
    log_->add(FromUtf8(kPriceLogHeader));
    enableCommands();
}

}  // namespace tarnvik
