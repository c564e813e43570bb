#pragma once

#include <optional>
#include <span>

#include "platform/date_value.h"
#include "price/price_commands.h"
#include "projections/date_commands.h"
#include "quotes/daily_bar.h"
#include "turns/zigzag.h"

namespace tarnvik {

// What the evening's question asks of every stock: how far the zigzag must turn, which date
// command projects the windows, how many weekdays ahead a window counts as due and how close to
// a level (in percent of the close) the close must sit.
struct ScanSettings {
    double reversal = 0.08;                               // the zigzag's fraction: 0.08 for 8 %
    DateCommand command = DateCommandNamed("fibonacci");  // a focal one
    int withinWeekdays = 5;
    double nearPercent = 1.0;
};

// One end of the last swing: a confirmed pivot of the zigzag.
struct SwingEnd {
    TurnKind kind = TurnKind::kHigh;
    CivilDate date;
    double price = 0;
};

// The last swing of one series, the level of it nearest the last close and the first time
// window after the last bar.
struct StockSignal {
    CivilDate lastDate;  // the last bar's
    double close = 0;    // the last bar's
    SwingEnd start;      // A, the pivot before
    SwingEnd end;        // B, the last pivot
    // 高点下跌 (high B, low A) when B is a high, 低点上涨 (high A, low B) when it is a low.
    PriceCommand levelCommand = PriceCommand::kHighDown;
    PriceLevel level;              // the nearest, the first in the command's order on a tie
    double distancePercent = 0;    // |close - level| / close * 100, from the float level
    std::optional<int> windowDay;  // first projected day later than the last bar's date
    int windowWeekdays = 0;        // weekdays after the last bar's date up to the window's
    bool listed = false;           // near enough, with a window due within the weekdays
};

// The signal of bars in date order (as the readers give them); none with fewer than two pivots
// or without a level above 0. Reads the bars' dates, highs and lows and the last bar's close.
std::optional<StockSignal> FindStockSignal(std::span<const DailyBar> bars,
                                           const ScanSettings& settings);

// Monday to Friday among the days after `fromDay` up to and including `toDay` (days counted as
// date values count them); 0 when toDay is not after fromDay.
int WeekdaysAfter(int fromDay, int toDay);

}  // namespace tarnvik
