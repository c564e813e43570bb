#pragma once

#include <string>

#include "turns/window_score.h"

namespace tarnvik {

// What one command's score means, in one plain Chinese sentence for a trader: its hit rate
// beside the hit rate of days picked at random, and a judgement that claims no more than the
// p-value gives. Too few turns, or windows that take most of the bars, are said to tell nothing.
std::string ScoreVerdict(const CommandScore& score);

}  // namespace tarnvik
