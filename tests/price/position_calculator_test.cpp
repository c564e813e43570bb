#include <gtest/gtest.h>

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
        {&PositionTexts::buyPrice, "0", "买入价格须大于0，最多3位小数"},
        {&PositionTexts::sellPrice, "1.2345", "卖出价格须大于0，最多3位小数"},
        {&PositionTexts::shares, "1.5", "股数须为正整数（一手为100股）"},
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
    EXPECT_EQ(FormatHundredths(-5), "-0.05");
}

}  // namespace
}  // namespace tarnvik
