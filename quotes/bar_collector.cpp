#include "quotes/bar_collector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "platform/date_value.h"

namespace tarnvik {
namespace {

auto DateKey(const CivilDate& date) {
    return std::tie(date.year, date.month, date.day);
}

}  // namespace

bool IsRealDate(const CivilDate& date) {
    return date.year >= kMinYear && date.year <= kMaxYear && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

std::optional<std::string_view> BarFault(const DailyBar& bar) {
    // No security trades above ten million yuan: a larger price is a damaged record.
    constexpr double kHighestPrice = 1e7;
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

void BarCollector::Add(const DailyBar& bar, std::string_view where) {
    if (!IsRealDate(bar.date)) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "日期 %04d-%02d-%02d 不存在", bar.date.year,
                      bar.date.month, bar.date.day);
        Skip(where, reason);
        return;
    }
    if (const auto fault = BarFault(bar)) {
        Skip(where, *fault);
        return;
    }
    series_.bars.push_back(bar);
}

void BarCollector::Skip(std::string_view where, std::string_view reason) {
    if (series_.skippedBars++ == 0)
        series_.firstSkippedReason = std::string(where) + ": " + std::string(reason);
}

BarSeries BarCollector::Finish() && {
    auto& bars = series_.bars;
    // Stable, so that among bars of one date the file order survives and the last can win.
    std::stable_sort(bars.begin(), bars.end(), [](const DailyBar& a, const DailyBar& b) {
        return DateKey(a.date) < DateKey(b.date);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const bool lastOfItsDate = i + 1 == bars.size() || !(bars[i + 1].date == bars[i].date);
        if (lastOfItsDate) bars[kept++] = bars[i];
    }
    bars.resize(kept);
    return std::move(series_);
}

}  // namespace tarnvik
