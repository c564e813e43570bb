#pragma once

#include <string_view>

#include "quotes/quotes_reader.h"

namespace tarnvik {

// Text exports: CSV, tab-, semicolon- or space-separated, UTF-8 or GBK, with a header row in
// Chinese or English somewhere among the first lines (a title line may come before it).
//
// Below the header, a row whose date field is not shaped like a date is no bar: at the end of
// the file (a source line such as "数据来源:通达信") it is dropped silently; followed by bars,
// it is counted as a skipped bar. A dated row that cannot be drawn - an impossible date, a price
// or volume that is no number, too few fields, or a bar that fails BarFault - is skipped and
// counted. The amount is informational: where it is no number it reads as 0.
QuotesReadResult ReadTextQuotes(std::string_view bytes);

}  // namespace tarnvik
