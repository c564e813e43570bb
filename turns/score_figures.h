#pragma once

#include <array>
#include <string>

#include "turns/window_score.h"

namespace tarnvik {

// One command's score as its row prints it: focals, turns, hits, hit rate %, coverage %, lift
// and p-value, the last four as C's "%.1f", "%.1f", "%.2f" and "%.4f" print them in any
// locale; a figure that cannot be computed is "-".
std::array<std::string, 7> ScoreFigures(const CommandScore& score);

}  // namespace tarnvik
