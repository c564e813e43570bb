#include "turns/score_figures.h"

#include <optional>

#include "platform/number_format.h"

namespace tarnvik {
namespace {

// A figure that cannot be computed prints as "-".
std::string Fixed(std::optional<double> value, int decimals) {
    return value ? FormatExactFixed(*value, decimals) : "-";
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
