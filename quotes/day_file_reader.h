#pragma once

#include <string_view>

#include "quotes/quotes_reader.h"

namespace tarnvik {

// The per-stock day files of common Chinese trading terminals (sh600000.day): 32-byte
// little-endian records of date (yyyymmdd), open, high, low, close (whole units of the price
// unit), amount (32-bit float,
// yuan), volume and 4 reserved bytes. A size that is not a whole number of records is an error
// naming the incomplete record.
inline constexpr std::size_t kDayRecordSize = 32;

QuotesReadResult ReadDayFile(std::string_view bytes, PriceUnit unit);

}  // namespace tarnvik
