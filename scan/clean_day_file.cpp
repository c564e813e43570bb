#include "scan/clean_day_file.h"

#include <cstdint>

#include "platform/date_value.h"

namespace tarnvik {
namespace {

constexpr std::size_t kRecordBytes = 32;

std::uint32_t LittleEndian32(const char* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(at[i])} << (8 * i);
    return value;
}

std::int32_t Signed32(const char* at) {
    return static_cast<std::int32_t>(LittleEndian32(at));
}

}  // namespace

std::optional<std::span<const DailyBar>> DecodeCleanDayFile(std::string_view bytes, PriceUnit unit,
                                                            std::vector<DailyBar>& buffer) {
    if (bytes.empty() || bytes.size() % kRecordBytes != 0) return std::nullopt;
    const std::size_t count = bytes.size() / kRecordBytes;
    if (buffer.size() < count) buffer.resize(count);
    // As the readers: a whole number of units divided by the units per yuan, in double.
    const double unitsPerYuan = UnitsPerYuan(unit);
    std::uint32_t previousDate = 0;
    // Bars come a month at a time: the month's length is looked up once per month.
    std::uint32_t monthOfLength = 0;
    int monthLength = 0;
    const char* record = bytes.data();
    for (std::size_t i = 0; i < count; ++i, record += kRecordBytes) {
        const std::uint32_t date = LittleEndian32(record);
        const int year = static_cast<int>(date / 10000);
        const int month = static_cast<int>(date / 100 % 100);
        const int day = static_cast<int>(date % 100);
        if (date / 100 != monthOfLength) {
            monthOfLength = date / 100;
            monthLength = year >= kMinYear && year <= kMaxYear ? DaysInMonth(year, month) : 0;
        }
        // yyyymmdd of real dates orders as the dates do.
        if (date <= previousDate || day < 1 || day > monthLength) return std::nullopt;
        previousDate = date;
        const std::int32_t open = Signed32(record + 4), high = Signed32(record + 8),
                           low = Signed32(record + 12), close = Signed32(record + 16);
        // On whole units the readers' checks on yuan read the same: dividing by the units per
        // yuan keeps every order and every equality of 32-bit whole numbers.
        if (low <= 0 || high < low || open < low || open > high || close < low || close > high)
            return std::nullopt;
        buffer[i] = {{year, month, day}, 0, high / unitsPerYuan, low / unitsPerYuan, 0, 0, 0};
    }
    record -= kRecordBytes;
    buffer[count - 1].open = Signed32(record + 4) / unitsPerYuan;
    buffer[count - 1].close = Signed32(record + 16) / unitsPerYuan;
    return std::span<const DailyBar>(buffer.data(), count);
}

}  // namespace tarnvik
