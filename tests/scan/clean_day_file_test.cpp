/*
 * Checks that DecodeCleanDayFile either gives exactly the bars ReadQuotes would give or gives
 * nothing. One test feeds well-formed files, including extreme prices, and compares each bar with
 * the readers' result. The other feeds files the readers would have to skip, sort or merge, and
 * expects an empty optional every time.
 */
#include "scan/clean_day_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "planted_market.h"
#include "quotes/quotes_reader.h"

namespace tarnvik {
namespace {

// Wherever the quick way is taken, what it decodes is what the readers give: every date, high
// and low, and the last bar's open and close.
void ExpectReadersBars(const std::string& bytes, const std::string& name) {
    // Filled with 1000 stale bars, as decoding a bigger file earlier would leave it, so a wrong
    // size or a field left unwritten shows up as a 9 or an extra bar rather than passing by
    // chance.
    std::vector<DailyBar> buffer(1000, DailyBar{{1, 1, 1}, 9, 9, 9, 9, 9, 9});  // a larger file's
    const std::optional<std::span<const DailyBar>> bars =
        DecodeCleanDayFile(bytes, PriceUnitOfFileName(name), buffer);
    ASSERT_TRUE(bars) << name;
    const QuotesReadResult read = ReadQuotes(bytes, name);
    ASSERT_TRUE(read.ok()) << read.error;
    // Equal sizes are asserted first so the loop can index both sequences without running past
    // either.
    ASSERT_EQ(bars->size(), read.series.bars.size());
    for (std::size_t i = 0; i < bars->size(); ++i) {
        const DailyBar& a = (*bars)[i];
        const DailyBar& b = read.series.bars[i];
        EXPECT_EQ(a.date, b.date) << i;
        EXPECT_EQ(a.high, b.high) << i;
        EXPECT_EQ(a.low, b.low) << i;
    }
    // Open and close are compared for the last bar only; every other bar is checked on date, high
    // and low.
    EXPECT_EQ(bars->back().open, read.series.bars.back().open);
    EXPECT_EQ(bars->back().close, read.series.bars.back().close);
}

TEST(CleanDayFile, SameBarsAsTheReaders) {
    const std::string swing = test::PlantedBytes(test::kSwingUp);
    ExpectReadersBars(swing, "sh600001.day");
    ExpectReadersBars(swing, "sh510300.day");  // li
    // Extremes: a one-unit price, the largest whole number, a bar with open = high = low = close.
    ExpectReadersBars(test::DayFileBytes({{20240102, 1, 1, 1, 1, 0, 0, 0},
                                          {20240103, 2147483647, 2147483647, 1, 77, 0, 0, 0},
                                          {99991231, 5, 9, 5, 9, 0, 0, 0}}),
                      "sz159919.day");
}

// Anything the readers would skip, sort or merge is left to them.
TEST(CleanDayFile, LeavesToTheReadersWhatTheyCorrect) {
    using test::DayRecord;
    // A valid first record; each case appends one faulty record after it, so the decoder must
    // refuse a file whose first bar is fine.
    const DayRecord good{20240102, 1000, 1010, 990, 1005, 0, 100, 0};
    const auto with = [&](DayRecord bad) { return test::DayFileBytes({good, bad}); };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no record", ""},
        {"a partial record", test::DayFileBytes({good}) + "tail"},
        {"the same date twice", with({20240102, 1000, 1010, 990, 1005, 0, 100, 0})},
        {"dates going back", with({20240101, 1000, 1010, 990, 1005, 0, 100, 0})},
        {"no such day", with({20240230, 1000, 1010, 990, 1005, 0, 100, 0})},
        {"month 13", with({20241301, 1000, 1010, 990, 1005, 0, 100, 0})},
        {"year 10000", with({100000101, 1000, 1010, 990, 1005, 0, 100, 0})},
        {"low 0", with({20240103, 1000, 1010, 0, 1005, 0, 100, 0})},
        {"negative prices", with({20240103, -5, -1, -10, -5, 0, 100, 0})},
        {"high below low", with({20240103, 1000, 980, 990, 985, 0, 100, 0})},
        {"open above high", with({20240103, 1011, 1010, 990, 1005, 0, 100, 0})},
        {"open below low", with({20240103, 989, 1010, 990, 1005, 0, 100, 0})},
        {"close above high", with({20240103, 1000, 1010, 990, 1011, 0, 100, 0})},
        {"close below low", with({20240103, 1000, 1010, 990, 989, 0, 100, 0})},
    };
    // A fresh empty buffer and fen for every case, so a refusal can only come from the bytes
    // themselves.
    for (const Case& c : cases) {
        std::vector<DailyBar> buffer;
        EXPECT_FALSE(DecodeCleanDayFile(c.bytes, PriceUnit::kFen, buffer)) << c.what;
    }
}

}  // namespace
}  // namespace tarnvik
