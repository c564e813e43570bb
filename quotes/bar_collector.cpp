/*
 * Checks daily bars and collects them into a BarSeries with one bar per date, sorted by date. Add
 * rejects bars with impossible dates or inconsistent prices, counting skipped bars and keeping the
 * reason for the first. Keep appends in-order bars directly. At the first out-of-order date it
 * builds per-year tables that map each date to its bar's 1-based position, looks every later bar
 * up there, and Finish then sorts. Bars on a date already held are merged by the SameDate rule.
 */
#include "quotes/bar_collector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <tuple>

#include "platform/date_value.h"

namespace tarnvik {
namespace {

// The days from 0001-01-01 to 9999-12-31: no series has more bars than this.
constexpr std::size_t kCalendarDays = 3652059;

// tie makes tuples of references whose < compares year, then month, then day.
auto DateKey(const CivilDate& date) {
    return std::tie(date.year, date.month, date.day);
}

}  // namespace

bool IsRealDate(const CivilDate& date) {
    // The day must lie within DaysInMonth, so a 29 February outside a leap year is rejected.
    return date.year >= kMinYear && date.year <= kMaxYear && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::optional<std::string_view> BarFault(const DailyBar& bar) {
    // No security trades above ten million yuan: a larger price is a damaged record.
    constexpr double kHighestPrice = 1e7;
    // Nearly every bar is good, and then one chain of comparisons says so (a NaN fails any).
    if (bar.low > 0 && bar.low <= bar.high && bar.high <= kHighestPrice && bar.open >= bar.low &&
        bar.open <= bar.high && bar.close >= bar.low && bar.close <= bar.high && bar.volume >= 0 &&
        bar.volume <= std::numeric_limits<double>::max())
        return std::nullopt;
    // Reached only when the chain fails. The checks run in a fixed order and the first one hit is
    // reported, so a NaN high reports 价格不是正数 rather than an ordering fault.
    for (const double price : {bar.open, bar.high, bar.low, bar.close})
        if (!std::isfinite(price) || price <= 0) return "价格不是正数";
    for (const double price : {bar.open, bar.high, bar.low, bar.close})
        if (price > kHighestPrice) return "价格高于一千万元";
    if (bar.high < bar.low) return "最高价低于最低价";
    if (bar.open < bar.low || bar.open > bar.high) return "开盘价不在最低价与最高价之间";
    if (bar.close < bar.low || bar.close > bar.high) return "收盘价不在最低价与最高价之间";
    if (!std::isfinite(bar.volume) || bar.volume < 0) return "成交量不是非负数";
    return std::nullopt;
}

std::string PlaceName(PlaceKind kind, std::size_t index) {
    return "第 " + std::to_string(index + 1) + (kind == PlaceKind::kLine ? " 行" : " 条记录");
}

void BarCollector::Add(const DailyBar& bar, std::size_t place) {
    if (!IsRealDate(bar.date)) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "日期 %04d-%02d-%02d 不存在", bar.date.year,
                      bar.date.month, bar.date.day);
        Skip(place, reason);
        return;
    }
    if (const auto fault = BarFault(bar)) {
        Skip(place, *fault);
        return;
    }
    Keep(bar);
}

void BarCollector::Skip(std::size_t place, std::string_view reason) {
    // The count rises on every skip, but only the first skip, with a count of 0 before it, records
    // its place and reason.
    if (series_.skippedBars++ == 0)
        series_.firstSkippedReason = PlaceName(places_, place) + ": " + std::string(reason);
}

void BarCollector::Reserve(std::size_t rows) {
    // Capped at the calendar's day count, since a series holds at most one bar per date; rows
    // beyond that can only be skipped or merged.
    series_.bars.reserve(std::min(rows, kCalendarDays));
}

void BarCollector::Combine(DailyBar& kept, const DailyBar& bar) const {
    // kLastWins replaces the kept bar outright. Otherwise the day widens: high and low take the
    // extremes, close is the later bar's, volume and amount add up, and open stays the first
    // bar's.
    if (sameDate_ == SameDate::kLastWins) {
        kept = bar;
        return;
    }
    kept.high = std::max(kept.high, bar.high);
    kept.low = std::min(kept.low, bar.low);
    kept.close = bar.close;
    kept.volume += bar.volume;
    kept.amount += bar.amount;
}

std::uint32_t& BarCollector::SlotOf(const CivilDate& date) {
    // Each year's table is made only when a date in that year is first looked up.
    std::unique_ptr<YearSlots>& year = slots_[static_cast<std::size_t>(date.year - kMinYear)];
    if (!year) year = std::make_unique<YearSlots>();  // zeroed
    // Each month gets 31 slots whatever its length, so 2024-03-05 maps to (3−1)·31 + 5 − 1 = 66. A
    // slot of 0 means no bar; otherwise it holds the bar's index + 1.
    return (*year)[static_cast<std::size_t>((date.month - 1) * 31 + date.day - 1)];
}

void BarCollector::Keep(const DailyBar& bar) {
    auto& bars = series_.bars;
    // Empty slots_ means each bar so far came in strictly ascending date order.
    if (slots_.empty()) {
        if (bars.empty() || DateKey(bars.back().date) < DateKey(bar.date)) {
            bars.push_back(bar);
            return;
        }
        if (bars.back().date == bar.date) {
            Combine(bars.back(), bar);
            return;
        }
        // Out of order: from here on each date is looked up.
        slots_.resize(static_cast<std::size_t>(kMaxYear - kMinYear + 1));
        for (std::size_t i = 0; i < bars.size(); ++i)
            SlotOf(bars[i].date) = static_cast<std::uint32_t>(i + 1);
    }
    std::uint32_t& slot = SlotOf(bar.date);
    if (slot != 0) {
        Combine(bars[slot - 1], bar);
        return;
    }
    bars.push_back(bar);
    // The size after push_back is the new bar's index plus one.
    slot = static_cast<std::uint32_t>(bars.size());
}

// Only the out-of-order path needs sorting; in-order bars are already ascending.
BarSeries BarCollector::Finish() && {
    if (!slots_.empty()) {
        // One bar per date by now, so any sort gives the one order.
        std::sort(
            series_.bars.begin(), series_.bars.end(),
            [](const DailyBar& a, const DailyBar& b) { return DateKey(a.date) < DateKey(b.date); });
        slots_.clear();
    }
    // Finish runs on an rvalue collector, as std::move(collector).Finish(), and moves the series
    // out.
    return std::move(series_);
}

}  // namespace tarnvik
