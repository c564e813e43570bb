#pragma once

#include <optional>
#include <string_view>

namespace tarnvik {

// The columns of an ex-rights events file. A file may split bonus shares (送股) and transfer
// shares (转增) into two columns; the transfer column is then added to the bonus.
enum class EventColumn { kDate, kCash, kBonus, kRights, kRightsPrice, kTransfer };

inline constexpr int kEventColumnCount = 6;

// Every column but the transfer column must be there.
inline constexpr EventColumn kRequiredEventColumns[] = {EventColumn::kDate, EventColumn::kCash,
                                                        EventColumn::kBonus, EventColumn::kRights,
                                                        EventColumn::kRightsPrice};

// The column a header names, in Chinese or English (any case, spaces, '_' and '-' ignored, a
// unit in brackets such as "派息(元)" dropped); nullopt for anything else.
std::optional<EventColumn> EventColumnFromHeader(std::string_view name);

// The Chinese name of a column, as messages use it: "配股价".
std::string_view EventColumnTitle(EventColumn column);

}  // namespace tarnvik
