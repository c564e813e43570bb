/*
 * Maps the header cells of an ex-rights events file to columns and gives each column its Chinese
 * title for messages. A header is reduced with HeaderKey and looked up in a fixed table of Chinese
 * and English names, several names to one column. The titles table is indexed by the column's enum
 * value, so the two tables are independent: adding a column means a new EventColumn value, a title
 * in declaration order and its names.
 */
#include "series/event_columns.h"

#include <algorithm>
#include <string>
#include <utility>

#include "quotes/column_names.h"

namespace tarnvik {
namespace {

// Header names as hand-made tables, brokers' pages and English exports write them, compared
// as the quotes' headers are (HeaderKey).
constexpr std::pair<std::string_view, EventColumn> kHeaderNames[] = {
    {"日期", EventColumn::kDate},
    {"除权日", EventColumn::kDate},
    {"除权日期", EventColumn::kDate},
    {"除息日", EventColumn::kDate},
    {"除权除息日", EventColumn::kDate},
    {"date", EventColumn::kDate},
    {"exdate", EventColumn::kDate},
    {"派息", EventColumn::kCash},
    {"派现", EventColumn::kCash},
    {"分红", EventColumn::kCash},
    {"现金分红", EventColumn::kCash},
    {"每10股派息", EventColumn::kCash},
    {"cash", EventColumn::kCash},
    {"dividend", EventColumn::kCash},
    {"cashdividend", EventColumn::kCash},
    {"送股", EventColumn::kBonus},
    {"送转", EventColumn::kBonus},
    {"送转股", EventColumn::kBonus},
    {"每10股送股", EventColumn::kBonus},
    {"bonus", EventColumn::kBonus},
    {"bonusshares", EventColumn::kBonus},
    {"配股", EventColumn::kRights},
    {"配股数", EventColumn::kRights},
    {"每10股配股", EventColumn::kRights},
    {"rights", EventColumn::kRights},
    {"rightsshares", EventColumn::kRights},
    {"配股价", EventColumn::kRightsPrice},
    {"配股价格", EventColumn::kRightsPrice},
    {"rightsprice", EventColumn::kRightsPrice},
    {"转增", EventColumn::kTransfer},
    {"转增股", EventColumn::kTransfer},
    {"每10股转增", EventColumn::kTransfer},
    {"transfer", EventColumn::kTransfer},
    {"transfershares", EventColumn::kTransfer},
};

// Indexed by static_cast<int>(EventColumn), so the titles must follow the enum's declaration
// order, kDate through kTransfer, and there must be kEventColumnCount of them.
constexpr std::string_view kColumnTitles[kEventColumnCount] = {"日期", "派息",   "送股",
                                                               "配股", "配股价", "转增"};

}  // namespace

// The table's names are written as HeaderKey leaves a header (lowercase, no separators), since the
// match is plain equality; a name written otherwise would never match.
std::optional<EventColumn> EventColumnFromHeader(std::string_view name) {
    const std::string key = HeaderKey(name);
    const auto* it = std::find_if(std::begin(kHeaderNames), std::end(kHeaderNames),
                                  [&](const auto& entry) { return entry.first == key; });
    // An unknown header gives nullopt, and the events reader then leaves that field unmapped.
    if (it == std::end(kHeaderNames)) return std::nullopt;
    return it->second;
}

std::string_view EventColumnTitle(EventColumn column) {
    return kColumnTitles[static_cast<int>(column)];
}

}  // namespace tarnvik
