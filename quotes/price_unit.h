#pragma once

#include <optional>
#include <string_view>

namespace tarnvik {

// The unit a security's prices are counted in: fen for stocks and indexes, li (a thousandth of
// a yuan) for funds, Shanghai B shares and bonds. Day files store whole units; the unit also
// sets how many decimals a price prints with and what adjusted prices round to.
enum class PriceUnit { kFen, kLi };

inline constexpr double UnitYuan(PriceUnit unit) {
    return unit == PriceUnit::kLi ? 0.001 : 0.01;
}
inline constexpr int UnitDecimals(PriceUnit unit) {
    return unit == PriceUnit::kLi ? 3 : 2;
}
inline constexpr double UnitsPerYuan(PriceUnit unit) {
    return unit == PriceUnit::kLi ? 1000.0 : 100.0;
}

// The unit as the companion's --unit writes it: "0.01" or "0.001".
std::string_view PriceUnitText(PriceUnit unit);
std::optional<PriceUnit> ParsePriceUnit(std::string_view text);

// The unit a security's file name implies: a stem of exactly sh, sz or bj (any case), an
// optional '#' and six digits names the market and code; li for the fund, B-share and bond
// code ranges, fen for everything else and for any other name. Directories are ignored.
PriceUnit PriceUnitOfFileName(std::string_view path);

}  // namespace tarnvik
