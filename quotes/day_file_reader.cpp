#include "quotes/day_file_reader.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "quotes/bar_collector.h"

namespace tarnvik {
namespace {

constexpr std::uint32_t kLotsMark = 0xC3640000u;
constexpr std::uint32_t kLotsMarkMask = 0xFFFFFF00u;

// Little-endian on disk; one load where the host is little-endian too.
std::uint32_t LittleEndian32(const char* at) {
    std::uint32_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, at, sizeof value);
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(at[i])} << (8 * i);
    }
    return value;
}

double ToYuan(std::uint32_t raw, PriceUnit unit) {
    // Signed on disk: a corrupt negative price must read as negative, not as 42 million yuan.
    return static_cast<std::int32_t>(raw) / UnitsPerYuan(unit);
}

DailyBar DecodeRecord(const char* record, PriceUnit unit) {
    const std::uint32_t date = LittleEndian32(record);
    DailyBar bar;
    bar.date = {static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
                static_cast<int>(date % 100)};
    bar.open = ToYuan(LittleEndian32(record + 4), unit);
    bar.high = ToYuan(LittleEndian32(record + 8), unit);
    bar.low = ToYuan(LittleEndian32(record + 12), unit);
    bar.close = ToYuan(LittleEndian32(record + 16), unit);
    const float amount = std::bit_cast<float>(LittleEndian32(record + 20));
    bar.amount = std::isfinite(amount) ? amount : 0.0;
    bar.volume = DayRecordVolume(LittleEndian32(record + 24), LittleEndian32(record + 28));
    return bar;
}

}  // namespace

double DayRecordVolume(std::uint32_t atOffset24, std::uint32_t atOffset28) {
    if ((atOffset28 & kLotsMarkMask) != kLotsMark) return atOffset24;
    return static_cast<double>(atOffset24) * 100 + (atOffset28 & 0xFFu);
}

QuotesReadResult ReadDayFile(std::string_view bytes, PriceUnit unit) {
    QuotesReadResult result;
    const std::size_t records = bytes.size() / kDayRecordSize;
    // A terminal rewrites a day's record while the day trades, so of records with one date the
    // last is the day's bar; rows of one date in a text export are an intraday export instead.
    BarCollector collector(PlaceKind::kRecord, SameDate::kLastWins);
    collector.Reserve(records);
    for (std::size_t k = 0; k < records; ++k)
        collector.Add(DecodeRecord(bytes.data() + k * kDayRecordSize, unit), k);
    if (const std::size_t tail = bytes.size() % kDayRecordSize; tail != 0)
        collector.Skip(
            records, "不完整(文件末尾只有 " + std::to_string(tail) + " 字节, 一条记录是 32 字节)");
    result.series = std::move(collector).Finish();
    return result;
}

}  // namespace tarnvik
