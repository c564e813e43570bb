/*
 * Builds day-file bytes from record values and renders read bars as text lines. Reader tests can
 * then give their input as values and compare the output as strings.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "quotes/daily_bar.h"

namespace tarnvik::test {

// Eight four-byte words make 32 bytes per record, in the order DayFileBytes writes them.
struct DayRecord {
    std::uint32_t date = 0;                               // yyyymmdd
    std::int32_t open = 0, high = 0, low = 0, close = 0;  // fen
    float amount = 0;
    std::uint32_t volume = 0;
    std::uint32_t reserved = 0;
};

inline void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The bytes of a terminal's day file holding these records.
inline std::string DayFileBytes(const std::vector<DayRecord>& records) {
    std::string bytes;
    for (const DayRecord& r : records) {
        AppendLittleEndian(bytes, r.date);
        // A negative price keeps its two's-complement bits, so a test can store a value that the
        // reader must refuse.
        for (const std::int32_t price : {r.open, r.high, r.low, r.close})
            AppendLittleEndian(bytes, static_cast<std::uint32_t>(price));
        // The float's bits are written unchanged, so the amount reads back exactly.
        AppendLittleEndian(bytes, std::bit_cast<std::uint32_t>(r.amount));
        AppendLittleEndian(bytes, r.volume);
        AppendLittleEndian(bytes, r.reserved);
    }
    return bytes;
}

// A bar as the tests compare it: "2024-01-02 7.04 7.1 6.98 7.05 1234".
inline std::string BarText(const DailyBar& bar) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", bar.date.year, bar.date.month, bar.date.day);
    // ShortestDecimal drops trailing zeros, as the expected 7.1 and 7 for 710 and 700 fen in the
    // tables show.
    return std::string(date) + " " + ShortestDecimal(bar.open) + " " + ShortestDecimal(bar.high) +
           " " + ShortestDecimal(bar.low) + " " + ShortestDecimal(bar.close) + " " +
           ShortestDecimal(bar.volume);
}

inline std::vector<std::string> BarTexts(const BarSeries& series) {
    std::vector<std::string> texts;
    for (const DailyBar& bar : series.bars)
        texts.push_back(BarText(bar));
    return texts;
}

}  // namespace tarnvik::test
