/*
 * Checks that BarFault counts a price above ten million yuan as damage. The bound itself passes
 * and one fen past it fails. A day file in fen and a text export both skip and count such a bar
 * and keep the rest.
 */
#include <gtest/gtest.h>

#include <string>

#include "quotes/bar_collector.h"
#include "quotes/quotes_reader.h"
#include "quotes_fixtures.h"

namespace tarnvik {
namespace {

// No security trades above ten million yuan; a day record in fen can hold 21 million, a text
// export anything.
TEST(BarFault, PricesAboveTenMillionYuanAreDamage) {
    const auto bar = [](double high) {
        return DailyBar{{2024, 1, 2}, 9e6, high, 9e6, 9e6, 100, 0};
    };
    EXPECT_EQ(BarFault(bar(1e7)), std::nullopt);
    EXPECT_EQ(BarFault(bar(1e7 + 0.01)), "价格高于一千万元");

    // 1,500,000,000 fen is 15 million yuan, which is past the bound, so the second record is
    // skipped and reported as record 2.
    const QuotesReadResult day =
        ReadQuotes(test::DayFileBytes({{20240102, 1000, 1100, 990, 1050, 0, 100, 0},
                                       {20240103, 1050, 1'500'000'000, 1000, 1040, 0, 100, 0}}),
                   "sh600000.day");
    ASSERT_TRUE(day.ok()) << day.error;
    EXPECT_EQ(day.series.bars.size(), 1u);
    EXPECT_EQ(day.series.skippedBars, 1);
    EXPECT_EQ(day.series.firstSkippedReason, "第 2 条记录: 价格高于一千万元");

    const QuotesReadResult text = ReadQuotes(
        "Date,Open,High,Low,Close,Volume\n"
        "2024-01-02,10,11,9.9,10.5,100\n"
        "2024-01-03,10,20000000,9.9,10.5,100\n",
        "export.csv");
    ASSERT_TRUE(text.ok()) << text.error;
    EXPECT_EQ(text.series.skippedBars, 1);
    EXPECT_NE(text.series.firstSkippedReason.find("价格高于一千万元"), std::string::npos);
}

}  // namespace
}  // namespace tarnvik
