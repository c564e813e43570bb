#pragma once

namespace tarnvik {

// P(X ≥ successes) for X binomial with `trials` trials of probability `probability`: the chance
// of at least that many hits by luck. Accurate to a few units in the last place of a double for
// any number of trials (no term underflows the sum).
double BinomialUpperTail(int trials, int successes, double probability);

}  // namespace tarnvik
