// Feeds arbitrary bytes to the ex-rights events reader and the events it reads to every
// adjustment and period of a small series. Whatever the bytes: either a one-line error, or
// events with real dates and finite, non-negative amounts whose bars stay drawable (prices
// finite and not negative, open and close within low and high, dates ascending) and whose
// daily ranges cover the series in order.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "fuzz_check.h"
#include "quotes/bar_collector.h"
#include "series/events_reader.h"
#include "series/shown_bars.h"

namespace {

auto DateKey(const tarnvik::CivilDate& d) {
    return std::make_tuple(d.year, d.month, d.day);
}

tarnvik::BarSeries SmallSeries() {
    tarnvik::BarSeries series;
    const int days[][3] = {{2023, 12, 29}, {2024, 1, 2}, {2024, 1, 3}, {2024, 1, 8},
                           {2024, 2, 1},   {2024, 2, 2}, {2024, 6, 5}};
    double close = 12.34;
    for (const auto& d : days) {
        series.bars.push_back(
            {{d[0], d[1], d[2]}, close, close + 0.5, close - 0.3, close, 1000, 0});
        close -= 1.01;
    }
    return series;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tarnvik::BarSeries kSeries = SmallSeries();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tarnvik::EventsReadResult read = tarnvik::ReadExRightsEvents(bytes);
    if (!read.ok()) {
        FUZZ_CHECK(read.error.find('\n') == std::string::npos);
        FUZZ_CHECK(read.events.empty());
        return 0;
    }
    int lastLine = 1;
    for (const tarnvik::ExRightsEvent& event : read.events) {
        FUZZ_CHECK(tarnvik::IsRealDate(event.date));
        FUZZ_CHECK(event.line > lastLine);
        lastLine = event.line;
        for (const double amount : {event.cash, event.bonus, event.rights, event.rightsPrice})
            FUZZ_CHECK(std::isfinite(amount) && amount >= 0);
    }
    for (const auto adjustment :
         {tarnvik::Adjustment::kNone, tarnvik::Adjustment::kForward, tarnvik::Adjustment::kBack})
        for (const auto period :
             {tarnvik::Period::kDay, tarnvik::Period::kWeek, tarnvik::Period::kMonth}) {
            const tarnvik::ShownBars shown =
                tarnvik::PrepareShownBars(kSeries, read.events, adjustment, period);
            if (!shown.ok()) {
                FUZZ_CHECK(shown.error.find('\n') == std::string::npos);
                continue;
            }
            const auto& bars = shown.series.bars;
            FUZZ_CHECK(bars.size() == shown.dailyRanges.size());
            std::size_t next = 0;
            for (std::size_t i = 0; i < bars.size(); ++i) {
                const tarnvik::DailyBar& bar = bars[i];
                if (i > 0) FUZZ_CHECK(DateKey(bars[i - 1].date) < DateKey(bar.date));
                for (const double price : {bar.open, bar.high, bar.low, bar.close})
                    FUZZ_CHECK(std::isfinite(price) && price >= 0);
                FUZZ_CHECK(bar.low <= bar.open && bar.open <= bar.high);
                FUZZ_CHECK(bar.low <= bar.close && bar.close <= bar.high);
                FUZZ_CHECK(shown.dailyRanges[i].first == next);
                FUZZ_CHECK(shown.dailyRanges[i].last >= next);
                next = shown.dailyRanges[i].last + 1;
            }
            FUZZ_CHECK(next == kSeries.bars.size());
            for (const tarnvik::AppliedEvent& applied : shown.exRights)
                FUZZ_CHECK(applied.dailyIndex > 0 && applied.dailyIndex < kSeries.bars.size() &&
                           applied.factor > 0);
        }
    return 0;
}
