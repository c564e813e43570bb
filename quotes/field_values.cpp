/*
 * Reads a date or a number from one field. Each function accepts only the whole field in the
 * shapes it knows and leaves range checks to its callers: a date is not checked to exist.
 * ParseNumberField copies the number without its grouping commas or a leading '+' into a buffer
 * and converts that with std::from_chars.
 */
#include "quotes/field_values.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tarnvik {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads 1..maxDigits digits at `at`; nullopt when there are none or too many.
std::optional<int> TakeNumber(std::string_view text, std::size_t& at, std::size_t maxDigits) {
    const std::size_t start = at;
    int value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        // Stopping at maxDigits + 1 digits keeps value within int: at most 8 digits. With
        // maxDigits 4, "12345" gives nullopt.
        if (at - start == maxDigits) return std::nullopt;
        value = value * 10 + (text[at++] - '0');
    }
    if (at == start) return std::nullopt;
    return value;
}

bool IsTimeOfDay(std::string_view rest) {
    if (rest.empty()) return true;
    // The rest must be a space or 'T' followed by digits, colons or dots. "2024-01-02 09:30:00"
    // passes, while a lone trailing space does not.
    if (rest.front() != ' ' && rest.front() != 'T') return false;
    rest.remove_prefix(1);
    if (rest.empty()) return false;
    for (const char c : rest)
        if (!IsDigit(c) && c != ':' && c != '.') return false;
    return true;
}

}  // namespace

std::optional<CivilDate> ParseDateField(std::string_view field) {
    std::size_t at = 0;
    // The yyyymmdd shape is chosen when field[4] is a digit and the first eight characters are all
    // digits (find_first_not_of gives npos, at least 8, when every character is a digit).
    // "20240102" gives {2024, 1, 2}, whereas a run of nine digits fails TakeNumber.
    if (field.size() >= 8 && IsDigit(field[4]) && field.find_first_not_of("0123456789") >= 8) {
        // yyyymmdd
        const auto all = TakeNumber(field, at, 8);
        if (!all || at != 8 || !IsTimeOfDay(field.substr(at))) return std::nullopt;
        return CivilDate{*all / 10000, *all / 100 % 100, *all % 100};
    }
    const auto year = TakeNumber(field, at, 4);
    // The year must be exactly four digits and must be followed by a separator.
    if (!year || at != 4 || at >= field.size()) return std::nullopt;
    const char separator = field[at++];
    if (separator != '-' && separator != '/' && separator != '.') return std::nullopt;
    const auto month = TakeNumber(field, at, 2);
    // The second separator must repeat the first, so "2024-01/02" is nullopt.
    if (!month || at >= field.size() || field[at++] != separator) return std::nullopt;
    const auto day = TakeNumber(field, at, 2);
    if (!day || !IsTimeOfDay(field.substr(at))) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

std::optional<double> ParseNumberField(std::string_view field) {
    std::string plain;
    std::size_t at = 0;
    // std::from_chars rejects a leading '+', so that sign is dropped and only '-' is copied.
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        if (field[at] == '-') plain += '-';
        ++at;
    }
    // Integer digits, optionally grouped by commas in threes after a first group of 1..3.
    const std::size_t intStart = at;
    while (at < field.size() && IsDigit(field[at]))
        plain += field[at++];
    const std::size_t firstGroup = at - intStart;
    // "1,234.5" becomes "1234.5". "1234,5" fails because its first group has 4 digits, "1,23"
    // fails on the short group, and "1,2345" fails at the check after the groups.
    if (at < field.size() && field[at] == ',') {
        if (firstGroup == 0 || firstGroup > 3) return std::nullopt;
        while (at < field.size() && field[at] == ',') {
            ++at;
            for (int k = 0; k < 3; ++k, ++at) {
                if (at >= field.size() || !IsDigit(field[at])) return std::nullopt;
                plain += field[at];
            }
        }
        if (at < field.size() && IsDigit(field[at])) return std::nullopt;
    }
    bool anyDigit = firstGroup > 0;
    if (at < field.size() && field[at] == '.') {
        plain += field[at++];
        while (at < field.size() && IsDigit(field[at])) {
            plain += field[at++];
            anyDigit = true;
        }
    }
    // A field such as "." or "-" has no digit and is rejected, while ".5" passes on its fraction
    // digit.
    if (!anyDigit) return std::nullopt;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        plain += field[at++];
        if (at < field.size() && (field[at] == '+' || field[at] == '-')) plain += field[at++];
        const std::size_t expStart = at;
        while (at < field.size() && IsDigit(field[at]))
            plain += field[at++];
        if (at == expStart) return std::nullopt;
    }
    if (at != field.size()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports out-of-range for text such as "1e400", which makes that field nullopt as
    // well.
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace tarnvik
