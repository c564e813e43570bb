#include "quotes/day_file_reader.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "quotes/bar_collector.h"

namespace tarnvik {
namespace {

// Assembled byte by byte, so the result is the same on any host.
std::uint32_t LittleEndian32(std::string_view record, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(record[offset + i])} << (8 * i);
    return value;
}

double ToYuan(std::uint32_t raw, PriceUnit unit) {
    // Signed on disk: a corrupt negative price must read as negative, not as 42 million yuan.
    return static_cast<std::int32_t>(raw) / UnitsPerYuan(unit);
}

DailyBar DecodeRecord(std::string_view record, PriceUnit unit) {
    const std::uint32_t date = LittleEndian32(record, 0);
    DailyBar bar;
    bar.date = {static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
                static_cast<int>(date % 100)};
    bar.open = ToYuan(LittleEndian32(record, 4), unit);
    bar.high = ToYuan(LittleEndian32(record, 8), unit);
    bar.low = ToYuan(LittleEndian32(record, 12), unit);
    bar.close = ToYuan(LittleEndian32(record, 16), unit);
    const float amount = std::bit_cast<float>(LittleEndian32(record, 20));
    bar.amount = std::isfinite(amount) ? amount : 0.0;
    bar.volume = LittleEndian32(record, 24);
    return bar;
}

}  // namespace

QuotesReadResult ReadDayFile(std::string_view bytes, PriceUnit unit) {
    QuotesReadResult result;
    const std::size_t records = bytes.size() / kDayRecordSize;
    if (bytes.size() % kDayRecordSize != 0) {
        result.error = "第 " + std::to_string(records + 1) + " 条记录不完整(文件长 " +
                       std::to_string(bytes.size()) + " 字节, 不是 32 的整数倍)";
        return result;
    }
    BarCollector collector;
    collector.Reserve(records);
    for (std::size_t k = 0; k < records; ++k)
        collector.Add(DecodeRecord(bytes.substr(k * kDayRecordSize, kDayRecordSize), unit),
                      "第 " + std::to_string(k + 1) + " 条记录");
    result.series = std::move(collector).Finish();
    return result;
}

}  // namespace tarnvik
