#pragma once

#include <QString>
#include <vector>

#include "projections/date_commands.h"
#include "scan/stock_signal.h"

namespace tarnvik {

// What the scan dialog asks for, as the trader sets it: percentages as typed, the window
// command among the five focal date commands.
struct ScanParameters {
    QString folder;  // empty: the market folder of the chart window
    double zigzagPercent = 8;
    DateCommand command = DateCommandNamed("fibonacci");  // a focal one
    int withinWeekdays = 5;
    double nearPercent = 1.0;

    friend bool operator==(const ScanParameters&, const ScanParameters&) = default;
};

// The bounds the dialog keeps its values in: a reversal above 0 and below 100 %, as the zigzag
// takes it.
inline constexpr double kLeastZigzagPercent = 0.01;
inline constexpr double kMostZigzagPercent = 99.99;
inline constexpr int kMostWithinWeekdays = 999;
inline constexpr double kMostNearPercent = 100;

ScanSettings ScanSettingsOf(const ScanParameters& parameters);

}  // namespace tarnvik
