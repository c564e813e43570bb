/*
 * Formats a double as std::to_chars' shortest round-trip text, and where that text is in
 * scientific notation, moves the decimal point by the exponent so that no exponent remains.
 */
#include "quotes/decimal_text.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace tarnvik {

std::string ShortestDecimal(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // A conversion failure gives "?" in place of a number.
    if (error != std::errc()) return "?";
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return std::string(text);

    // Shift the point of the significant digits by the exponent.
    std::string_view mantissa = text.substr(0, e);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    int pointAt = static_cast<int>(mantissa.size());  // digits before the point
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.')
            pointAt = static_cast<int>(i);
        else
            digits += mantissa[i];
    }
    // For "1e-05": the digits are "1" and pointAt is 1 + -5 = -4, giving "0.00001". For "1.5e+20",
    // pointAt is 21, so 19 zeros follow "15".
    pointAt += exponent;
    if (pointAt <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    if (pointAt >= static_cast<int>(digits.size()))
        return sign + digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
           digits.substr(static_cast<std::size_t>(pointAt));
}

}  // namespace tarnvik
