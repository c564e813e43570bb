#pragma once

#include <QDialog>

#include "price/position_calculator.h"

class QLabel;
class QLineEdit;

namespace tarnvik {

// 盈亏计算: buy and sell prices, shares and the fee rates in; cost, proceeds, each fee, the net
// profit or loss, the return and the break-even price out, renewed as the user types. A field
// at fault is named under the form and nothing is computed.
class PositionCalculatorDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PositionCalculatorDialog(QWidget* parent = nullptr);

    // The fee-rate texts as the user left them (kept between runs) and to start from.
    PositionTexts rateTexts() const;
    void setRateTexts(const PositionTexts& rates);

    QLineEdit* buyPriceEdit = nullptr;
    QLineEdit* sellPriceEdit = nullptr;
    QLineEdit* sharesEdit = nullptr;
    QLineEdit* commissionEdit = nullptr;
    QLineEdit* minimumCommissionEdit = nullptr;
    QLineEdit* stampDutyEdit = nullptr;
    QLineEdit* transferFeeEdit = nullptr;
    QLabel* problemLabel = nullptr;  // what is wrong, red; empty when the form reads

    // Result labels by the companion's keys (buy_amount, net, break_even, ...).
    QLabel* resultLabel(const QString& key) const;

  private:
    void recompute();
    void showResult(const PositionResult& result);
    void clearResult();

    std::vector<std::pair<QString, QLabel*>> results_;
};

}  // namespace tarnvik
