/*
 * Turns numbers into fixed texts that do not depend on the locale. SignificantDigits reads the
 * digit string and point position from std::to_chars in scientific form. RoundToDecimals rounds
 * that digit string at a decimal place, and FormatFixed and FormatThousands lay out its parts.
 * FormatGeneral trims SignificantDigits' output itself. FormatExactFixed and ShortestDecimal call
 * std::to_chars directly, and FormatWanYi picks a unit and hands over to FormatFixed.
 */
#include "platform/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tarnvik {
namespace {

// A decimal value as sign, digits and the position of the decimal point: value =
// 0.d1d2d3... x 10^pointPosition.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // no leading zeros unless the value is zero ("0")
    int pointPosition = 0;
};

// Takes `count` significant digits, so `count` must be at least 1. For 2.125 with count 4,
// to_chars writes "2.125e+00", which gives digits "2125" and pointPosition 1. One byte of the
// buffer is held back for the terminator written below.
DecimalDigits SignificantDigits(double value, int count) {
    // Not printf: its decimal mark follows the C library's locale, which the window sets from
    // the user's (a comma in German, French, Russian, ...).
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                                       std::chars_format::scientific, count - 1);
    *written.ptr = '\0';
    DecimalDigits result;
    const char* p = buffer;
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.') result.digits.push_back(*p);
    // The exponent after 'e' ("+00", "-03") is one less than pointPosition, because the form
    // 0.d1d2... puts every digit after the point.
    result.pointPosition = std::atoi(p + 1) + 1;
    // Zero, including -0.0, collapses to the single form "0" at position 1; the sign is left for
    // the callers to drop.
    if (result.digits.find_first_not_of('0') == std::string::npos) {
        result.digits = "0";
        result.pointPosition = 1;
    }
    return result;
}

struct FixedParts {
    bool negative = false;
    std::string integer;   // without leading zeros; empty when the integer part is zero
    std::string fraction;  // exactly the requested number of decimals
};

FixedParts RoundToDecimals(double value, int decimals) {
    // The rounding is done twice, first to 18 digits and then at the decimal. For 2.125 at two
    // decimals, all is "2125…", keep is 3, all[3] is '5', so "212" becomes "213", which reads as
    // 2.13.
    const DecimalDigits d = SignificantDigits(value, 18);
    // Every digit of the value, with the point after position `pointPosition` (which may lie
    // before the first digit or past the last one).
    std::string all;
    int point = d.pointPosition;
    // A value below 0.1 gets leading zeros so that the point sits after the first character. For
    // 0.00345 (position -2) this gives "000345…" with point 1.
    if (point <= 0) {
        all.assign(static_cast<std::size_t>(-point) + 1, '0');
        all += d.digits;
        point = 1;
    } else {
        all = d.digits;
    }
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    // Pads with zeros so that all[keep], the digit that decides the rounding, always exists.
    if (all.size() < keep + 1) all.append(keep + 1 - all.size(), '0');
    const bool roundUp = all[keep] >= '5';
    all.resize(keep);
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0) {
            --i;
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
            // A carry that runs off the front adds a new digit. 9.996 at two decimals turns "999"
            // into "000", inserts a '1', and moves the point to 2, giving "10" and "00".
            if (i == 0) {
                all.insert(all.begin(), '1');
                ++point;
            }
        }
    }
    FixedParts parts;
    parts.integer = all.substr(0, static_cast<std::size_t>(point));
    parts.fraction = all.substr(static_cast<std::size_t>(point));
    const auto firstNonZero = parts.integer.find_first_not_of('0');
    parts.integer = firstNonZero == std::string::npos ? "" : parts.integer.substr(firstNonZero);
    const bool isZero =
        parts.integer.empty() && parts.fraction.find_first_not_of('0') == std::string::npos;
    // A value such as -0.004 at two decimals rounds to zero and so prints "0.00", with no sign.
    parts.negative = d.negative && !isZero;
    return parts;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

// Never truncates. A minus sign counts towards the width, and a width of 0 or less leaves the
// digits as they are.
std::string FormatInt(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    const FixedParts parts = RoundToDecimals(value, decimals);
    std::string text = parts.negative ? "-" : "";
    text += parts.integer.empty() ? "0" : parts.integer;
    if (decimals > 0) text += "." + parts.fraction;
    return text;
}

std::string FormatThousands(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const FixedParts parts = RoundToDecimals(value, 2);
    std::string grouped;
    const std::size_t n = parts.integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Puts a comma before each digit that has a multiple of three digits after it. "2428" gets
        // one at i=1 (three digits remain), giving "2,428".
        if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(parts.integer[i]);
    }
    return (parts.negative ? "-" : "") + grouped + "." + parts.fraction;
}

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const DecimalDigits d = SignificantDigits(value, 15);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text = d.negative && digits != "0" ? "-" : "";
    // Zero prints as "0" even for -0.0; the sign built just above is dropped.
    if (digits == "0") return "0";
    const int point = d.pointPosition;
    // 1.5e20 has position 21 and prints "1.5E20". 1e-6 has position -5 and prints "1E-6", while
    // 1e-5 (position -4) stays "0.00001". 1e15 has position 16 and already takes the exponent
    // form.
    if (point > 15 || point < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += "E" + std::to_string(point - 1);
        return text;
    }
    if (point <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        text += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

std::string FormatExactFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // A precision too large for the buffer makes to_chars fail, and the text becomes "?".
    char buffer[400];  // room for the largest double in full
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "?";
    return std::string(buffer, end);
}

std::string ShortestDecimal(double value) {
    char buffer[64];
    // Without a format, to_chars may write an exponent: "1e+06" or "1e-05".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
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
    // The mantissa has no '.' when it is a single digit ("1e+06"), so every digit counts as lying
    // before the point.
    int pointAt = static_cast<int>(mantissa.size());  // digits before the point
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.')
            pointAt = static_cast<int>(i);
        else
            digits += mantissa[i];
    }
    // For "1e+06", pointAt becomes 7 and the text "1000000". For "1e-05", pointAt becomes -4 and
    // the text "0." followed by four zeros and "1".
    pointAt += exponent;
    if (pointAt <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    if (pointAt >= static_cast<int>(digits.size()))
        return sign + digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
           digits.substr(static_cast<std::size_t>(pointAt));
}

std::string FormatHundredths(std::int64_t hundredths) {
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    // The fraction is padded to two digits: 5 becomes "0.05", and -484 becomes "-4.84".
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) fraction.insert(0, 1, '0');
    return (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::string FormatWanYi(double value) {
    const double size = std::abs(value);
    // The unit is chosen after rounding, so 99999999 shows as 1.00亿, not 10000.0万.
    if (std::round(size) < 1e4) return FormatFixed(std::round(value), 0);
    // Dividing by 1e3 counts the 万 figure in its tenths. A 万 figure that would round up to 10000.0
    // moves on to 亿: 99999999 gives round(99999.999) = 100000, so it prints "1.00亿". 19426455
    // gives 19426, so it prints "1942.6万".
    if (std::round(size / 1e3) < 1e5) return FormatFixed(value / 1e4, 1) + "万";
    return FormatFixed(value / 1e8, 2) + "亿";
}

}  // namespace tarnvik
