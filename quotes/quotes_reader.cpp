#include "quotes/quotes_reader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "quotes/bar_collector.h"
#include "quotes/day_file_reader.h"
#include "quotes/text_quotes_reader.h"

namespace tarnvik {
namespace {

// Forty years of day records take 300 KB and a CSV of them about 1 MB; anything near this is no
// price file and would only exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Enough to see a NUL in the first records of a day file.
constexpr std::size_t kSniffBytes = 4096;

bool EndsWithDay(std::string_view name) {
    constexpr std::string_view kSuffix = ".day";
    if (name.size() < kSuffix.size()) return false;
    return std::equal(kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); });
}

bool StartsWithDayRecord(std::string_view bytes) {
    if (bytes.empty() || bytes.size() % kDayRecordSize != 0) return false;
    std::uint32_t date = 0;
    for (std::size_t i = 0; i < 4; ++i)
        date |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return IsRealDate({static_cast<int>(date / 10000), static_cast<int>(date / 100 % 100),
                       static_cast<int>(date % 100)});
}

bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

QuotesFormat DetectQuotesFormat(std::string_view bytes, std::string_view fileName) {
    if (bytes.substr(0, kSniffBytes).find('\0') != std::string_view::npos)
        return QuotesFormat::DayFile;
    if (EndsWithDay(fileName) && StartsWithDayRecord(bytes)) return QuotesFormat::DayFile;
    return QuotesFormat::Text;
}

QuotesReadResult ReadQuotes(std::string_view bytes, std::string_view fileName,
                            std::optional<PriceUnit> unit) {
    const PriceUnit priceUnit = unit.value_or(PriceUnitOfFileName(fileName));
    QuotesReadResult result;
    if (bytes.empty()) {
        result.error = "文件是空的";
        return result;
    }
    if (IsUtf16(bytes) && !EndsWithDay(fileName)) {
        result.error = "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK";
        return result;
    }
    result = DetectQuotesFormat(bytes, fileName) == QuotesFormat::DayFile
                 ? ReadDayFile(bytes, priceUnit)
                 : ReadTextQuotes(bytes);
    result.series.unit = priceUnit;
    if (result.ok() && result.series.bars.empty())
        result.error = result.series.skippedBars > 0
                           ? "没有可以画出的K线: " + SkippedBarsNote(result.series)
                           : "没有K线数据";
    return result;
}

QuotesReadResult ReadQuotesFile(const std::string& path, std::optional<PriceUnit> unit) {
    QuotesReadResult result;
    // The path is UTF-8; on Windows only a wide path reaches a file whose name is Chinese.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        result.error = "这是一个文件夹, 不是文件";
        return result;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        result.error = "无法打开文件";
        return result;
    }
    std::string bytes;
    char buffer[65536];
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (bytes.size() > kMaxFileBytes) {
            result.error = "文件太大, 不像是行情数据";
            return result;
        }
    }
    if (stream.bad()) {
        result.error = "无法读取文件内容";
        return result;
    }
    return ReadQuotes(bytes, path, unit);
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
