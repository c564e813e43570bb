/*
 * Derives a security code from a day file's relative path and recognizes market codes: a
 * two-letter market prefix, an optional '#' and six digits. MarketNameOf and CodeStartsWith both
 * rely on DigitsOf for the shape check and on StartsWithIgnoringCase, which folds only ASCII
 * letters.
 */
#include "scan/security_code.h"

#include <algorithm>

namespace tarnvik {
namespace {

constexpr std::string_view kDaySuffix = ".day";

struct Market {
    std::string_view prefix;
    std::string_view name;
};
// Checked in this order; the first prefix that matches gives the name.
constexpr Market kMarkets[] = {{"sh", "上海"}, {"sz", "深圳"}, {"bj", "北京"}};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

// The six digits of a market's code; empty when the code is no market's.
std::string_view DigitsOf(std::string_view code) {
    // Length 8 is prefix plus six digits, length 9 is prefix, '#' and six digits ("sh#600000"
    // gives "600000"). The prefix letters are not checked here.
    if (code.size() != 8 && code.size() != 9) return {};
    std::string_view digits = code.substr(2);
    if (digits.size() == 7) {
        if (digits.front() != '#') return {};
        digits.remove_prefix(1);
    }
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return {};
    return digits;
}

}  // namespace

std::string DayFileCode(std::string_view relativePath) {
    // Drops the folders, then the suffix in any case: "sh/lday/SH600000.DAY" gives "SH600000". A
    // name without the suffix is returned whole.
    const std::size_t slash = relativePath.find_last_of('/');
    if (slash != std::string_view::npos) relativePath.remove_prefix(slash + 1);
    if (relativePath.size() >= kDaySuffix.size() &&
        StartsWithIgnoringCase(relativePath.substr(relativePath.size() - kDaySuffix.size()),
                               kDaySuffix))
        relativePath.remove_suffix(kDaySuffix.size());
    return std::string(relativePath);
}

std::string_view MarketNameOf(std::string_view code) {
    if (DigitsOf(code).empty()) return {};
    for (const Market& market : kMarkets)
        if (StartsWithIgnoringCase(code, market.prefix)) return market.name;
    return {};
}

bool CodeStartsWith(std::string_view code, std::string_view typed) {
    if (StartsWithIgnoringCase(code, typed)) return true;
    // A digits-only match counts only for codes a market recognizes, so "600" finds "sh600000" but
    // not "xx600000".
    return !MarketNameOf(code).empty() && DigitsOf(code).starts_with(typed);
}

}  // namespace tarnvik
