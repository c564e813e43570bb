// The position calculator: for every trade the form or the companion accepts, each amount agrees
// with exact arithmetic done here independently, and the break-even is minimal: the trade does
// not lose at it and loses one fen below it (and at every price a little further down).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_check.h"
#include "price/position_calculator.h"

namespace {

using Wide = __int128;  // clang's; exact for amounts of 10^18 li times rates of 10^8

constexpr std::int64_t kMaxFen = tarnvik::kMaxPriceLi / 10;

std::int64_t HalfUp(Wide numerator, Wide denominator) {
    return static_cast<std::int64_t>((2 * numerator + denominator) / (2 * denominator));
}

std::int64_t Fee(Wide li, std::int64_t rate) {
    return HalfUp(li * rate, Wide{10} * tarnvik::kRateUnit);
}

std::int64_t Commission(Wide li, const tarnvik::FeeRates& rates) {
    const std::int64_t fee = Fee(li, rates.commission);
    return fee > rates.minimumCommissionFen ? fee : rates.minimumCommissionFen;
}

std::int64_t Cost(const tarnvik::Trade& trade, const tarnvik::FeeRates& rates) {
    const Wide li = Wide{trade.buyPriceLi} * trade.shares;
    return HalfUp(li, 10) + Commission(li, rates) + Fee(li, rates.transferFee);
}

std::int64_t ProceedsAtLi(std::int64_t priceLi, std::int64_t shares,
                          const tarnvik::FeeRates& rates) {
    const Wide li = Wide{priceLi} * shares;
    return HalfUp(li, 10) - Commission(li, rates) - Fee(li, rates.transferFee) -
           Fee(li, rates.stampDuty);
}

void Check(const tarnvik::Trade& trade, const tarnvik::FeeRates& rates) {
    const tarnvik::PositionResult r = tarnvik::ComputePosition(trade, rates);
    const std::int64_t cost = Cost(trade, rates);
    FUZZ_CHECK(r.cost == cost);
    FUZZ_CHECK(r.proceeds == ProceedsAtLi(trade.sellPriceLi, trade.shares, rates));
    FUZZ_CHECK(r.net == r.proceeds - r.cost);
    const auto netAt = [&](std::int64_t fen) {
        return ProceedsAtLi(fen * 10, trade.shares, rates) - cost;
    };
    if (r.breakEvenFen) {
        const std::int64_t breakEven = *r.breakEvenFen;
        FUZZ_CHECK(breakEven >= 1 && breakEven <= kMaxFen);
        FUZZ_CHECK(netAt(breakEven) >= 0);
        for (std::int64_t fen = breakEven - 1; fen >= 1 && fen >= breakEven - 64; --fen)
            FUZZ_CHECK(netAt(fen) < 0);
    } else {
        FUZZ_CHECK(netAt(kMaxFen) < 0 && netAt(1) < 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        // The form's seven texts, one a line, as typed.
        tarnvik::PositionTexts texts;
        for (std::string* field :
             {&texts.buyPrice, &texts.sellPrice, &texts.shares, &texts.commission,
              &texts.minimumCommission, &texts.stampDuty, &texts.transferFee})
            *field = input.ConsumeRandomLengthString(24);
        const auto read = tarnvik::ReadPositionTexts(texts);
        if (const auto* inputs = std::get_if<tarnvik::PositionInputs>(&read))
            Check(inputs->trade, inputs->rates);
        return 0;
    }
    // Any values in the accepted ranges.
    tarnvik::Trade trade;
    trade.buyPriceLi = input.ConsumeIntegralInRange<std::int64_t>(1, tarnvik::kMaxPriceLi);
    trade.sellPriceLi = input.ConsumeIntegralInRange<std::int64_t>(1, tarnvik::kMaxPriceLi);
    trade.shares = input.ConsumeIntegralInRange<std::int64_t>(1, tarnvik::kMaxShares);
    tarnvik::FeeRates rates;
    rates.commission = input.ConsumeIntegralInRange<std::int64_t>(0, tarnvik::kRateUnit);
    rates.minimumCommissionFen =
        input.ConsumeIntegralInRange<std::int64_t>(0, tarnvik::kMaxPriceLi);
    rates.stampDuty = input.ConsumeIntegralInRange<std::int64_t>(0, tarnvik::kRateUnit);
    rates.transferFee = input.ConsumeIntegralInRange<std::int64_t>(0, tarnvik::kRateUnit);
    Check(trade, rates);
    return 0;
}
