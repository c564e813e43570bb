#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quotes/daily_bar.h"

namespace tarnvik {

// True for a calendar day that exists (proleptic Gregorian, years 1..9999).
bool IsRealDate(const CivilDate& date);

// Why a bar with a real date cannot be drawn, or nullopt when it can. A bar whose open or close
// lies outside its high-low range is refused too: its candle body would stick out of its wick;
// so is a price above 10^7 yuan, beyond any real security.
std::optional<std::string_view> BarFault(const DailyBar& bar);

// What becomes of a second bar of a date already read.
enum class SameDate {
    kLastWins,  // it replaces the first
    kMerge,     // both make one bar: first open, highest high, lowest low, last close, sums
};

// How a file's places are named in messages: "第 12 行" or "第 3 条记录".
enum class PlaceKind { kLine, kRecord };

std::string PlaceName(PlaceKind kind, std::size_t index);

// Gathers the bars of one file. Bad bars are counted, the first with its place and reason;
// Finish() returns the series in date order with one bar per date. The bars kept never
// outnumber the days of the calendar, however many rows share dates, so memory stays
// proportional to the file.
class BarCollector {
  public:
    BarCollector(PlaceKind places, SameDate sameDate) : places_(places), sameDate_(sameDate) {}

    // `place` is the 0-based line or record the bar comes from.
    void Add(const DailyBar& bar, std::size_t place);
    void Skip(std::size_t place, std::string_view reason);
    // Counts `count` skipped bars from `place` on; `reason()` is asked only when the first of
    // them is the first of the file, the one the series names.
    template <typename Reason>
    void SkipWith(std::size_t place, Reason reason, std::size_t count = 1) {
        if (count == 0) return;
        if (series_.skippedBars == 0)
            Skip(place, reason());
        else
            ++series_.skippedBars;
        series_.skippedBars += static_cast<int>(count - 1);
    }
    // Room for up to `rows` bars (more than a calendar holds is never needed).
    void Reserve(std::size_t rows);

    BarSeries Finish() &&;

  private:
    // Where the bar of each date lies in the series, plus one (0: none yet); one page per year,
    // made only for the years a file goes back to.
    using YearSlots = std::array<std::uint32_t, 12 * 31>;

    void Keep(const DailyBar& bar);
    void Combine(DailyBar& kept, const DailyBar& bar) const;
    std::uint32_t& SlotOf(const CivilDate& date);

    PlaceKind places_;
    SameDate sameDate_;
    BarSeries series_;
    // Empty while the dates come in order; then the last bar is the only one a date can share.
    std::vector<std::unique_ptr<YearSlots>> slots_;
};

}  // namespace tarnvik
