#pragma once

#include <cstdint>
#include <string>

namespace tarnvik {

// The fixed number forms of the program, the same on every machine: "." as decimal point,
// "," as thousands separator.

// "%2d", "%4d": right-aligned in at least `width` characters, padded with spaces.
std::string FormatInt(long long value, int width);

// "%.2f", "%.3f", "%.4f": the value is first taken to 18 significant digits (round to nearest),
// then that digit string is rounded half away from zero at the last printed decimal, so an
// exact tie such as 2.125 goes up. A result that rounds to zero carries no minus sign.
std::string FormatFixed(double value, int decimals);

// The general form of a ratio: 15 significant digits, trailing zeros and a trailing point
// removed ("0.191", "1", "6"). Very large or small magnitudes switch to "1.5E20" / "1E-7".
std::string FormatGeneral(double value);

// ",.00": two decimals, integer part grouped by three, nothing before the point when the
// integer part is zero ("2,428.88", "29.53", ".00").
std::string FormatThousands(double value);

// C's printf "%.Nf" in the C locale: the exact binary value rounded to `decimals`, as the
// companion prints the scan's levels and the score's figures ("16.180", "0.2500").
std::string FormatExactFixed(double value, int decimals);

// The shortest decimal text that reads back as exactly `value`, written out without an exponent:
// 7.04, 1000000, 0.00001. For finite values.
std::string ShortestDecimal(double value);

// Hundredths as a number with two decimals: "9.84", "-4.84"; fen as yuan.
std::string FormatHundredths(std::int64_t hundredths);

// A volume or an amount as Chinese terminals show it: below ten thousand the whole number
// ("9876"), then in 万 with one decimal ("1942.6万" for 19426455), from a hundred million in 亿
// with two ("3.25亿").
std::string FormatWanYi(double value);

}  // namespace tarnvik
