#include "price/position_calculator.h"

#include <algorithm>
#include <iterator>

namespace tarnvik {
namespace {

constexpr std::int64_t kLiPerFen = 10;

// a * b / d rounded half up, for a, b, d >= 0 and d <= 10^10, without overflow for a <= 10^18
// and b <= 10^8: the whole part q*b and the rest r*b both fit 64 bits.
std::int64_t MulDivHalfUp(std::int64_t a, std::int64_t b, std::int64_t d) {
    const std::int64_t q = a / d;
    const std::int64_t r = a % d;
    const std::int64_t rest = r * b;
    std::int64_t result = q * b + rest / d;
    if (2 * (rest % d) >= d) ++result;
    return result;
}

// A fee on an amount in li at a rate in parts per 10^8, in fen, rounded half up.
std::int64_t Fee(std::int64_t amountLi, std::int64_t rate) {
    return MulDivHalfUp(amountLi, rate, kRateUnit * kLiPerFen);
}

std::int64_t FenOfLi(std::int64_t li) {
    return MulDivHalfUp(li, 1, kLiPerFen);
}

struct Side {
    std::int64_t amount = 0;  // fen
    std::int64_t commission = 0;
    std::int64_t transferFee = 0;
    std::int64_t stampDuty = 0;
};

Side SideOf(std::int64_t priceLi, std::int64_t shares, const FeeRates& rates, bool selling) {
    const std::int64_t amountLi = priceLi * shares;
    Side side;
    side.amount = FenOfLi(amountLi);
    side.commission = std::max(Fee(amountLi, rates.commission), rates.minimumCommissionFen);
    side.transferFee = Fee(amountLi, rates.transferFee);
    side.stampDuty = selling ? Fee(amountLi, rates.stampDuty) : 0;
    return side;
}

std::int64_t ProceedsOf(const Side& sell) {
    return sell.amount - sell.commission - sell.transferFee - sell.stampDuty;
}

// net / cost in hundredths of a percent, by long division so that no product overflows.
std::int64_t ReturnHundredths(std::int64_t net, std::int64_t cost) {
    if (cost <= 0) return 0;
    const std::int64_t magnitude = net < 0 ? -net : net;
    std::int64_t whole = magnitude / cost;
    std::int64_t rest = magnitude % cost;
    std::int64_t digits = 0;
    for (int place = 0; place < 4; ++place) {  // four places: percent with two decimals
        rest *= 10;
        digits = digits * 10 + rest / cost;
        rest %= cost;
    }
    std::int64_t hundredths = whole * 10'000 + digits;
    if (2 * rest >= cost) ++hundredths;
    return net < 0 ? -hundredths : hundredths;
}

// The lowest sell price in fen at which the trade does not lose. Proceeds grow with the price
// (fees are far below the amount), so a search finds it; rounding of the three fees can make
// them dip by a fen or two between neighbours, so the search ends with a walk down.
std::optional<std::int64_t> BreakEven(const Trade& trade, const FeeRates& rates,
                                      std::int64_t cost) {
    const auto covers = [&](std::int64_t priceFen) {
        return ProceedsOf(SideOf(priceFen * kLiPerFen, trade.shares, rates, true)) >= cost;
    };
    const std::int64_t maxFen = kMaxPriceLi / kLiPerFen;
    if (!covers(maxFen)) return std::nullopt;
    std::int64_t low = 0;  // never covers: proceeds of nothing are negative or zero
    std::int64_t high = maxFen;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (covers(middle) ? high : low) = middle;
    }
    while (high > 1 && covers(high - 1))
        --high;
    return high;
}

}  // namespace

PositionResult ComputePosition(const Trade& trade, const FeeRates& rates) {
    const Side buy = SideOf(trade.buyPriceLi, trade.shares, rates, false);
    const Side sell = SideOf(trade.sellPriceLi, trade.shares, rates, true);
    PositionResult r;
    r.buyAmount = buy.amount;
    r.buyCommission = buy.commission;
    r.buyTransferFee = buy.transferFee;
    r.cost = buy.amount + buy.commission + buy.transferFee;
    r.sellAmount = sell.amount;
    r.sellCommission = sell.commission;
    r.sellTransferFee = sell.transferFee;
    r.stampDuty = sell.stampDuty;
    r.proceeds = ProceedsOf(sell);
    r.net = r.proceeds - r.cost;
    r.returnHundredthsOfPercent = ReturnHundredths(r.net, r.cost);
    r.breakEvenFen = BreakEven(trade, rates, r.cost);
    return r;
}

std::optional<std::int64_t> ParseScaledDecimal(std::string_view text, int decimals,
                                               std::int64_t maximum) {
    std::int64_t value = 0;
    int places = -1;  // -1 before the point
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            if (places >= 0) return std::nullopt;
            places = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (places >= 0 && ++places > decimals) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > maximum * 10) return std::nullopt;  // stays far from overflow
        digits = true;
    }
    if (!digits) return std::nullopt;
    for (int place = places < 0 ? 0 : places; place < decimals; ++place) {
        value *= 10;
        if (value > maximum) return std::nullopt;
    }
    if (value > maximum) return std::nullopt;
    return value;
}

std::vector<PositionField> PositionFields(const PositionResult& r) {
    return {
        {"buy_amount", FormatFen(r.buyAmount)},
        {"buy_commission", FormatFen(r.buyCommission)},
        {"buy_transfer_fee", FormatFen(r.buyTransferFee)},
        {"cost", FormatFen(r.cost)},
        {"sell_amount", FormatFen(r.sellAmount)},
        {"sell_commission", FormatFen(r.sellCommission)},
        {"sell_transfer_fee", FormatFen(r.sellTransferFee)},
        {"stamp_duty", FormatFen(r.stampDuty)},
        {"proceeds", FormatFen(r.proceeds)},
        {"net", FormatFen(r.net)},
        {"return_percent", FormatHundredths(r.returnHundredthsOfPercent)},
        {"break_even", r.breakEvenFen ? FormatFen(*r.breakEvenFen) : "-"},
    };
}

std::variant<PositionInputs, std::string> ReadPositionTexts(const PositionTexts& texts) {
    PositionInputs inputs;
    std::int64_t* const targets[] = {
        &inputs.trade.buyPriceLi,  &inputs.trade.sellPriceLi,          &inputs.trade.shares,
        &inputs.rates.commission,  &inputs.rates.minimumCommissionFen, &inputs.rates.stampDuty,
        &inputs.rates.transferFee,
    };
    constexpr const char* kRate = "为0到1之间的小数，最多8位小数";
    const struct {
        const std::string* text;
        int decimals;
        std::int64_t minimum;
        std::int64_t maximum;
        std::string_view name;
        std::string_view rule;
    } fields[] = {
        {&texts.buyPrice, 3, 1, kMaxPriceLi, "买入价格", "须大于0，最多3位小数"},
        {&texts.sellPrice, 3, 1, kMaxPriceLi, "卖出价格", "须大于0，最多3位小数"},
        {&texts.shares, 0, 1, kMaxShares, "股数", "须为正整数（一手为100股）"},
        {&texts.commission, 8, 0, kRateUnit, "佣金费率", kRate},
        {&texts.minimumCommission, 2, 0, kMaxPriceLi, "最低佣金", "须为不小于0的金额，最多2位小数"},
        {&texts.stampDuty, 8, 0, kRateUnit, "印花税率", kRate},
        {&texts.transferFee, 8, 0, kRateUnit, "过户费率", kRate},
    };
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto& field = fields[i];
        const auto value = ParseScaledDecimal(*field.text, field.decimals, field.maximum);
        if (!value || *value < field.minimum)
            return std::string(field.name) +
                   (field.text->empty() ? "不能为空" : std::string(field.rule));
        *targets[i] = *value;
    }
    return inputs;
}

PositionTexts DefaultRateTexts() {
    PositionTexts texts;
    texts.commission = "0.00025";
    texts.minimumCommission = "5";
    texts.stampDuty = "0.0005";
    texts.transferFee = "0.00001";
    return texts;
}

std::string FormatHundredths(std::int64_t hundredths) {
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) fraction.insert(0, 1, '0');
    return (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::string FormatFen(std::int64_t fen) {
    return FormatHundredths(fen);
}

}  // namespace tarnvik
