#pragma once

#include <string>
#include <string_view>

#include "scan/stock_signal.h"

namespace tarnvik {

// A stock's signal as the companion prints it, field by field, so the window's table and the
// companion's lines show the same figures.
struct SignalTexts {
    std::string code;        // the file name without ".day": "sh600000"
    std::string lastDate;    // "2024-03-08"
    std::string close;       // the shortest decimal that reads back: "16.2"
    char turn = 'H';         // B's kind: 'H' or 'L'
    std::string turnDate;    // B's date
    std::string ratio;       // the level's ratio as the price command prints it: "0.382"
    std::string level;       // three decimals: "16.180"
    std::string distance;    // percent of the close, two decimals: "0.12"
    std::string windowDate;  // empty without a window
    std::string weekdays;    // weekdays to the window; empty without one
};

SignalTexts SignalTextsOf(std::string_view relativePath, const StockSignal& signal);

// The companion's line: the fields separated by tabs.
std::string SignalLine(const SignalTexts& texts);

}  // namespace tarnvik
