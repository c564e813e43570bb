#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "price/price_commands.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tarnvik {

class OutputLog;
class UiEffects;

// 数值运算 (ts1): the high and low boxes (edt2, edt1), the decimals group (rb1), a button per
// price command (btn1, btn3, btn4, btn5), the clear button (btn8) and the log (mmo1). A command
// that printed its lines disables its button until an input changes.
class PricePage : public QWidget {
    Q_OBJECT
  public:
    PricePage(UiEffects& effects, QMenu& editMenu, QWidget* parent = nullptr);

    // The two boxes and the decimals, as the price commands and the chart read them.
    PriceInputs priceBoxes() const;
    int decimals() const;
    void setDecimals(int decimals);  // 4, or else 2

    // Runs a command on the boxes: its lines into the log, or its message in a box.
    void run(PriceCommand command);

    OutputLog& log() const { return *log_; }
    void appendLines(const std::vector<std::string>& lines);

    // 系统 → 另存为, 字体, 背景色: the log saved as GB18030 text, its font and background.
    void saveLog();
    void chooseLogFont();
    void chooseLogBackground();
    // Where the log was saved last, remembered between runs.
    const QString& saveFolder() const { return saveFolder_; }
    void setSaveFolder(const QString& folder) { saveFolder_ = folder; }

  private:
    void settleText(QLineEdit* box);
    void enableCommands();
    void clearLog();

    UiEffects& effects_;
    OutputLog* log_ = nullptr;
    QLineEdit* highBox_ = nullptr;
    QLineEdit* lowBox_ = nullptr;
    QRadioButton* twoDecimals_ = nullptr;
    QRadioButton* fourDecimals_ = nullptr;
    std::vector<std::pair<PriceCommand, QPushButton*>> commandButtons_;
    bool settling_ = false;
    QString saveFolder_;
    QString lastSaveName_;
    std::optional<QFont> lastFont_;  // the font dialog's start once one has been confirmed
};

}  // namespace tarnvik
