#pragma once

namespace tarnvik {

// The engine's wide floating-point type, for the few steps of the calendar and the price targets
// that are worked out beyond double. GCC and MinGW give long double 64 mantissa bits; MSVC's
// long double is double. TARNVIK_WIDE_IS_DOUBLE builds the engine as MSVC does, so a test can
// show that both print the same calendar.
#if TARNVIK_WIDE_IS_DOUBLE
using Wide = double;
#else
using Wide = long double;
#endif

// A constant of the wide type: 365.2423112_w. (A plain L literal would pull double arithmetic
// back into long double.)
consteval Wide operator""_w(long double value) {
    return static_cast<Wide>(value);
}

}  // namespace tarnvik
