#pragma once

#include <string>

namespace tarnvik {

// The shortest decimal text that reads back as exactly `value`, written out without an exponent:
// 7.04, 1000000, 0.00001. For finite values.
std::string ShortestDecimal(double value);

}  // namespace tarnvik
