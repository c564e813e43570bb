#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Profit and loss of one round trip (buy, then sell) with the fees of the Chinese A-share market.
// Money is whole fen, prices are li (thousandths of a yuan), rates are parts per 10^8: every sum
// is exact, none is accumulated in floating point.
namespace tarnvik {

inline constexpr std::int64_t kRateUnit = 100'000'000;  // a rate of 1 in parts per 10^8

struct FeeRates {
    std::int64_t commission = 25'000;         // 0.00025 of the amount, each side
    std::int64_t minimumCommissionFen = 500;  // 5 yuan
    std::int64_t stampDuty = 50'000;          // 0.0005 of the amount, sell side only
    std::int64_t transferFee = 1'000;         // 0.00001 of the amount, each side
};

struct Trade {
    std::int64_t buyPriceLi = 0;
    std::int64_t sellPriceLi = 0;
    std::int64_t shares = 0;
};

// Every amount in fen.
struct PositionResult {
    std::int64_t buyAmount = 0;
    std::int64_t buyCommission = 0;
    std::int64_t buyTransferFee = 0;
    std::int64_t cost = 0;  // buy amount plus its fees
    std::int64_t sellAmount = 0;
    std::int64_t sellCommission = 0;
    std::int64_t sellTransferFee = 0;
    std::int64_t stampDuty = 0;
    std::int64_t proceeds = 0;                   // sell amount less its fees
    std::int64_t net = 0;                        // proceeds - cost, negative for a loss
    std::int64_t returnHundredthsOfPercent = 0;  // net / cost, rounded half away from zero
    std::optional<std::int64_t> breakEvenFen;    // lowest sell price in fen with net >= 0
};

// The largest inputs the exact arithmetic takes: a price of a million yuan, a billion shares.
inline constexpr std::int64_t kMaxPriceLi = 1'000'000'000;
inline constexpr std::int64_t kMaxShares = 1'000'000'000;

// Inputs must lie in 1..kMaxPriceLi, 1..kMaxShares, and rates in 0..kRateUnit.
PositionResult ComputePosition(const Trade& trade, const FeeRates& rates);

// A non-negative decimal text with at most `decimals` places as a whole count of 10^-decimals
// ("12.5" with 3 places is 12500); nullopt for signs, exponents, blanks, more places, or a value
// above `maximum`.
std::optional<std::int64_t> ParseScaledDecimal(std::string_view text, int decimals,
                                               std::int64_t maximum);

// The result as named values in the companion's order: buy_amount .. break_even, amounts as
// yuan with two decimals, return_percent with two decimals, break_even "-" where none exists.
struct PositionField {
    std::string_view key;
    std::string value;
};
std::vector<PositionField> PositionFields(const PositionResult& result);

// The calculator form's texts, as typed.
struct PositionTexts {
    std::string buyPrice;
    std::string sellPrice;
    std::string shares;
    std::string commission;         // rate, e.g. "0.00025"
    std::string minimumCommission;  // yuan
    std::string stampDuty;          // rate
    std::string transferFee;        // rate

    friend bool operator==(const PositionTexts&, const PositionTexts&) = default;
};

struct PositionInputs {
    Trade trade;
    FeeRates rates;
};

// The form read as a trade, or the message for the first field at fault, in the form's order.
std::variant<PositionInputs, std::string> ReadPositionTexts(const PositionTexts& texts);

// The default rates as the form shows them.
PositionTexts DefaultRateTexts();

// Fen as yuan with two decimals: "-12.05".
std::string FormatFen(std::int64_t fen);

}  // namespace tarnvik
