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

enum class QuotesFormat { DayFile, Text, Utf16Text };

// The content decides, by more than one byte. UTF-16 shows as zero bytes on one side of each
// byte pair only (day records have them on both). A day file's first records have plausible
// dates (years 1900 to 2199, so each record's fourth byte is 0x01, a control character text never
// holds), and it has a NUL byte (the top byte of a price nearly always) or a name ending in
// ".day"; a .day file with NUL bytes is read as a day file even with bad dates, to name them.
// Anything else is text, which a stray NUL byte does not change.
QuotesFormat DetectQuotesFormat(std::string_view bytes, std::string_view fileName);

// Reads any format the chart opens. Besides the readers' own errors: an empty file, a UTF-16
// text, and a file without one drawable bar (the first skipped one named) cannot be read.
// The price unit is `unit` when given, else the one the file name implies. Memory stays
// proportional to the bytes; should it run out all the same, that is an error too, never an
// exception.
QuotesReadResult ReadQuotes(std::string_view bytes, std::string_view fileName = {},
                            std::optional<PriceUnit> unit = std::nullopt);

// Forty years of day records take 300 KB and a CSV of them about 1 MB; anything near this is no
// price file and would only exhaust memory.
inline constexpr std::size_t kMaxQuotesFileBytes = 256u << 20;

// Reads a file from disk with ReadQuotes; a file that cannot be opened, one too large to be
// price data, and anything that is not a regular file (refused at once: a pipe would block) is
// an error too.
QuotesReadResult ReadQuotesFile(const std::string& path,
                                std::optional<PriceUnit> unit = std::nullopt);

// The one-line message for a file that cannot be read: "无法读取 NAME: ERROR".
std::string QuotesFileMessage(std::string_view fileName, std::string_view error);

// The one-line note on skipped bars: "跳过 3 根无效的K线, 第一根 第 12 行: 最高价低于最低价";
// empty when none was skipped.
std::string SkippedBarsNote(const BarSeries& series);

}  // namespace tarnvik
