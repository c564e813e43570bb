#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quotes/daily_bar.h"

namespace tarnvik {

// What reading one price-data file gave: its series, or why it cannot be read.
struct QuotesReadResult {
    BarSeries series;   // meaningful only without an error
    std::string error;  // one Chinese line naming the line or record at fault; empty on success
    bool ok() const { return error.empty(); }
};

enum class QuotesFormat { DayFile, Text };

// Text never holds a NUL byte and a day record nearly always does (the top byte of a price in
// fen), so the content decides; a name ending in ".day" claims a NUL-free file whose size and
// first date fit the day format.
QuotesFormat DetectQuotesFormat(std::string_view bytes, std::string_view fileName);

// Reads any format the chart opens. Besides the readers' own errors: an empty file, a UTF-16
// text, and a file without one drawable bar (the first skipped one named) cannot be read.
// The price unit is `unit` when given, else the one the file name implies.
QuotesReadResult ReadQuotes(std::string_view bytes, std::string_view fileName = {},
                            std::optional<PriceUnit> unit = std::nullopt);

// Reads a file from disk with ReadQuotes; a file that cannot be opened, or one too large to be
// price data, is an error too.
QuotesReadResult ReadQuotesFile(const std::string& path,
                                std::optional<PriceUnit> unit = std::nullopt);

// The one-line message for a file that cannot be read: "无法读取 NAME: ERROR".
std::string QuotesFileMessage(std::string_view fileName, std::string_view error);

// The one-line note on skipped bars: "跳过 3 根无效的K线, 第一根 第 12 行: 最高价低于最低价";
// empty when none was skipped.
std::string SkippedBarsNote(const BarSeries& series);

}  // namespace tarnvik
