#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// What the price boxes and the decimals group hold when a command runs. The texts are the
// boxes' texts as typed (UTF-8).
struct PriceInputs {
    std::string high;  // edt2
    std::string low;   // edt1
    int decimals = 2;  // 2 or 4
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

enum class PriceCommand { kHighDown, kLowUp, kResistance, kSupport };

// One row of a command's table of targets, before it is printed.
struct PriceLevel {
    std::size_t row;          // 0-based row of the ratio table
    double ratio;             // the ratio as printed (支撑线 prints 1 - ratio)
    float price;              // the target; printed only when positive
    std::string_view remark;  // the key levels' remark, empty where the command prints none
};

// The 24 targets of a command from prices its checks have accepted (支撑线 reads only the high,
// 阻力线 only the low); the chart draws exactly what the lines print.
std::vector<PriceLevel> PriceLevels(PriceCommand command, double high, double low);

// Runs a command on the boxes' texts: the checks in the command's order, then its lines.
PriceOutcome RunPriceCommand(PriceCommand command, const PriceInputs& inputs);

PriceOutcome HighDown(const PriceInputs& inputs);    // 高点下跌
PriceOutcome LowUp(const PriceInputs& inputs);       // 低点上涨
PriceOutcome Resistance(const PriceInputs& inputs);  // 阻力线
PriceOutcome Support(const PriceInputs& inputs);     // 支撑线

// The header line the price page's clear button writes.
inline constexpr const char* kPriceLogHeader = "以下数值由Tarnvik计算程序自动生成";

}  // namespace tarnvik
