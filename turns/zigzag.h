#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

enum class TurnKind { kHigh, kLow };

// "H" or "L", as the companion prints a turning point.
inline constexpr char TurnLetter(TurnKind kind) {
    return kind == TurnKind::kHigh ? 'H' : 'L';
}

// A confirmed pivot of the zigzag: a high or low that price has since left by the threshold.
struct TurningPoint {
    int bar = 0;  // index of the pivot's own bar
    TurnKind kind = TurnKind::kHigh;
    double price = 0;     // that bar's high or low
    int confirmedBy = 0;  // index of the bar that reversed far enough to confirm it
    friend bool operator==(const TurningPoint&, const TurningPoint&) = default;
};

// The extreme of the leg still running: it may yet be passed, so it is no pivot.
struct RunningExtreme {
    int bar = 0;
    TurnKind kind = TurnKind::kHigh;
    double price = 0;
    friend bool operator==(const RunningExtreme&, const RunningExtreme&) = default;
};

struct ZigzagResult {
    std::vector<TurningPoint> pivots;  // in bar order, highs and lows alternating
    // The leg's extreme once the first pivot is confirmed; none before that, when neither
    // direction has won yet.
    std::optional<RunningExtreme> runningExtreme;
};

// The zigzag over the bars' highs and lows with a reversal of `fraction` (0.08 for 8 %): a pivot
// is reported only once price has turned from it by the fraction, so later bars never change it.
// A new extreme must lie strictly beyond the old one (the first of equal highs stays); a
// threshold reached to within a relative 1e-9 counts as reached. Linear in the bars.
ZigzagResult FindTurningPoints(std::span<const DailyBar> bars, double fraction);

}  // namespace tarnvik
