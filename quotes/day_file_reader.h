#pragma once

#include <cstdint>
#include <string_view>

#include "quotes/quotes_reader.h"

namespace tarnvik {

// The per-stock day files of common Chinese trading terminals (sh600000.day): 32-byte
// little-endian records of date (yyyymmdd), open, high, low, close (whole units of the price
// unit), amount (32-bit float, yuan), volume and 4 reserved bytes. A file whose size is not a
// whole number of records (a terminal still writing it) gives its complete records; the partial
// one at the end is counted as a skipped bar.
inline constexpr std::size_t kDayRecordSize = 32;

QuotesReadResult ReadDayFile(std::string_view bytes, PriceUnit unit);

// The volume a record holds: the whole number at offset 24, except where the word at offset 28
// reads 0xC36400XX: there the terminal counted lots of 100, and the volume is that number times
// 100 plus XX. May exceed 2^32.
double DayRecordVolume(std::uint32_t atOffset24, std::uint32_t atOffset28);

}  // namespace tarnvik
