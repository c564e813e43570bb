#include "price/position_calculator.h"

#include <algorithm>
#include <compare>
#include <iterator>

#include "platform/number_format.h"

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

// An exact amount of fen: whole + part / kRateUnit, with 0 <= part < kRateUnit. Amounts up to
// 10^17 fen times a rate stay exact in 64 bits this way.
struct ExactFen {
    std::int64_t whole = 0;
    std::int64_t part = 0;

    friend auto operator<=>(const ExactFen&, const ExactFen&) = default;
    friend ExactFen operator+(ExactFen a, ExactFen b) {
        return Normalised(a.whole + b.whole, a.part + b.part);
    }
    friend ExactFen operator-(ExactFen a, ExactFen b) {
        return Normalised(a.whole - b.whole, a.part - b.part);
    }

  private:
    static ExactFen Normalised(std::int64_t whole, std::int64_t part) {
        if (part >= kRateUnit) return {whole + 1, part - kRateUnit};
        if (part < 0) return {whole - 1, part + kRateUnit};
        return {whole, part};
    }
};

// amountFen * rate / kRateUnit exactly, for amounts up to 10^17 fen and rates up to kRateUnit.
ExactFen ShareOf(std::int64_t amountFen, std::int64_t rate) {
    const std::int64_t rest = (amountFen % kRateUnit) * rate;
    return {amountFen / kRateUnit * rate + rest / kRateUnit, rest % kRateUnit};
}

// The proceeds of the sell side price after price, a fen at a time. Each fee, amount × rate /
// kRateUnit rounded half up, is carried from one price to the next by additions alone: the scan
// below may pass millions of prices.
class SellSideWalk {
  public:
    SellSideWalk(std::int64_t priceFen, std::int64_t shares, const FeeRates& rates)
        : amount_(priceFen * shares),
          shares_(shares),
          minimumCommission_(rates.minimumCommissionFen),
          commission_(amount_, shares, rates.commission),
          transferFee_(amount_, shares, rates.transferFee),
          stampDuty_(amount_, shares, rates.stampDuty) {}

    std::int64_t proceeds() const {
        return amount_ - std::max(commission_.fen, minimumCommission_) - transferFee_.fen -
               stampDuty_.fen;
    }
    void next() {
        amount_ += shares_;
        for (RoundedFee* fee : {&commission_, &transferFee_, &stampDuty_})
            fee->next();
    }

  private:
    // amount × rate + kRateUnit / 2 = fen × kRateUnit + rest, with 0 <= rest < kRateUnit.
    struct RoundedFee {
        RoundedFee(std::int64_t amount, std::int64_t shares, std::int64_t rate)
            : fen(amount / kRateUnit * rate),
              stepFen(shares * rate / kRateUnit),
              stepRest(shares * rate % kRateUnit) {
            const std::int64_t part = amount % kRateUnit * rate + kRateUnit / 2;
            fen += part / kRateUnit;
            rest = part % kRateUnit;
        }
        void next() {
            fen += stepFen;
            rest += stepRest;
            if (rest >= kRateUnit) {
                ++fen;
                rest -= kRateUnit;
            }
        }
        std::int64_t fen;
        std::int64_t rest = 0;
        std::int64_t stepFen;  // what one fen more on the price adds: shares × rate
        std::int64_t stepRest;
    };

    std::int64_t amount_;
    std::int64_t shares_;
    std::int64_t minimumCommission_;
    RoundedFee commission_;
    RoundedFee transferFee_;
    RoundedFee stampDuty_;
};

// The first value in [low, high] where `test` holds, for a test that once true stays true.
template <typename Test>
std::optional<std::int64_t> FirstWhere(std::int64_t low, std::int64_t high, Test test) {
    if (low > high || !test(high)) return std::nullopt;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (test(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The lowest sell price in fen at which the trade does not lose.
//
// The net at p fen is not monotonic in p: each fee is rounded on its own and the commission has
// a minimum, so the net can fall by a fen or two from one price to the next. It stays close to
// the smooth net s(p), the same sum with unrounded fees: each of the three roundings moves a fee
// by at most half a fen, so s(p) - 3/2 <= net(p) < s(p) + 3/2. And s is concave (the amount less
// a linear fee less the larger of a linear fee and the minimum), so each of
//   reach(p): s(p) + 3/2 > cost   (needed for net(p) >= cost)
//   sure(p):  s(p) - 3/2 >= cost  (enough for it)
// holds on one run of prices. The answer therefore lies between the first price that reaches
// and the first that is sure (or the last that reaches, where none is sure); every price there
// is tried in turn. With real fee rates the run is a few fen long; it grows only where the rates
// add up to nearly 100%.
std::optional<std::int64_t> BreakEven(const Trade& trade, const FeeRates& rates,
                                      std::int64_t cost) {
    const auto smooth = [&](std::int64_t priceFen) {
        const std::int64_t amount = priceFen * trade.shares;
        const ExactFen commission =
            std::max(ShareOf(amount, rates.commission), ExactFen{rates.minimumCommissionFen, 0});
        return ExactFen{amount, 0} - commission - ShareOf(amount, rates.transferFee) -
               ShareOf(amount, rates.stampDuty);
    };
    constexpr ExactFen kRoundings{1, kRateUnit / 2};  // three halves of a fen
    const ExactFen target{cost, 0};
    const auto reach = [&](std::int64_t p) { return smooth(p) + kRoundings > target; };
    const auto sure = [&](std::int64_t p) { return smooth(p) - kRoundings >= target; };

    const std::int64_t maxFen = kMaxPriceLi / kLiPerFen;
    // s rises up to its peak and falls after it.
    const std::int64_t peak = FirstWhere(1, maxFen - 1, [&](std::int64_t p) {
                                  return smooth(p + 1) <= smooth(p);
                              }).value_or(maxFen);
    if (!reach(peak)) return std::nullopt;
    const std::int64_t first = *FirstWhere(1, peak, reach);
    std::int64_t last = 0;
    if (const auto certain = FirstWhere(first, peak, sure))
        last = *certain;
    else
        last = FirstWhere(peak, maxFen, [&](std::int64_t p) { return !reach(p); })
                   .value_or(maxFen + 1) -
               1;
    SellSideWalk walk(first, trade.shares, rates);
    for (std::int64_t priceFen = first; priceFen <= last; ++priceFen, walk.next())
        if (walk.proceeds() >= cost) return priceFen;
    return std::nullopt;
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
    // The limits are named, so that a number too large is not taken for a malformed one.
    const std::string priceRule =
        "须大于0且不超过" + std::to_string(kMaxPriceLi / 1000) + "元，最多3位小数";
    const std::string sharesRule =
        "须为1到" + std::to_string(kMaxShares) + "之间的整数（一手为100股）";
    const struct {
        const std::string* text;
        int decimals;
        std::int64_t minimum;
        std::int64_t maximum;
        std::string_view name;
        std::string_view rule;
    } fields[] = {
        {&texts.buyPrice, 3, 1, kMaxPriceLi, "买入价格", priceRule},
        {&texts.sellPrice, 3, 1, kMaxPriceLi, "卖出价格", priceRule},
        {&texts.shares, 0, 1, kMaxShares, "股数", sharesRule},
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

std::string FormatFen(std::int64_t fen) {
    return FormatHundredths(fen);
}

}  // namespace tarnvik
