/*
 * Tests AdjustPrices, which applies ex-rights events to a daily series either forward, keeping the
 * latest prices, or back, keeping the earliest. It also tests the helpers AdjustmentProductAt,
 * AdjustedPrice, UnadjustedPrice and RoundToUnit. The table cases are worked by hand from the
 * formula above AdjustCase and compared as text rows of date, open, high, low, close and volume.
 * Other tests check that volume and amount pass through unchanged, that the applied list ties each
 * event to its bar with its previous close and reference price, and that a reference price that is
 * not positive fails with the event's line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "series/adjusted_prices.h"
#include "series_fixtures.h"

namespace tarnvik {
namespace {

using test::Bar;
using test::BarTexts;
using test::Event;
using test::Series;

// Hand-worked: R = (P×10 − cash + rights×price) / (10 + bonus + rights), f = R / P, prices
// rounded to the fen, half away from zero.
struct AdjustCase {
    const char* name;
    BarSeries daily;
    std::vector<ExRightsEvent> events;
    Adjustment adjustment;
    // One text row per bar in BarTexts' format: date, open, high, low, close and volume.
    std::vector<std::string> expected;
};

// 10 bonus per 10 from P 20.20: R = 20.20×10 / (10+10) = 10.10, so f = 0.5.
const BarSeries kBonusSeries = Series({
    Bar("2024-06-03", 20.00, 20.50, 19.80, 20.00),
    Bar("2024-06-04", 20.10, 20.40, 19.90, 20.20),
    Bar("2024-06-05", 10.10, 10.30, 10.00, 10.20),  // ex-rights: 10 for 10, P 20.20, R 10.10
    Bar("2024-06-06", 10.20, 10.50, 10.10, 10.40),
});

// Events on 06-05 (f 0.5) and 06-07 (cash 3 per 10 from P 10.40: R 10.10, f 0.97115...).
const BarSeries kHistorySeries = Series({
    Bar("2024-06-03", 20.00, 20.50, 19.80, 20.00),
    Bar("2024-06-04", 20.10, 20.40, 19.90, 20.20),
    Bar("2024-06-05", 10.10, 10.30, 10.00, 10.20),
    Bar("2024-06-06", 10.20, 10.50, 10.10, 10.40),
    Bar("2024-06-07", 10.10, 10.20, 9.90, 10.00),
});

// Two events on 06-04 from P 10.00: cash 2 (f 0.98) and bonus 5 (f 2/3); together f 0.65333.
const BarSeries kTwoEventsSeries = Series({
    Bar("2024-06-03", 9.80, 10.20, 9.70, 10.00),
    Bar("2024-06-04", 6.60, 6.70, 6.50, 6.60),
});

// Worked examples. Forward bonus: the 06-03 high of 20.50 × 0.5 gives 10.25. Cash back: R = (10×10
// − 5)/10 = 9.5, f = 0.95, and the 06-04 open 9.60 / 0.95 = 10.105 rounds to 10.11. The last case:
// P 0.01 with 20 bonus gives R = 0.1/30 and f = 1/3, so the open 0.01 becomes 0.0033, which rounds
// to 0, while the high 0.02 becomes 0.0067, which rounds to 0.01.
const AdjustCase kAdjustCases[] = {
    {"bonus forward: the latest bars keep their prices, earlier ones halve",
     kBonusSeries,
     {Event("2024-06-05", 0, 10)},
     Adjustment::kForward,
     {"2024-06-03 10 10.25 9.9 10 100", "2024-06-04 10.05 10.2 9.95 10.1 100",
      "2024-06-05 10.1 10.3 10 10.2 100", "2024-06-06 10.2 10.5 10.1 10.4 100"}},
    {"bonus back: the earliest bars keep their prices, later ones double",
     kBonusSeries,
     {Event("2024-06-05", 0, 10)},
     Adjustment::kBack,
     {"2024-06-03 20 20.5 19.8 20 100", "2024-06-04 20.1 20.4 19.9 20.2 100",
      "2024-06-05 20.2 20.6 20 20.4 100", "2024-06-06 20.4 21 20.2 20.8 100"}},
    {"no adjustment leaves the prices",
     kBonusSeries,
     {Event("2024-06-05", 0, 10)},
     Adjustment::kNone,
     {"2024-06-03 20 20.5 19.8 20 100", "2024-06-04 20.1 20.4 19.9 20.2 100",
      "2024-06-05 10.1 10.3 10 10.2 100", "2024-06-06 10.2 10.5 10.1 10.4 100"}},
    {"cash dividend forward: 5 per 10 from P 10, f 0.95; 9.9 × 0.95 = 9.405 rounds up",
     Series(
         {Bar("2024-06-03", 9.90, 10.10, 9.80, 10.00), Bar("2024-06-04", 9.60, 9.70, 9.40, 9.55)}),
     {Event("2024-06-04", 5, 0)},
     Adjustment::kForward,
     {"2024-06-03 9.41 9.6 9.31 9.5 100", "2024-06-04 9.6 9.7 9.4 9.55 100"}},
    {"cash dividend back",
     Series(
         {Bar("2024-06-03", 9.90, 10.10, 9.80, 10.00), Bar("2024-06-04", 9.60, 9.70, 9.40, 9.55)}),
     {Event("2024-06-04", 5, 0)},
     Adjustment::kBack,
     {"2024-06-03 9.9 10.1 9.8 10 100", "2024-06-04 10.11 10.21 9.89 10.05 100"}},
    {"rights issue forward: 3 per 10 at 8 from P 12, R 144/13, f 12/13",
     Series({Bar("2024-06-03", 11.80, 12.10, 11.70, 12.00),
             Bar("2024-06-04", 11.10, 11.20, 10.90, 11.00)}),
     {Event("2024-06-04", 0, 0, 3, 8)},
     Adjustment::kForward,
     {"2024-06-03 10.89 11.17 10.8 11.08 100", "2024-06-04 11.1 11.2 10.9 11 100"}},
    {"rights issue back: 11.10 × 13/12 = 12.025 rounds up",
     Series({Bar("2024-06-03", 11.80, 12.10, 11.70, 12.00),
             Bar("2024-06-04", 11.10, 11.20, 10.90, 11.00)}),
     {Event("2024-06-04", 0, 0, 3, 8)},
     Adjustment::kBack,
     {"2024-06-03 11.8 12.1 11.7 12 100", "2024-06-04 12.03 12.13 11.81 11.92 100"}},
    {"two events on one day multiply, both from the same P",
     kTwoEventsSeries,
     {Event("2024-06-04", 2, 0), Event("2024-06-04", 0, 5)},
     Adjustment::kForward,
     {"2024-06-03 6.4 6.66 6.34 6.53 100", "2024-06-04 6.6 6.7 6.5 6.6 100"}},
    {"two events on one day as one row give the same",
     kTwoEventsSeries,
     {Event("2024-06-04", 2, 5)},
     Adjustment::kForward,
     {"2024-06-03 6.4 6.66 6.34 6.53 100", "2024-06-04 6.6 6.7 6.5 6.6 100"}},
    {"two events on one day back",
     kTwoEventsSeries,
     {Event("2024-06-04", 0, 5), Event("2024-06-04", 2, 0)},
     Adjustment::kBack,
     {"2024-06-03 9.8 10.2 9.7 10 100", "2024-06-04 10.1 10.26 9.95 10.1 100"}},
    {"forward: each bar takes the product of the events after it",
     kHistorySeries,
     {Event("2024-06-07", 3, 0), Event("2024-06-05", 0, 10)},
     Adjustment::kForward,
     {"2024-06-03 9.71 9.95 9.61 9.71 100", "2024-06-04 9.76 9.91 9.66 9.81 100",
      "2024-06-05 9.81 10 9.71 9.91 100", "2024-06-06 9.91 10.2 9.81 10.1 100",
      "2024-06-07 10.1 10.2 9.9 10 100"}},
    {"back: each bar undoes the events up to it",
     kHistorySeries,
     {Event("2024-06-05", 0, 10), Event("2024-06-07", 3, 0)},
     Adjustment::kBack,
     {"2024-06-03 20 20.5 19.8 20 100", "2024-06-04 20.1 20.4 19.9 20.2 100",
      "2024-06-05 20.2 20.6 20 20.4 100", "2024-06-06 20.4 21 20.2 20.8 100",
      "2024-06-07 20.8 21.01 20.39 20.59 100"}},
    {"an event on a Saturday applies to Monday, P from Friday",
     Series({Bar("2024-06-06", 20.00, 20.50, 19.80, 20.00),
             Bar("2024-06-07", 20.10, 20.40, 19.90, 20.20),
             Bar("2024-06-10", 10.10, 10.30, 10.00, 10.20)}),
     {Event("2024-06-08", 0, 10)},
     Adjustment::kForward,
     {"2024-06-06 10 10.25 9.9 10 100", "2024-06-07 10.05 10.2 9.95 10.1 100",
      "2024-06-10 10.1 10.3 10 10.2 100"}},
    {"events before the first bar, on it and after the last are ignored, even impossible ones",
     kBonusSeries,
     {Event("2024-01-02", 0, 10), Event("2024-06-03", 500, 0), Event("2024-06-07", 500, 0)},
     Adjustment::kForward,
     {"2024-06-03 20 20.5 19.8 20 100", "2024-06-04 20.1 20.4 19.9 20.2 100",
      "2024-06-05 10.1 10.3 10 10.2 100", "2024-06-06 10.2 10.5 10.1 10.4 100"}},
    {"li: a fund's cash 0.5 per 10 from P 1.234, R 1.184",
     Series({Bar("2024-06-03", 1.220, 1.240, 1.210, 1.234),
             Bar("2024-06-04", 1.190, 1.200, 1.180, 1.185)},
            PriceUnit::kLi),
     {Event("2024-06-04", 0.5, 0)},
     Adjustment::kForward,
     {"2024-06-03 1.171 1.19 1.161 1.184 100", "2024-06-04 1.19 1.2 1.18 1.185 100"}},
    {"li back",
     Series({Bar("2024-06-03", 1.220, 1.240, 1.210, 1.234),
             Bar("2024-06-04", 1.190, 1.200, 1.180, 1.185)},
            PriceUnit::kLi),
     {Event("2024-06-04", 0.5, 0)},
     Adjustment::kBack,
     {"2024-06-03 1.22 1.24 1.21 1.234 100", "2024-06-04 1.24 1.251 1.23 1.235 100"}},
    {"a price that rounds to 0 stays 0 and its bar stays",
     Series({Bar("2024-06-03", 0.01, 0.02, 0.01, 0.01, 700),
             Bar("2024-06-04", 3.00, 3.00, 3.00, 3.00)}),
     {Event("2024-06-04", 0, 20)},  // P 0.01: R 0.00333, f 1/3
     Adjustment::kForward,
     {"2024-06-03 0 0.01 0 0 700", "2024-06-04 3 3 3 3 100"}},
};

// Each case must succeed, match its rows exactly as text and keep the series' price unit.
TEST(AdjustPrices, HandWorkedTables) {
    for (const AdjustCase& c : kAdjustCases) {
        const AdjustedSeries result = AdjustPrices(c.daily, c.events, c.adjustment);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
        EXPECT_EQ(BarTexts(result.series.bars), c.expected) << c.name;
        EXPECT_EQ(result.series.unit, c.daily.unit) << c.name;
    }
}

TEST(AdjustPrices, VolumesAndAmountsStay) {
    BarSeries daily = kBonusSeries;
    // A volume beyond 32 bits and a large amount must come through both adjustments bit for bit.
    daily.bars[0].volume = 12345678901;
    daily.bars[0].amount = 2.5e8;
    for (const Adjustment adjustment : {Adjustment::kForward, Adjustment::kBack}) {
        const AdjustedSeries result =
            AdjustPrices(daily, {{Event("2024-06-04", 5, 10)}}, adjustment);
        EXPECT_EQ(result.series.bars[0].volume, 12345678901);
        EXPECT_EQ(result.series.bars[0].amount, 2.5e8);
    }
}

TEST(AdjustPrices, TellsWhichBarsCarryWhichEvents) {
    // Given out of order; listed by bar, the two of 06-05 in the given order.
    const std::vector<ExRightsEvent> events = {
        Event("2024-06-07", 3, 0, 0, 0, 4), Event("2024-06-05", 0, 10, 0, 0, 2),
        Event("2024-06-05", 2, 0, 0, 0, 3), Event("2024-01-01", 1, 0, 0, 0, 5)};
    // The applied list is filled for kNone too, so it does not depend on prices being changed.
    for (const Adjustment adjustment :
         {Adjustment::kNone, Adjustment::kForward, Adjustment::kBack}) {
        const AdjustedSeries result = AdjustPrices(kHistorySeries, events, adjustment);
        ASSERT_TRUE(result.ok()) << result.error;
        ASSERT_EQ(result.applied.size(), 3u);
        const struct {
            std::size_t bar;
            int line;
            double previousClose, referencePrice;
        } expected[] = {{2, 2, 20.2, 10.1}, {2, 3, 20.2, 20.0}, {4, 4, 10.4, 10.1}};
        for (std::size_t i = 0; i < 3; ++i) {
            const AppliedEvent& applied = result.applied[i];
            EXPECT_EQ(applied.dailyIndex, expected[i].bar) << i;
            EXPECT_EQ(applied.event.line, expected[i].line) << i;
            EXPECT_DOUBLE_EQ(applied.previousClose, expected[i].previousClose) << i;
            EXPECT_DOUBLE_EQ(applied.referencePrice, expected[i].referencePrice) << i;
            EXPECT_DOUBLE_EQ(applied.factor, expected[i].referencePrice / expected[i].previousClose)
                << i;
        }
    }
}

// A price anchored to a day is adjusted with the product in force there, to the very bit the
// adjusted bar got (two events on one day, events out of order), and unadjusted back.
TEST(AdjustmentProductAt, GivesEveryBarItsAdjustedPrices) {
    const std::vector<ExRightsEvent> events = {Event("2024-06-07", 3, 0, 0, 0, 4),
                                               Event("2024-06-05", 0, 10, 0, 0, 2),
                                               Event("2024-06-05", 2, 0, 3, 7.5, 3)};
    for (const Adjustment adjustment :
         {Adjustment::kNone, Adjustment::kForward, Adjustment::kBack}) {
        const AdjustedSeries result = AdjustPrices(kHistorySeries, events, adjustment);
        for (std::size_t i = 0; i < kHistorySeries.bars.size(); ++i) {
            // The product of factors in force at bar i for this direction, taken from the applied
            // list.
            const double product = AdjustmentProductAt(result.applied, adjustment, i);
            const DailyBar& raw = kHistorySeries.bars[i];
            const DailyBar& adjusted = result.series.bars[i];
            // A product of exactly 1 means no event touches the bar, and the raw high is expected
            // without rounding. Otherwise the adjusted high rounded to the fen must equal the
            // bar's value exactly.
            const double shown =
                product == 1
                    ? raw.high
                    : RoundToUnit(AdjustedPrice(raw.high, adjustment, product), PriceUnit::kFen);
            EXPECT_EQ(shown, adjusted.high) << i;
            // Adjusting and then unadjusting must return the raw low to within 1e-12.
            EXPECT_NEAR(
                UnadjustedPrice(AdjustedPrice(raw.low, adjustment, product), adjustment, product),
                raw.low, 1e-12);
        }
    }
}

// Every close is 1, so cash 10 per 10 gives R = (10 − 10)/10 = 0 and cash 25 gives −1.5. The first
// event, cash 1, gives R 0.9 and passes, so the error names the later event's line.
TEST(AdjustPrices, ReferencePriceNotAboveZeroIsAnErrorNamingTheLine) {
    const BarSeries daily = Series({Bar("2024-06-03", 1, 1, 1, 1), Bar("2024-06-04", 1, 1, 1, 1)});
    const struct {
        ExRightsEvent event;
        std::string error;
    } cases[] = {
        {Event("2024-06-04", 10, 0, 0, 0, 3), "第 3 行: 2024-06-04 的除权参考价不是正数(前收盘 1)"},
        {Event("2024-06-04", 25, 0, 0, 0, 7), "第 7 行: 2024-06-04 的除权参考价不是正数(前收盘 1)"},
    };
    for (const auto& c : cases)
        for (const Adjustment adjustment :
             {Adjustment::kNone, Adjustment::kForward, Adjustment::kBack}) {
            const AdjustedSeries result =
                AdjustPrices(daily, {{Event("2024-06-04", 1, 0), c.event}}, adjustment);
            // Even kNone fails, and the applied list is left empty.
            EXPECT_EQ(result.error, c.error);
            EXPECT_TRUE(result.applied.empty());
        }
}

// A price just under the half, as binary doubles store 7.005 and 2.675, still rounds up.
// 7.0049999, which is 1e-5 of a unit short, does not, so the slack is smaller than that.
TEST(RoundToUnit, HalfAwayFromZeroWithSlackAtTheHalf) {
    const struct {
        double price;
        PriceUnit unit;
        double rounded;
    } cases[] = {
        {7.005, PriceUnit::kFen, 7.01},      // 7.00499999... in double
        {2.675, PriceUnit::kFen, 2.68},      // 267.49999999999997 hundredths
        {7.0049999, PriceUnit::kFen, 7.00},  // 1e-5 of a unit short of the half: no half
        {7.004, PriceUnit::kFen, 7.00},           {7.0051, PriceUnit::kFen, 7.01},
        {-7.005, PriceUnit::kFen, -7.01},         {0.004, PriceUnit::kFen, 0},
        {0.005, PriceUnit::kFen, 0.01},           {0, PriceUnit::kFen, 0},
        {1.2345, PriceUnit::kLi, 1.235},          {1.2344, PriceUnit::kLi, 1.234},
        {0.0005, PriceUnit::kLi, 0.001},          {0.0004, PriceUnit::kLi, 0},
        {123456.785, PriceUnit::kFen, 123456.79},
    };
    // Compared with exact equality, so the result must be the nearest double to the rounded
    // decimal.
    for (const auto& c : cases)
        EXPECT_EQ(RoundToUnit(c.price, c.unit), c.rounded) << c.price;
}

}  // namespace
}  // namespace tarnvik
