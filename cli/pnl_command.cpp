/*
 * Runs the pnl command: each option is taken out of a copy of the arguments as a scaled whole
 * number, the values fill a Trade and FeeRates, and ComputePosition's fields are printed one per
 * line as key, tab, value. Any argument left once all options are taken is rejected.
 */
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "price/position_calculator.h"

namespace tarnvik::cli {
namespace {

// A required or optional decimal option as a scaled whole number; bad usage for anything else.
std::int64_t DecimalOption(std::vector<std::string>& rest, std::string_view name, int decimals,
                           std::int64_t maximum, std::int64_t minimum,
                           std::optional<std::int64_t> fallback, std::string_view what) {
    // An absent option returns the fallback when there is one, otherwise a usage error. The
    // fallback is not checked against `minimum`.
    std::string text;
    if (!TakeOption(rest, name, text)) {
        if (fallback) return *fallback;
        throw UsageError("missing " + std::string(name));
    }
    // A parse rejected by ParseScaledDecimal and a value below `minimum` both give the same
    // message, quoting the text as given.
    const std::optional<std::int64_t> value = ParseScaledDecimal(text, decimals, maximum);
    if (!value || *value < minimum)
        throw UsageError(std::string(name) + " must be " + std::string(what) + ", not '" + text +
                         "'");
    return *value;
}

}  // namespace

const std::string_view kPnlUsage =
    "tarnvik-cli pnl --buy PRICE --sell PRICE --shares N [--commission RATE] "
    "[--min-commission YUAN] [--stamp RATE] [--transfer RATE]\n"
    "  profit and loss of buying and selling N shares, amounts in yuan\n"
    "  --buy, --sell      prices in yuan, positive, at most 3 decimals\n"
    "  --shares           a positive whole number (a lot is 100 shares)\n"
    "  --commission       rate on each side (default 0.00025), at least --min-commission\n"
    "  --min-commission   yuan (default 5)\n"
    "  --stamp            stamp duty rate on the sell side only (default 0.0005)\n"
    "  --transfer         transfer fee rate on each side (default 0.00001)\n";

CommandResult RunPnl(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    const FeeRates defaults;
    // Dividing by 1000 turns the li maximum into whole yuan for the message. A minimum of 1 li is
    // the 0.001 yuan the message names.
    const std::string price =
        "a price from 0.001 to " + std::to_string(kMaxPriceLi / 1000) + " with at most 3 decimals";
    constexpr const char* kRate = "a rate from 0 to 1 with at most 8 decimals";
    Trade trade;
    trade.buyPriceLi = DecimalOption(rest, "--buy", 3, kMaxPriceLi, 1, std::nullopt, price);
    trade.sellPriceLi = DecimalOption(rest, "--sell", 3, kMaxPriceLi, 1, std::nullopt, price);
    // With 0 decimals only whole share counts parse.
    trade.shares = DecimalOption(rest, "--shares", 0, kMaxShares, 1, std::nullopt,
                                 "a whole number from 1 to " + std::to_string(kMaxShares));
    FeeRates rates;
    // With 8 decimals a rate of 0.00025 becomes 25000, and the maximum kRateUnit stands for a rate
    // of 1, as the message says.
    rates.commission =
        DecimalOption(rest, "--commission", 8, kRateUnit, 0, defaults.commission, kRate);
    // Fen use 2 decimals, so "5" becomes 500; the upper bound reuses kMaxPriceLi.
    rates.minimumCommissionFen =
        DecimalOption(rest, "--min-commission", 2, kMaxPriceLi, 0, defaults.minimumCommissionFen,
                      "yuan with at most 2 decimals");
    rates.stampDuty = DecimalOption(rest, "--stamp", 8, kRateUnit, 0, defaults.stampDuty, kRate);
    rates.transferFee =
        DecimalOption(rest, "--transfer", 8, kRateUnit, 0, defaults.transferFee, kRate);
    // Leftovers are checked only after every option is taken, so options may come in any order.
    if (!rest.empty()) throw UsageError("unexpected argument '" + rest.front() + "'");

    CommandResult result;
    for (const PositionField& field : PositionFields(ComputePosition(trade, rates)))
        result.lines.push_back(std::string(field.key) + "\t" + field.value);
    return result;
}

}  // namespace tarnvik::cli
