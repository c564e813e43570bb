// Feeds arbitrary bytes to the price-data reader. Whatever the bytes, it must return either an
// error or a series the chart can draw: dates real, sorted and unique, prices positive and
// finite, high >= low, open and close within them, volume whole and non-negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include "quotes/bar_collector.h"
#include "quotes/quotes_reader.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

auto DateKey(const tarnvik::CivilDate& d) {
    return std::make_tuple(d.year, d.month, d.day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the file name, so the name hint is explored too.
    constexpr std::string_view kNames[] = {"", "sh600000.day", "export.csv", "SZ000001.DAY"};
    std::string_view name = kNames[0];
    if (size > 0) {
        name = kNames[data[0] % std::size(kNames)];
        ++data;
        --size;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tarnvik::QuotesReadResult result = tarnvik::ReadQuotes(bytes, name);
    if (!result.ok()) {
        Require(result.error.find('\n') == std::string::npos);
        return 0;
    }
    const auto& bars = result.series.bars;
    Require(!bars.empty());
    Require(result.series.skippedBars >= 0);
    Require((result.series.skippedBars == 0) == result.series.firstSkippedReason.empty());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const tarnvik::DailyBar& bar = bars[i];
        Require(tarnvik::IsRealDate(bar.date));
        if (i > 0) Require(DateKey(bars[i - 1].date) < DateKey(bar.date));
        Require(!tarnvik::BarFault(bar).has_value());
        Require(bar.low > 0 && std::isfinite(bar.high) && bar.high >= bar.low);
        Require(bar.volume >= 0 && bar.volume == std::floor(bar.volume));
    }
    return 0;
}
