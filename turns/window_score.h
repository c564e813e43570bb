#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "projections/date_commands.h"
#include "quotes/daily_bar.h"
#include "turns/zigzag.h"

namespace tarnvik {

// Bars first to last, both included.
struct BarSpan {
    int first = 0;
    int last = 0;
    friend bool operator==(const BarSpan&, const BarSpan&) = default;
};

// How well one focal date command's time windows met the turning points.
//
// Every pivot is a focal: the command's projected days after it fall on the first bar dated on
// or after them (days after the last bar are dropped), and each gets a window of ± tolerance
// bars, cut to begin after the pivot's confirming bar (no one can project from a turn before it
// shows) and to end at the last bar. The range is the bars after the bar that confirmed the
// first pivot; the turns are the pivots inside it, the hits those inside a window.
struct CommandScore {
    DateCommand command = DateCommandNamed("fibonacci");
    int focals = 0;                // every pivot
    int turns = 0;                 // pivots in the range
    int hits = 0;                  // of them, those in a window
    int windowBars = 0;            // bars in the union of the windows
    int rangeBars = 0;             // bars in the range
    std::vector<BarSpan> windows;  // the union of the windows, in order, apart from each other
    // None where they cannot be computed: without a range, without turns, and the lift
    // without a window bar.
    std::optional<double> hitRate;   // hits / turns
    std::optional<double> coverage;  // windowBars / rangeBars: what days picked at random would hit
    std::optional<double> lift;      // hit rate / coverage
    std::optional<double> pValue;    // P(X ≥ hits), X binomial(turns, coverage)
};

// For a caller that runs the score off its interface thread.
struct ScoreControl {
    // Steps done of the total, now and then and at the end of each command.
    std::function<void(long long done, long long total)> progress;
    std::stop_token stop;  // a stop request ends the score early
};

// The score of each command in the given order, for bars in date order, their turning points
// (FindTurningPoints) and a tolerance of 0 or more bars; none when stopped.
std::optional<std::vector<CommandScore>> ScoreTimeWindows(std::span<const DailyBar> bars,
                                                          std::span<const TurningPoint> pivots,
                                                          int tolerance,
                                                          std::span<const DateCommand> commands,
                                                          const ScoreControl& control = {});

}  // namespace tarnvik
