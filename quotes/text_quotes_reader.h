#pragma once

#include <string_view>

#include "quotes/quotes_reader.h"

namespace tarnvik {

// Text exports: CSV, tab-, semicolon- or space-separated, UTF-8 or GBK, with a header row in
// Chinese or English somewhere among the first lines (a title line may come before it). Each
// header field is read as UTF-8 where it is valid UTF-8 and as GBK otherwise, so a note in the
// other encoding on one line changes nothing; dates and numbers are ASCII in both.
//
// Below the header, a row whose date field is not shaped like a date is no bar: at the end of
// the file (a source line such as "数据来源:通达信") it is dropped silently; followed by bars,
// it is counted as a skipped bar. A dated row that cannot be drawn - an impossible date, a price
// or volume that is no number, too few fields, a line too long to be a row, or a bar that fails
// BarFault - is skipped and counted. Rows of one date (an intraday export) make the day's bar.
// The amount is informational: where it is no number it reads as 0.
//
// Lines longer than kMaxLineBytes, or header lines of more than kMaxFields fields, are no price
// data: the text is read as views into `bytes`, and nothing grows with a line but the line.
inline constexpr std::size_t kMaxLineBytes = 65536;
inline constexpr std::size_t kMaxFields = 1024;

QuotesReadResult ReadTextQuotes(std::string_view bytes);

}  // namespace tarnvik
