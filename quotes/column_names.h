#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvik {

enum class QuoteColumn { Date, Open, High, Low, Close, Volume, Amount };

inline constexpr int kQuoteColumnCount = 7;

// A header's name as the readers compare it: ASCII lower-cased, spaces, tabs, '_' and '-'
// dropped, and a unit in brackets, ASCII or full-width, left out ("成交量(股)" is "成交量").
std::string HeaderKey(std::string_view name);

// The column a header names, in Chinese or English (any case; a unit in brackets such as
// "成交量(手)" is ignored); nullopt for anything else, "Adj Close" included.
std::optional<QuoteColumn> ColumnFromHeader(std::string_view name);

// The Chinese name of a column, as messages use it: "收盘".
std::string_view ColumnTitle(QuoteColumn column);

}  // namespace tarnvik
