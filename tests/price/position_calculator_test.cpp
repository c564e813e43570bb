#include <gtest/gtest.h>

#include <random>

#include "price/position_calculator.h"

namespace tarnvik {
namespace {

// Worked by hand with the default rates: commission 0.025% (at least 5 yuan) on each side,
// stamp duty 0.05% on the sell side, transfer fee 0.001% on each side, each rounded half up.
struct PositionCase {
    const char* name;
    Trade trade;
    std::int64_t buyCommission, buyTransferFee, cost;
    std::int64_t sellCommission, sellTransferFee, stampDuty, proceeds, net;
    std::int64_t returnHundredths;
    std::int64_t breakEvenFen;
};

TEST(ComputePosition, CasesWorkedByHand) {
    const PositionCase cases[] = {
        // 2.50 and 2.75 commission are raised to the minimum of 5 yuan.
        {"minimum commission, profit",
         {10'000, 11'000, 1000},
         500,
         10,
         1'000'510,
         500,
         11,
         550,
         1'098'939,
         98'429,
         984,
         1002},
        // 5.005 stamp duty rounds half up to 5.01; one fen short of break-even.
        {"half-up stamp duty, small loss",
         {10'000, 10'010, 1000},
         500,
         10,
         1'000'510,
         500,
         10,
         501,
         999'989,
         -521,
         -5,
         1002},
        // Commission above the minimum on both sides: 316.25 and 301.25.
        {"large loss",
         {25'300, 24'100, 50'000},
         31'625,
         1'265,
         126'532'890,
         30'125,
         1'205,
         60'250,
         120'408'420,
         -6'124'470,
         -484,
         2533},
        // A 3-decimal price: 10.005 yuan for one share is 10.01 (half up); the two minimum
        // commissions decide the break-even.
        {"fund price, one share",
         {10'005, 1'000, 1},
         500,
         0,
         1'501,
         500,
         0,
         0,
         -400,
         -1'901,
         -12'665,
         2002},
    };
    for (const PositionCase& c : cases) {
        const PositionResult r = ComputePosition(c.trade, FeeRates{});
        EXPECT_EQ(r.buyCommission, c.buyCommission) << c.name;
        EXPECT_EQ(r.buyTransferFee, c.buyTransferFee) << c.name;
        EXPECT_EQ(r.cost, c.cost) << c.name;
        EXPECT_EQ(r.sellCommission, c.sellCommission) << c.name;
        EXPECT_EQ(r.sellTransferFee, c.sellTransferFee) << c.name;
        EXPECT_EQ(r.stampDuty, c.stampDuty) << c.name;
        EXPECT_EQ(r.proceeds, c.proceeds) << c.name;
        EXPECT_EQ(r.net, c.net) << c.name;
        EXPECT_EQ(r.returnHundredthsOfPercent, c.returnHundredths) << c.name;
        EXPECT_EQ(r.breakEvenFen, c.breakEvenFen) << c.name;
    }
}

TEST(ComputePosition, BreakEvenIsTheLowestPriceThatDoesNotLose) {
    const FeeRates rates;
    for (const Trade trade : {Trade{10'000, 0, 1000}, Trade{3'456, 0, 300}, Trade{1'234'560, 0, 7},
                              Trade{1'000, 0, 1}}) {
        const PositionResult r = ComputePosition({trade.buyPriceLi, 1, trade.shares}, rates);
        ASSERT_TRUE(r.breakEvenFen);
        const auto netAt = [&](std::int64_t fen) {
            return ComputePosition({trade.buyPriceLi, fen * 10, trade.shares}, rates).net;
        };
        EXPECT_GE(netAt(*r.breakEvenFen), 0) << trade.buyPriceLi;
        for (std::int64_t fen = std::max<std::int64_t>(1, *r.breakEvenFen - 50);
             fen < *r.breakEvenFen; ++fen)
            EXPECT_LT(netAt(fen), 0) << trade.buyPriceLi << " at " << fen;
    }
}

// Both sides of a trade worked out independently: the amount and each fee as the exact fraction
// amount in li × rate / (10 × 10^8) fen, rounded half up, for amounts below 4·10^10 li.
constexpr std::int64_t kLargestExactLi = 40'000'000'000;

std::int64_t HalfUp(std::int64_t numerator, std::int64_t denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

std::int64_t ExactFee(std::int64_t li, std::int64_t rate) {
    return HalfUp(li * rate, 10 * kRateUnit);
}

std::int64_t ExactCost(std::int64_t buyPriceLi, std::int64_t shares, const FeeRates& rates) {
    const std::int64_t li = buyPriceLi * shares;
    EXPECT_LT(li, kLargestExactLi);
    return HalfUp(li, 10) + std::max(ExactFee(li, rates.commission), rates.minimumCommissionFen) +
           ExactFee(li, rates.transferFee);
}

std::int64_t ExactProceeds(std::int64_t sellPriceFen, std::int64_t shares, const FeeRates& rates) {
    const std::int64_t li = sellPriceFen * 10 * shares;
    EXPECT_LT(li, kLargestExactLi);
    return HalfUp(li, 10) - std::max(ExactFee(li, rates.commission), rates.minimumCommissionFen) -
           ExactFee(li, rates.transferFee) - ExactFee(li, rates.stampDuty);
}

// Every price from the lowest candidate up is tried: the first that does not lose is the
// break-even, whatever the roundings do in between.
TEST(ComputePosition, BreakEvenMatchesAnExhaustiveSearch) {
    struct Case {
        std::int64_t buyPriceLi;
        std::int64_t shares;
        FeeRates rates;
    };
    std::vector<Case> cases = {
        // Two fee roundings turn in the same fen: 20499.99 breaks even, 20500.00 does not.
        {20'479'095, 1, FeeRates{}},
        {10'000, 1000, FeeRates{}},
        {1, 1, FeeRates{}},
        {1, 1, {0, 0, 0, 0}},
        {999, 7, {30'000'000, 0, 20'000'000, 10'000'000}},
        // Rates that take nearly all of the amount: the smooth net climbs a fen in 10^4 prices.
        {10, 1, {33'330'000, 0, 33'330'000, 33'330'000}},
        {50, 2, {99'990'000, 0, 0, 0}},
    };
    std::mt19937_64 random(20240519);
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    const auto minimum = [&] {
        const std::int64_t kind = pick(0, 3);
        return kind == 0 ? 0 : kind == 1 ? 500 : pick(0, 2'000);
    };
    for (int i = 0; i < 4000; ++i) {
        // Market rates (up to 0.3% commission, 0.1% stamp duty), any price up to 10^4 yuan.
        const std::int64_t price = pick(0, 1) ? pick(1, 10'000'000) : pick(1, 100'000);
        const std::int64_t shares = pick(1, std::min<std::int64_t>(100'000, 1'000'000'000 / price));
        cases.push_back(
            {price, shares, {pick(0, 300'000), minimum(), pick(0, 100'000), pick(0, 10'000)}});
    }
    for (int i = 0; i < 1000; ++i) {
        // Steep rates on small trades, where the roundings weigh most.
        cases.push_back(
            {pick(1, 20'000),
             pick(1, 300),
             {pick(0, 30'000'000), minimum(), pick(0, 30'000'000), pick(0, 30'000'000)}});
    }
    for (int i = 0; i < 2000; ++i) {
        // One share bought for what it fetches just below a price where two fee roundings turn
        // together and the proceeds fall by a fen: above that price the net is nothing again.
        const FeeRates rates{pick(100'000, 300'000), pick(0, 1) * 500, pick(0, 100'000),
                             pick(0, 10'000)};
        std::int64_t turn = 0;  // found among the prices where the commission's rounding turns
        const std::int64_t start = pick(100, 3'000);
        for (std::int64_t k = start; turn == 0 && k < start + 100'000; ++k) {
            const std::int64_t price =
                ((2 * k + 1) * kRateUnit / 2 + rates.commission - 1) / rates.commission;
            if (price * 10 >= kLargestExactLi) break;
            if (ExactProceeds(price, 1, rates) < ExactProceeds(price - 1, 1, rates)) turn = price;
        }
        if (turn == 0) continue;
        const std::int64_t proceeds = ExactProceeds(turn - 1, 1, rates);
        std::int64_t low = 1;  // the lowest buy price whose cost reaches those proceeds
        std::int64_t high = kLargestExactLi;
        while (low < high) {
            const std::int64_t middle = (low + high) / 2;
            if (ExactCost(middle, 1, rates) >= proceeds)
                high = middle;
            else
                low = middle + 1;
        }
        cases.push_back({low, 1, rates});
    }
    for (const Case& c : cases) {
        // No price below cost / shares covers the cost: fees are never negative.
        const std::int64_t cost = ExactCost(c.buyPriceLi, c.shares, c.rates);
        std::int64_t expected = std::max<std::int64_t>(1, cost / c.shares);
        while (ExactProceeds(expected, c.shares, c.rates) < cost)
            ++expected;
        const PositionResult r = ComputePosition({c.buyPriceLi, expected * 10, c.shares}, c.rates);
        ASSERT_EQ(r.breakEvenFen, expected)
            << "buy " << c.buyPriceLi << " li, " << c.shares << " shares, rates "
            << c.rates.commission << " min " << c.rates.minimumCommissionFen << " "
            << c.rates.stampDuty << " " << c.rates.transferFee;
        EXPECT_EQ(r.net, ExactProceeds(expected, c.shares, c.rates) - cost);
    }
}

TEST(ComputePosition, TheExampleBreaksEvenWhereItsNetIsZero) {
    const PositionResult r = ComputePosition({20'479'095, 20'499'990, 1}, FeeRates{});
    EXPECT_EQ(r.net, 0);
    EXPECT_EQ(r.breakEvenFen, 2'049'999);
}

TEST(ComputePosition, ExtremesStayExact) {
    // A billion shares at a million yuan: 10^15 yuan, no overflow anywhere.
    const PositionResult r = ComputePosition({kMaxPriceLi, kMaxPriceLi, kMaxShares}, FeeRates{});
    EXPECT_EQ(r.buyAmount, 100'000'000'000'000'000);
    EXPECT_EQ(r.buyCommission, 25'000'000'000'000);
    EXPECT_EQ(r.stampDuty, 50'000'000'000'000);
    EXPECT_LT(r.net, 0);
    EXPECT_FALSE(r.breakEvenFen);  // no price up to the largest covers the fees
}

TEST(ParseScaledDecimal, AcceptsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        int decimals;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"12.5", 3, 12'500},
        {"12.", 3, 12'000},
        {".5", 3, 500},
        {"0.00025", 8, 25'000},
        {"7", 0, 7},
        {"007", 0, 7},
        {"12.3456", 3, {}},
        {"-1", 3, {}},
        {"+1", 3, {}},
        {"1e3", 3, {}},
        {" 1", 3, {}},
        {"1 ", 3, {}},
        {"", 3, {}},
        {".", 3, {}},
        {"1.2.3", 3, {}},
        {"1.5", 0, {}},
        {"1000000", 3, 1'000'000'000},
        {"1000000.001", 3, {}},
        {"99999999999999999999999", 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseScaledDecimal(c.text, c.decimals, kMaxPriceLi), c.value) << c.text;
}

TEST(ReadPositionTexts, NamesTheFirstFieldAtFault) {
    PositionTexts texts = DefaultRateTexts();
    texts.buyPrice = "10";
    texts.sellPrice = "11.5";
    texts.shares = "300";
    const auto good = ReadPositionTexts(texts);
    ASSERT_TRUE(std::holds_alternative<PositionInputs>(good));
    const PositionInputs& inputs = std::get<PositionInputs>(good);
    EXPECT_EQ(inputs.trade.sellPriceLi, 11'500);
    EXPECT_EQ(inputs.trade.shares, 300);
    EXPECT_EQ(inputs.rates.commission, FeeRates{}.commission);
    EXPECT_EQ(inputs.rates.minimumCommissionFen, 500);

    struct Case {
        std::string PositionTexts::*field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&PositionTexts::buyPrice, "", "买入价格不能为空"},
        {&PositionTexts::buyPrice, "0", "买入价格须大于0且不超过1000000元，最多3位小数"},
        {&PositionTexts::sellPrice, "1.2345", "卖出价格须大于0且不超过1000000元，最多3位小数"},
        {&PositionTexts::sellPrice, "1000000.001", "卖出价格须大于0且不超过1000000元，最多3位小数"},
        {&PositionTexts::shares, "1.5", "股数须为1到1000000000之间的整数（一手为100股）"},
        {&PositionTexts::shares, "1000000001", "股数须为1到1000000000之间的整数（一手为100股）"},
        {&PositionTexts::commission, "2", "佣金费率为0到1之间的小数，最多8位小数"},
        {&PositionTexts::minimumCommission, "-5", "最低佣金须为不小于0的金额，最多2位小数"},
        {&PositionTexts::transferFee, "", "过户费率不能为空"},
    };
    for (const Case& c : cases) {
        PositionTexts bad = texts;
        bad.*c.field = c.text;
        const auto read = ReadPositionTexts(bad);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.message;
        EXPECT_EQ(std::get<std::string>(read), c.message);
    }
}

TEST(FormatFen, TwoDecimalsWithSign) {
    EXPECT_EQ(FormatFen(0), "0.00");
    EXPECT_EQ(FormatFen(5), "0.05");
    EXPECT_EQ(FormatFen(-521), "-5.21");
    EXPECT_EQ(FormatFen(100'000'000'000'000'000), "1000000000000000.00");
}

}  // namespace
}  // namespace tarnvik
