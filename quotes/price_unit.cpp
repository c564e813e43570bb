/*
 * Chooses fen or li for a security from its file name, and converts a unit to and from the text
 * "0.01" or "0.001". PriceUnitOfFileName strips the directories and the extension, splits the stem
 * into a two-letter market and a six-digit code, and checks that code against a table of market
 * and prefix pairs.
 */
#include "quotes/price_unit.h"

#include <algorithm>
#include <string>

namespace tarnvik {
namespace {

struct LiCodes {
    std::string_view market;
    std::string_view prefix;  // leading digits of the six-digit code
};

// Funds (ETF, LOF, REIT, closed-end), Shanghai B shares and bonds.
constexpr LiCodes kLiCodes[] = {
    {"sh", "50"}, {"sh", "51"},  {"sh", "52"}, {"sh", "53"}, {"sh", "56"},
    {"sh", "58"}, {"sh", "900"}, {"sh", "01"}, {"sh", "02"}, {"sh", "10"},
    {"sh", "11"}, {"sh", "12"},  {"sh", "13"}, {"sz", "15"}, {"sz", "16"},
    {"sz", "18"}, {"sz", "10"},  {"sz", "11"}, {"sz", "12"},
};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Both slash kinds end a directory, and only the last dot is removed: "data/sh600000.day" gives
// "sh600000".
std::string_view Stem(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

std::string_view PriceUnitText(PriceUnit unit) {
    return unit == PriceUnit::kLi ? "0.001" : "0.01";
}

// Only these two exact texts are accepted, so "0.010" is nullopt.
std::optional<PriceUnit> ParsePriceUnit(std::string_view text) {
    if (text == "0.01") return PriceUnit::kFen;
    if (text == "0.001") return PriceUnit::kLi;
    return std::nullopt;
}

PriceUnit PriceUnitOfFileName(std::string_view path) {
    std::string_view stem = Stem(path);
    // A stem of 8 is market plus six digits; a stem of 9 also has the '#'. For "SZ#159915.day",
    // market becomes "sz", the '#' is dropped, and "159915" starts with "15", so the unit is li.
    if (stem.size() != 8 && stem.size() != 9) return PriceUnit::kFen;
    const std::string market{Lower(stem[0]), Lower(stem[1])};
    stem.remove_prefix(2);
    if (stem.size() == 7) {
        if (stem.front() != '#') return PriceUnit::kFen;
        stem.remove_prefix(1);
    }
    if (!std::all_of(stem.begin(), stem.end(), IsDigit)) return PriceUnit::kFen;
    // The first two characters are not checked to be letters; a market with no table entries, bj
    // included, always gives fen.
    const bool li = std::any_of(std::begin(kLiCodes), std::end(kLiCodes), [&](const LiCodes& c) {
        return c.market == market && stem.starts_with(c.prefix);
    });
    return li ? PriceUnit::kLi : PriceUnit::kFen;
}

}  // namespace tarnvik
