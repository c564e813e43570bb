/*
 * Maps a header cell's text to one of the seven quote columns, and a column back to its Chinese
 * title for messages. ColumnFromHeader first normalizes the text with HeaderKey, then looks for an
 * exact match in a fixed table of known names. ColumnTitle indexes an array by the enum's value,
 * so that array and QuoteColumn must list the columns in the same order.
 */
#include "quotes/column_names.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tarnvik {
namespace {

// Header names as the terminals, brokers' sites and English exports write them, compared after
// lower-casing ASCII and dropping spaces, underscores, hyphens and a bracketed unit (HeaderKey).
constexpr std::pair<std::string_view, QuoteColumn> kHeaderNames[] = {
    {"日期", QuoteColumn::Date},       {"交易日期", QuoteColumn::Date},
    {"交易日", QuoteColumn::Date},     {"时间", QuoteColumn::Date},
    {"date", QuoteColumn::Date},       {"tradedate", QuoteColumn::Date},
    {"开盘", QuoteColumn::Open},       {"开盘价", QuoteColumn::Open},
    {"今开", QuoteColumn::Open},       {"open", QuoteColumn::Open},
    {"最高", QuoteColumn::High},       {"最高价", QuoteColumn::High},
    {"high", QuoteColumn::High},       {"最低", QuoteColumn::Low},
    {"最低价", QuoteColumn::Low},      {"low", QuoteColumn::Low},
    {"收盘", QuoteColumn::Close},      {"收盘价", QuoteColumn::Close},
    {"close", QuoteColumn::Close},     {"成交量", QuoteColumn::Volume},
    {"总手", QuoteColumn::Volume},     {"volume", QuoteColumn::Volume},
    {"vol", QuoteColumn::Volume},      {"成交额", QuoteColumn::Amount},
    {"成交金额", QuoteColumn::Amount}, {"amount", QuoteColumn::Amount},
    {"turnover", QuoteColumn::Amount},
};

// Indexed by the QuoteColumn value, so the entries follow the enum's order: Date is 0 and gives
// "日期", Volume is 5 and gives "成交量".
constexpr std::string_view kColumnTitles[kQuoteColumnCount] = {"日期", "开盘",   "最高",  "最低",
                                                               "收盘", "成交量", "成交额"};

}  // namespace

// The at > 0 check keeps a name that starts with a bracket whole rather than cutting it to
// nothing. The full-width bracket is searched in the name already cut at an ASCII one, so "成交额（元）"
// becomes "成交额".
std::string HeaderKey(std::string_view name) {
    // A unit in brackets, ASCII or full-width, ends the name: "成交量(股)", "成交额（元）".
    for (const std::string_view open : {std::string_view("("), std::string_view("（")})
        if (const auto at = name.find(open); at != std::string_view::npos && at > 0)
            name = name.substr(0, at);
    std::string key;
    for (const char c : name) {
        if (c == ' ' || c == '_' || c == '-' || c == '\t') continue;
        // Only ASCII letters are lowered; bytes of multi-byte UTF-8 characters pass unchanged, so
        // Chinese names must match the table byte for byte.
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

std::optional<QuoteColumn> ColumnFromHeader(std::string_view name) {
    const std::string key = HeaderKey(name);
    // The table keys are already written in HeaderKey form, so "Trade Date" becomes "tradedate"
    // and matches. "Adj Close" becomes "adjclose", which has no entry, so the result is nullopt.
    const auto* it = std::find_if(std::begin(kHeaderNames), std::end(kHeaderNames),
                                  [&](const auto& entry) { return entry.first == key; });
    if (it == std::end(kHeaderNames)) return std::nullopt;
    return it->second;
}

std::string_view ColumnTitle(QuoteColumn column) {
    return kColumnTitles[static_cast<int>(column)];
}

}  // namespace tarnvik
