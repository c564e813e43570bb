/*
 * Scores each command's time windows against the turning points. Bar dates become day numbers
 * once. Then, per command, each pivot's projected days mark their windows as +1 and -1 in a shared
 * boundaries array, and a running sum over the bars turns that into the union of the windows and a
 * per-bar covered flag. The pivots in the range are counted as turns and hits before SetFigures
 * derives the ratios. Both scratch vectors are reused for every command and cleared first.
 */
#include "turns/window_score.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/date_value.h"
#include "turns/binomial_tail.h"
#include "turns/projected_days.h"

namespace tarnvik {
namespace {

// Progress is reported this often, in focals.
constexpr int kProgressStride = 256;

std::vector<int> DayNumbers(std::span<const DailyBar> bars) {
    std::vector<int> days;
    days.reserve(bars.size());
    for (const DailyBar& bar : bars)
        days.push_back(TryEncodeDate(bar.date.year, bar.date.month, bar.date.day).value_or(0));
    return days;
}

// The windows of one command as +1 at a window's first bar and -1 after its last.
void AddWindows(DateCommand command, const TurningPoint& pivot, const std::vector<int>& days,
                long long tolerance, std::vector<int>& boundaries) {
    const long long lastBar = static_cast<long long>(days.size()) - 1;
    for (const int day : ProjectedDaysAfter(command, days[static_cast<std::size_t>(pivot.bar)])) {
        // Every projected day lies after the pivot's own.
        const auto at = std::lower_bound(days.begin() + pivot.bar, days.end(), day);
        if (at == days.end()) continue;
        // Example: tolerance 2, projected day on bar 40, pivot confirmed on bar 38: first =
        // max(38, 39) = 39 and last = 42, so boundaries[39] gains 1 and boundaries[43] loses 1.
        const long long bar = at - days.begin();
        const long long first =
            std::max(bar - tolerance, static_cast<long long>(pivot.confirmedBy) + 1);
        const long long last = std::min(bar + tolerance, lastBar);
        // Empty when the whole window lies at or before the confirming bar: tolerance 0, bar 20
        // and a confirmation on bar 25 give first 26 and last 20.
        if (first > last) continue;
        ++boundaries[static_cast<std::size_t>(first)];
        --boundaries[static_cast<std::size_t>(last + 1)];
    }
}

// Coverage needs a range, and without turns hitRate, lift and pValue stay empty. Lift is taken
// from integer products: 6 hits of 20 turns and 30 window bars of 200 give 1200 / 600 = 2.
void SetFigures(CommandScore& score) {
    if (score.rangeBars > 0)
        score.coverage = static_cast<double>(score.windowBars) / score.rangeBars;
    if (score.turns == 0) return;
    score.hitRate = static_cast<double>(score.hits) / score.turns;
    // The ratio of the two fractions, rounded once.
    if (score.windowBars > 0)
        score.lift = static_cast<double>(static_cast<std::int64_t>(score.hits) * score.rangeBars) /
                     static_cast<double>(static_cast<std::int64_t>(score.turns) * score.windowBars);
    score.pValue = BinomialUpperTail(score.turns, score.hits, score.coverage.value_or(0));
}

}  // namespace

std::optional<std::vector<CommandScore>> ScoreTimeWindows(std::span<const DailyBar> bars,
                                                          std::span<const TurningPoint> pivots,
                                                          int tolerance,
                                                          std::span<const DateCommand> commands,
                                                          const ScoreControl& control) {
    const std::vector<int> days = DayNumbers(bars);
    const int barCount = static_cast<int>(bars.size());
    // With no pivots the range comes out empty.
    const int firstConfirmed = pivots.empty() ? barCount - 1 : pivots.front().confirmedBy;
    // Each command counts one step per pivot, or one when there are none, matching the ++done
    // after its loop.
    const long long total =
        static_cast<long long>(commands.size()) * std::max<long long>(1, std::ssize(pivots));
    long long done = 0;

    std::vector<CommandScore> scores;
    std::vector<int> boundaries(bars.size() + 1);
    std::vector<char> covered(bars.size());
    for (const DateCommand command : commands) {
        CommandScore score;
        score.command = command;
        score.focals = static_cast<int>(pivots.size());
        // Example: 100 bars and a first confirmation on bar 30 give a range of bars 31 to 99,
        // which is 69 bars.
        score.rangeBars = std::max(0, barCount - 1 - firstConfirmed);

        std::fill(boundaries.begin(), boundaries.end(), 0);
        for (const TurningPoint& pivot : pivots) {
            // Stopping discards the scores gathered so far.
            if (control.stop.stop_requested()) return std::nullopt;
            AddWindows(command, pivot, days, std::max(0, tolerance), boundaries);
            if (++done % kProgressStride == 0 && control.progress) control.progress(done, total);
        }

        // The union: bars where at least one window is open, gathered into spans.
        std::fill(covered.begin(), covered.end(), 0);
        int open = 0;
        for (int bar = 0; bar < barCount; ++bar) {
            open += boundaries[static_cast<std::size_t>(bar)];
            if (open == 0) continue;
            covered[static_cast<std::size_t>(bar)] = 1;
            ++score.windowBars;
            // Bars from overlapping or touching windows extend the last span, so the spans stay
            // apart from each other.
            if (!score.windows.empty() && score.windows.back().last == bar - 1)
                score.windows.back().last = bar;
            else
                score.windows.push_back({bar, bar});
        }
        for (const TurningPoint& pivot : pivots) {
            if (pivot.bar <= firstConfirmed || pivot.bar >= barCount) continue;
            ++score.turns;
            if (covered[static_cast<std::size_t>(pivot.bar)]) ++score.hits;
        }
        SetFigures(score);
        scores.push_back(std::move(score));

        if (pivots.empty()) ++done;
        if (control.progress) control.progress(done, total);
    }
    return scores;
}

}  // namespace tarnvik
