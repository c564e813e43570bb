/*
 * Reads a bar series for its last zigzag swing, the swing's price level nearest the last close,
 * and the first projected date after the last bar, then decides whether the stock is listed.
 * FindStockSignal chains FindTurningPoints, PriceCommandLevels and ProjectedDaysAfter, and
 * WeekdaysAfter counts the business days up to the window.
 */
#include "scan/stock_signal.h"

#include <cmath>
#include <vector>

#include "turns/projected_days.h"

namespace tarnvik {
namespace {

// The encoded value is dereferenced unchecked, so every date passed in must be one TryEncodeDate
// accepts.
int DayOf(const CivilDate& date) {
    return *TryEncodeDate(date.year, date.month, date.day);
}

SwingEnd EndOf(const TurningPoint& pivot, std::span<const DailyBar> bars) {
    return {pivot.kind, bars[static_cast<std::size_t>(pivot.bar)].date, pivot.price};
}

}  // namespace

int WeekdaysAfter(int fromDay, int toDay) {
    if (toDay <= fromDay) return 0;
    const int days = toDay - fromDay;
    // Whole weeks give five each. For example, from a Friday to ten days later: one week gives 5,
    // then the walk over Saturday, Sunday and Monday adds 1, for 6.
    int weekdays = days / 7 * 5;
    // The days of the last, partial week, walked from the one after fromDay.
    int sinceMonday = DaysSinceMonday(DayOfTheWeek(fromDay));
    for (int i = 0; i < days % 7; ++i) {
        sinceMonday = (sinceMonday + 1) % 7;
        if (sinceMonday < 5) ++weekdays;
    }
    return weekdays;
}

std::optional<StockSignal> FindStockSignal(std::span<const DailyBar> bars,
                                           const ScanSettings& settings) {
    const ZigzagResult zigzag = FindTurningPoints(bars, settings.reversal);
    if (zigzag.pivots.size() < 2) return std::nullopt;
    const TurningPoint& a = zigzag.pivots[zigzag.pivots.size() - 2];
    const TurningPoint& b = zigzag.pivots.back();

    StockSignal signal;
    signal.lastDate = bars.back().date;
    signal.close = bars.back().close;
    signal.start = EndOf(a, bars);
    signal.end = EndOf(b, bars);
    const bool afterHigh = b.kind == TurnKind::kHigh;
    signal.levelCommand = afterHigh ? PriceCommand::kHighDown : PriceCommand::kLowUp;
    // The high is passed first: B when the swing ended on a high, A otherwise.
    const std::vector<PriceLevel> levels =
        afterHigh ? PriceCommandLevels(signal.levelCommand, b.price, a.price)
                  : PriceCommandLevels(signal.levelCommand, a.price, b.price);
    if (levels.empty()) return std::nullopt;

    const double close = signal.close;
    const auto gap = [close](const PriceLevel& level) {
        return std::fabs(close - static_cast<double>(level.price));
    };
    // Strict < keeps the earliest level on a tie.
    const PriceLevel* nearest = &levels.front();
    for (const PriceLevel& level : levels)
        if (gap(level) < gap(*nearest)) nearest = &level;
    signal.level = *nearest;
    // For example, close 16.2 and level 16.18 give 0.02 / 16.2 * 100 ≈ 0.12.
    signal.distancePercent = gap(*nearest) / close * 100;

    const int lastDay = DayOf(signal.lastDate);
    // Keeps the smallest projected day strictly after the last bar, whatever order the days arrive
    // in; projections start from B's date.
    for (const int day : ProjectedDaysAfter(settings.command, DayOf(signal.end.date)))
        if (day > lastDay && (!signal.windowDay || day < *signal.windowDay)) signal.windowDay = day;
    if (signal.windowDay) signal.windowWeekdays = WeekdaysAfter(lastDay, *signal.windowDay);

    signal.listed = signal.distancePercent <= settings.nearPercent && signal.windowDay &&
                    signal.windowWeekdays <= settings.withinWeekdays;
    return signal;
}

}  // namespace tarnvik
