/*
 * Computes the summary of a range of bars and formats it as the lines of the chart's statistics
 * box. ComputeRangeStats puts the indices in order, clamps them to the bars, takes the values of
 * the first and last bar, and accumulates extremes and totals over the range. It then derives the
 * change and the percentages from the base. RangeStatsLines only formats a RangeStats computed
 * beforehand.
 */
#include "chart/range_stats.h"

#include <algorithm>

#include "platform/date_format.h"
#include "platform/number_format.h"

namespace tarnvik {
namespace {

std::string Signed(double value, int decimals) {
    const std::string text = FormatFixed(value, decimals);
    // A plus sign is added only when the text neither starts with '-' nor is all zeros and points;
    // e.g. 0.00 stays as it is and 1.50 becomes +1.50.
    return text.front() == '-' || text.find_first_not_of("0.") == std::string::npos ? text
                                                                                    : "+" + text;
}

int DayNumber(const CivilDate& d) {
    // A date that cannot be encoded counts as day 0.
    return TryEncodeDate(d.year, d.month, d.day).value_or(0);
}

}  // namespace

std::optional<RangeStats> ComputeRangeStats(std::span<const DailyBar> bars, int first, int last) {
    // The bounds may come in either order. After the swap they are cut to 0..n-1, e.g. -3..2
    // becomes 0..2. A range wholly outside the bars, or empty bars where last becomes -1, gives
    // nullopt.
    if (first > last) std::swap(first, last);
    const int n = static_cast<int>(bars.size());
    first = std::max(first, 0);
    last = std::min(last, n - 1);
    if (first > last) return std::nullopt;
    RangeStats s;
    const DailyBar& a = bars[static_cast<std::size_t>(first)];
    const DailyBar& z = bars[static_cast<std::size_t>(last)];
    s.firstBar = first;
    s.lastBar = last;
    s.firstDate = a.date;
    s.lastDate = z.date;
    s.bars = last - first + 1;
    // Both ends are counted, e.g. Monday to Friday of one week gives 5.
    s.calendarDays = DayNumber(z.date) - DayNumber(a.date) + 1;
    s.open = a.open;
    s.close = z.close;
    s.baseIsPreviousClose = first > 0;
    // For a range starting after bar 0, the previous bar's close is the base; otherwise the first
    // bar's own open is.
    s.base = first > 0 ? bars[static_cast<std::size_t>(first - 1)].close : a.open;
    // Seeding with the first bar is harmless, since the loop visits it again.
    s.highest = a.high;
    s.lowest = a.low;
    for (int i = first; i <= last; ++i) {
        const DailyBar& b = bars[static_cast<std::size_t>(i)];
        s.highest = std::max(s.highest, b.high);
        s.lowest = std::min(s.lowest, b.low);
        s.volume += b.volume;
        s.amount += b.amount;
    }
    s.change = s.close - s.base;
    // With a base of 0 or below both percentages stay 0, so nothing is divided by zero.
    if (s.base > 0) {
        s.changePercent = s.change / s.base * 100;
        s.amplitudePercent = (s.highest - s.lowest) / s.base * 100;
    }
    return s;
}

std::vector<std::string> RangeStatsLines(const RangeStats& s, int priceDecimals) {
    std::vector<std::string> lines = {
        "区间统计",
        IsoDate(s.firstDate) + " 至 " + IsoDate(s.lastDate),
        "K线数 " + std::to_string(s.bars) + "  自然日 " + std::to_string(s.calendarDays),
        "开盘 " + FormatFixed(s.open, priceDecimals) + "  收盘 " +
            FormatFixed(s.close, priceDecimals),
        "涨跌 " + Signed(s.change, priceDecimals) + "  涨跌幅 " + Signed(s.changePercent, 2) + "%",
        "最高 " + FormatFixed(s.highest, priceDecimals) + "  最低 " +
            FormatFixed(s.lowest, priceDecimals),
        "振幅 " + FormatFixed(s.amplitudePercent, 2) + "%（相对" +
            (s.baseIsPreviousClose ? "前收盘 " : "首日开盘 ") + FormatFixed(s.base, priceDecimals) +
            "）",
        "总量 " + FormatWanYi(s.volume),
    };
    // The amount line appears only when the bars carry a positive amount.
    if (s.amount > 0) lines.push_back("总额 " + FormatWanYi(s.amount));
    return lines;
}

}  // namespace tarnvik
