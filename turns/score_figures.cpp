#include "turns/score_figures.h"

#include <charconv>
#include <optional>

namespace tarnvik {
namespace {

// printf's fixed notation in the C locale: the exact binary value rounded to `decimals`.
std::string Fixed(std::optional<double> value, int decimals) {
    if (!value) return "-";
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed, decimals);
    return std::string(buffer, written.ptr);
}

// A percentage of two counts, rounded once.
std::optional<double> Percent(int part, int whole, bool known) {
    if (!known || whole == 0) return std::nullopt;
    return 100.0 * part / whole;
}

}  // namespace

std::array<std::string, 7> ScoreFigures(const CommandScore& score) {
    return {std::to_string(score.focals),
            std::to_string(score.turns),
            std::to_string(score.hits),
            Fixed(Percent(score.hits, score.turns, score.hitRate.has_value()), 1),
            Fixed(Percent(score.windowBars, score.rangeBars, score.coverage.has_value()), 1),
            Fixed(score.lift, 2),
            Fixed(score.pValue, 4)};
}

}  // namespace tarnvik
