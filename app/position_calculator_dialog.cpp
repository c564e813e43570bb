/*
 * A dialog that takes a trade (buy price, sell price and shares) and four fee rates as text, and
 * recomputes on every edit. recompute gathers the trimmed texts and hands them to
 * ReadPositionTexts. That returns either a problem text, which is shown in red while every result
 * is cleared, or parsed inputs, which ComputePosition turns into a result. showResult matches each
 * key from PositionFields to the result label stored under that key, and colours net and return by
 * the sign of net. Rates start from DefaultRateTexts and can be read or replaced through rateTexts
 * and setRateTexts.
 */
#include "app/position_calculator_dialog.h"
#include "widgets/qt_text.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <variant>

namespace tarnvik {
namespace {

// The Chinese market's colours: red for a gain, green for a loss.
constexpr QRgb kProfitColor = 0xD01010;
// The loss colour is used for a negative net.
constexpr QRgb kLossColor = 0x108010;

struct ResultRow {
    const char* key;
    const char* caption;
};

// Each key names one result label. Every key that PositionFields yields needs a row here, because
// showResult uses the label it finds without checking for null.
constexpr ResultRow kResultRows[] = {
    {"buy_amount", "买入金额"},
    {"buy_commission", "买入佣金"},
    {"buy_transfer_fee", "买入过户费"},
    {"cost", "成本合计"},
    {"sell_amount", "卖出金额"},
    {"sell_commission", "卖出佣金"},
    {"sell_transfer_fee", "卖出过户费"},
    {"stamp_duty", "印花税"},
    {"proceeds", "卖出净额"},
    {"net", "净盈亏"},
    {"return_percent", "收益率"},
    {"break_even", "保本价"},
};

// The edit is added to the form in the group box, which takes ownership of it; its object name is
// the given Latin-1 name.
QLineEdit* Field(QFormLayout* form, const char* caption, const char* name,
                 const QString& placeholder = {}) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    form->addRow(QString::fromUtf8(caption), edit);
    return edit;
}

}  // namespace

PositionCalculatorDialog::PositionCalculatorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("盈亏计算"));
    auto* layout = new QVBoxLayout(this);

    auto* trade = new QGroupBox(QStringLiteral("交易"));
    auto* tradeForm = new QFormLayout(trade);
    buyPriceEdit = Field(tradeForm, "买入价格（元）", "buyPrice");
    sellPriceEdit =
        Field(tradeForm, "卖出价格（元）", "sellPrice", QStringLiteral("卖出价或目标价"));
    sharesEdit = Field(tradeForm, "股数", "shares", QStringLiteral("一手为100股"));
    layout->addWidget(trade);

    auto* fees = new QGroupBox(QStringLiteral("费率"));
    auto* feeForm = new QFormLayout(fees);
    commissionEdit = Field(feeForm, "佣金费率（双向）", "commission");
    minimumCommissionEdit = Field(feeForm, "最低佣金（元）", "minimumCommission");
    stampDutyEdit = Field(feeForm, "印花税率（卖出）", "stampDuty");
    transferFeeEdit = Field(feeForm, "过户费率（双向）", "transferFee");
    layout->addWidget(fees);

    problemLabel = new QLabel;
    problemLabel->setObjectName(QStringLiteral("problem"));
    problemLabel->setStyleSheet(QStringLiteral("color: #d01010;"));
    layout->addWidget(problemLabel);

    auto* outcome = new QGroupBox(QStringLiteral("结果"));
    auto* grid = new QGridLayout(outcome);
    int index = 0;
    for (const ResultRow& row : kResultRows) {
        auto* value = new QLabel;
        value->setObjectName(QString::fromLatin1(row.key));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A width wide enough for a thirteen-character amount keeps the grid from shifting as
        // values change length.
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00")));
        // Rows fill two column pairs left to right: index 3 ("cost") lands in grid row 1, columns
        // 2 and 3, so twelve rows take six grid rows.
        const int column = (index % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption)), index / 2, column);
        grid->addWidget(value, index / 2, column + 1);
        // The key is stored with the label so that resultLabel can find the label again.
        results_.emplace_back(QString::fromLatin1(row.key), value);
        ++index;
    }
    layout->addWidget(outcome);

    // The defaults are set before the edits are connected, so they trigger no recompute; the
    // single call below fills the initial state.
    setRateTexts(DefaultRateTexts());
    for (QLineEdit* edit : {buyPriceEdit, sellPriceEdit, sharesEdit, commissionEdit,
                            minimumCommissionEdit, stampDutyEdit, transferFeeEdit})
        connect(edit, &QLineEdit::textChanged, this, &PositionCalculatorDialog::recompute);
    recompute();
}

PositionTexts PositionCalculatorDialog::rateTexts() const {
    PositionTexts texts;
    // Trimming means surrounding spaces never reach the parser.
    texts.commission = commissionEdit->text().trimmed().toStdString();
    texts.minimumCommission = minimumCommissionEdit->text().trimmed().toStdString();
    texts.stampDuty = stampDutyEdit->text().trimmed().toStdString();
    texts.transferFee = transferFeeEdit->text().trimmed().toStdString();
    return texts;
}

void PositionCalculatorDialog::setRateTexts(const PositionTexts& rates) {
    commissionEdit->setText(FromUtf8(rates.commission));
    minimumCommissionEdit->setText(FromUtf8(rates.minimumCommission));
    stampDutyEdit->setText(FromUtf8(rates.stampDuty));
    transferFeeEdit->setText(FromUtf8(rates.transferFee));
}

// A linear search over the twelve entries that returns null for an unknown key.
QLabel* PositionCalculatorDialog::resultLabel(const QString& key) const {
    for (const auto& [name, label] : results_)
        if (name == key) return label;
    return nullptr;
}

void PositionCalculatorDialog::recompute() {
    PositionTexts texts = rateTexts();
    texts.buyPrice = buyPriceEdit->text().trimmed().toStdString();
    texts.sellPrice = sellPriceEdit->text().trimmed().toStdString();
    texts.shares = sharesEdit->text().trimmed().toStdString();
    // The result is either a problem text or the parsed PositionInputs.
    const auto read = ReadPositionTexts(texts);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        problemLabel->setText(FromUtf8(*problem));
        clearResult();
        return;
    }
    problemLabel->clear();
    const PositionInputs& inputs = std::get<PositionInputs>(read);
    showResult(ComputePosition(inputs.trade, inputs.rates));
}

void PositionCalculatorDialog::showResult(const PositionResult& r) {
    for (const PositionField& field : PositionFields(r)) {
        const QString key = FromUtf8(field.key);
        // Only the return percentage gets a "%" suffix.
        resultLabel(key)->setText(FromUtf8(field.value) +
                                  (key == QLatin1String("return_percent") ? "%" : ""));
    }
    // A net of exactly zero gets no colour, and its empty style sheet resets any earlier one.
    const QString color = r.net > 0   ? QColor(kProfitColor).name()
                          : r.net < 0 ? QColor(kLossColor).name()
                                      : QString();
    const QString style = color.isEmpty() ? QString() : QStringLiteral("color: %1;").arg(color);
    resultLabel(QStringLiteral("net"))->setStyleSheet(style);
    resultLabel(QStringLiteral("return_percent"))->setStyleSheet(style);
}

void PositionCalculatorDialog::clearResult() {
    for (const auto& [key, label] : results_) {
        label->clear();
        // The style sheet is cleared too, so a colour from an earlier result does not stay on an
        // empty label.
        label->setStyleSheet({});
    }
}

}  // namespace tarnvik
