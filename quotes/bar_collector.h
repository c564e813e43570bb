#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quotes/daily_bar.h"

namespace tarnvik {

// True for a calendar day that exists (proleptic Gregorian, years 1..9999).
bool IsRealDate(const CivilDate& date);

// Why a bar with a real date cannot be drawn, or nullopt when it can. A bar whose open or close
// lies outside its high-low range is refused too: its candle body would stick out of its wick;
// so is a price above 10^7 yuan, beyond any real security.
std::optional<std::string_view> BarFault(const DailyBar& bar);

// Gathers the bars of one file. Bad bars are counted, the first with its place and reason;
// Finish() returns the series in date order with one bar per date, the one read last winning.
class BarCollector {
  public:
    // `where` names the place in the file, e.g. "第 12 行" or "第 3 条记录".
    void Add(const DailyBar& bar, std::string_view where);
    void Skip(std::string_view where, std::string_view reason);
    void Reserve(std::size_t bars) { series_.bars.reserve(bars); }

    BarSeries Finish() &&;

  private:
    BarSeries series_;
};

}  // namespace tarnvik
