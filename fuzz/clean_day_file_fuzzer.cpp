// The scan's quick way through a day file against the readers: wherever it takes a file, what it
// decodes must be what the readers give (every date, high and low, the last open and close).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "quotes/quotes_reader.h"
#include "scan/clean_day_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the name, and with it the price unit.
    constexpr std::string_view kNames[] = {"sh600000.day", "sh510300.day", "SZ#159919.DAY"};
    if (size == 0) return 0;
    const std::string_view name = kNames[data[0] % std::size(kNames)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<tarnvik::DailyBar> buffer;
    const auto bars =
        tarnvik::DecodeCleanDayFile(bytes, tarnvik::PriceUnitOfFileName(name), buffer);
    if (!bars) return 0;
    const tarnvik::QuotesReadResult read = tarnvik::ReadQuotes(bytes, name);
    FUZZ_CHECK(read.ok());
    FUZZ_CHECK(read.series.skippedBars == 0);
    FUZZ_CHECK(read.series.bars.size() == bars->size());
    for (std::size_t i = 0; i < bars->size(); ++i) {
        const tarnvik::DailyBar& a = (*bars)[i];
        const tarnvik::DailyBar& b = read.series.bars[i];
        FUZZ_CHECK(a.date == b.date && a.high == b.high && a.low == b.low);
    }
    FUZZ_CHECK(bars->back().open == read.series.bars.back().open);
    FUZZ_CHECK(bars->back().close == read.series.bars.back().close);
    return 0;
}
