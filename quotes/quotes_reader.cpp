#include "quotes/quotes_reader.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "quotes/bar_collector.h"
#include "quotes/day_file_reader.h"
#include "quotes/regular_file.h"
#include "quotes/text_quotes_reader.h"

namespace tarnvik {
namespace {

// Enough to see the zero bytes of text and of the first records of a day file.
constexpr std::size_t kSniffBytes = 4096;
// The records whose dates tell a day file.
constexpr std::size_t kSniffRecords = 8;
// Years of plausible dates in a day file: a date's top two bytes are then 0x01 and 0x21..0x4F.
constexpr int kFirstPlausibleYear = 1900;
constexpr int kLastPlausibleYear = 2199;

constexpr const char* kOutOfMemory = "内存不足, 无法读取这个文件";

bool EndsWithDay(std::string_view name) {
    constexpr std::string_view kSuffix = ".day";
    if (name.size() < kSuffix.size()) return false;
    return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); });
}

bool IsPlausibleDayDate(std::string_view record) {
    std::uint32_t date = 0;
    for (std::size_t i = 0; i < 4; ++i)
        date |= std::uint32_t{static_cast<unsigned char>(record[i])} << (8 * i);
    const CivilDate civil{static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
                          static_cast<int>(date % 100)};
    return civil.year >= kFirstPlausibleYear && civil.year <= kLastPlausibleYear &&
           IsRealDate(civil);
}

// At least half of the first records (the first alone, of a file shorter than a record) carry a
// plausible date.
bool StartsWithDayRecords(std::string_view bytes) {
    const std::size_t records = std::min(bytes.size() / kDayRecordSize, kSniffRecords);
    if (records == 0) return bytes.size() >= 4 && IsPlausibleDayDate(bytes);
    std::size_t plausible = 0;
    for (std::size_t k = 0; k < records; ++k)
        plausible += IsPlausibleDayDate(bytes.substr(k * kDayRecordSize)) ? 1 : 0;
    return 2 * plausible >= records;
}

// UTF-16 with or without its byte-order mark: text that is mostly ASCII has a zero byte in
// nearly every pair, always on the same side; a day record has zero bytes on both sides.
bool LooksLikeUtf16(std::string_view sniff) {
    if (sniff.starts_with("\xFF\xFE") || sniff.starts_with("\xFE\xFF")) return true;
    std::size_t zeros[2] = {0, 0};
    const std::size_t pairs = sniff.size() / 2;
    for (std::size_t i = 0; i < 2 * pairs; ++i)
        if (sniff[i] == '\0') ++zeros[i % 2];
    const std::size_t more = std::max(zeros[0], zeros[1]);
    const std::size_t fewer = std::min(zeros[0], zeros[1]);
    return pairs >= 2 && 4 * more >= pairs && 16 * fewer <= more;
}

QuotesReadResult Read(std::string_view bytes, std::string_view fileName,
                      std::optional<PriceUnit> unit) {
    const PriceUnit priceUnit = unit.value_or(PriceUnitOfFileName(fileName));
    QuotesReadResult result;
    if (bytes.empty()) {
        result.error = "文件是空的";
        return result;
    }
    switch (DetectQuotesFormat(bytes, fileName)) {
        case QuotesFormat::Utf16Text:
            result.error = "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK";
            return result;
        case QuotesFormat::DayFile:
            result = ReadDayFile(bytes, priceUnit);
            break;
        case QuotesFormat::Text:
            result = ReadTextQuotes(bytes);
            break;
    }
    result.series.unit = priceUnit;
    if (result.ok() && result.series.bars.empty())
        result.error = result.series.skippedBars > 0
                           ? "没有可以画出的K线: " + SkippedBarsNote(result.series)
                           : "没有K线数据";
    return result;
}

}  // namespace

QuotesFormat DetectQuotesFormat(std::string_view bytes, std::string_view fileName) {
    const std::string_view sniff = bytes.substr(0, kSniffBytes);
    if (LooksLikeUtf16(sniff)) return QuotesFormat::Utf16Text;
    const bool hasNul = sniff.find('\0') != std::string_view::npos;
    const bool dayName = EndsWithDay(fileName);
    if ((hasNul || dayName) && StartsWithDayRecords(bytes)) return QuotesFormat::DayFile;
    if (hasNul && dayName) return QuotesFormat::DayFile;
    return QuotesFormat::Text;
}

QuotesReadResult ReadQuotes(std::string_view bytes, std::string_view fileName,
                            std::optional<PriceUnit> unit) {
    // The window reads with this too: running out of memory must not end it.
    try {
        return Read(bytes, fileName, unit);
    } catch (const std::bad_alloc&) {
        QuotesReadResult result;
        result.error = kOutOfMemory;
        return result;
    }
}

QuotesReadResult ReadQuotesFile(const std::string& path, std::optional<PriceUnit> unit) {
    try {
        const FileBytes file = ReadRegularFile(path, kMaxQuotesFileBytes);
        if (!file.error.empty()) {
            QuotesReadResult result;
            result.error = file.error;
            return result;
        }
        return ReadQuotes(file.bytes, path, unit);
    } catch (const std::bad_alloc&) {
        QuotesReadResult result;
        result.error = kOutOfMemory;
        return result;
    }
}

std::string QuotesFileMessage(std::string_view fileName, std::string_view error) {
    return "无法读取 " + std::string(fileName) + ": " + std::string(error);
}

std::string SkippedBarsNote(const BarSeries& series) {
    if (series.skippedBars == 0) return {};
    return "跳过 " + std::to_string(series.skippedBars) + " 根无效的K线, 第一根 " +
           series.firstSkippedReason;
}

}  // namespace tarnvik
