#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// What the price page says when the high it is given lies below the low; the chart says the
// same of two picks.
inline constexpr std::string_view kHighBelowLowMessage = "高点必须大于低点！";

// What the price boxes and the decimals group hold when a command runs. The texts are the
// boxes' texts as typed (UTF-8).
struct PriceInputs {
    std::string high;  // edt2
    std::string low;   // edt1
    int decimals = 2;  // 2 or 4 on the price page; 3 from a chart of a security priced in li
};

// How a command ended. Lines are appended only on kOutput; the window disables the command's
// button exactly then.
struct PriceOutcome {
    enum class Kind {
        kOutput,   // lines to append
        kMessage,  // a message box, nothing appended
        kError,    // the stop-icon error box, nothing appended
        kSilent,   // nothing at all
    };
    Kind kind = Kind::kSilent;
    std::string message;  // the box text for kMessage and kError
    std::vector<std::string> lines;
};

// One printed level of a price command: its row in the ratio table (0-based), the ratio as
// printed, the target price as printed (before the decimals are applied) and its remark.
struct PriceLevel {
    std::size_t row = 0;
    double ratio = 0;
    float price = 0;
    std::string_view remark;
};

enum class PriceCommand { kHighDown, kLowUp, kResistance, kSupport };

// A command's outcome together with the levels its lines print, computed once, so that a chart
// drawing the levels and the log listing them cannot disagree. Levels are empty unless the
// outcome is kOutput.
struct PriceResult {
    PriceOutcome outcome;
    std::vector<PriceLevel> levels;
};
PriceResult RunPriceCommand(PriceCommand command, const PriceInputs& inputs);

// The levels a command prints for prices that passed its checks, in its order: what a caller
// holding the prices as numbers (a scan of many files) compares against. 阻力线 reads only the
// low, 支撑线 only the high.
std::vector<PriceLevel> PriceCommandLevels(PriceCommand command, double high, double low);

PriceOutcome HighDown(const PriceInputs& inputs);    // 高点下跌
PriceOutcome LowUp(const PriceInputs& inputs);       // 低点上涨
PriceOutcome Resistance(const PriceInputs& inputs);  // 阻力线
PriceOutcome Support(const PriceInputs& inputs);     // 支撑线

// The header line the price page's clear button writes.
inline constexpr const char* kPriceLogHeader = "以下数值由Tarnvik计算程序自动生成";

}  // namespace tarnvik
