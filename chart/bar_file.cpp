#include "chart/bar_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace tarnvik {
namespace {

// ---------------------------------------------------------------------------------------------
// TEMPORARY: a minimal reader of comma- or tab-separated text with the header
// date,open,high,low,close[,volume] (any case) or 日期,开盘,最高,最低,收盘[,成交量], UTF-8, dates
// as 2024-01-02 or 20240102. It stands in for the price-data readers of quotes/ until they are
// in; ReadBarBytes below is the one place that changes then.
// ---------------------------------------------------------------------------------------------

std::vector<std::string_view> SplitFields(std::string_view line) {
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        std::string_view field = line.substr(start, end - start);
        while (!field.empty() && (field.front() == ' ' || field.front() == '"'))
            field.remove_prefix(1);
        while (!field.empty() &&
               (field.back() == ' ' || field.back() == '"' || field.back() == '\r'))
            field.remove_suffix(1);
        fields.push_back(field);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<CivilDate> Date(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '-' && c != '/')
            return std::nullopt;
    if (digits.size() != 8) return std::nullopt;
    const CivilDate d{std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)),
                      std::stoi(digits.substr(6, 2))};
    if (!TryEncodeDate(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

BarFileResult TemporaryReadDelimitedText(std::string_view bytes, std::string_view fileName) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    BarSeries series;
    std::istringstream in{std::string(bytes)};
    std::string line;
    bool header = false;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const auto fields = SplitFields(line);
        if (!header) {
            header = !fields.empty() && (fields[0] == "日期" || fields[0] == "Date" ||
                                         fields[0] == "date" || fields[0] == "DATE");
            continue;
        }
        if (fields.size() < 5) continue;
        const auto date = Date(fields[0]);
        const auto open = Number(fields[1]), high = Number(fields[2]), low = Number(fields[3]),
                   close = Number(fields[4]);
        if (!date || !open || !high || !low || !close) continue;
        const double volume = fields.size() > 5 ? Number(fields[5]).value_or(0) : 0;
        if (*high < *low || *open <= 0 || *low <= 0) {
            if (series.skippedBars++ == 0)
                series.firstSkippedReason = "第 " + std::to_string(lineNumber) + " 行";
            continue;
        }
        series.bars.push_back({*date, *open, *high, *low, *close, volume, 0});
    }
    if (!header) return {std::nullopt, std::string(fileName) + ": 不是可识别的行情文件"};
    const auto key = [](const DailyBar& b) {
        return b.date.year * 10000 + b.date.month * 100 + b.date.day;
    };
    std::stable_sort(series.bars.begin(), series.bars.end(),
                     [&](const DailyBar& a, const DailyBar& b) { return key(a) < key(b); });
    // Duplicate dates keep the last bar read.
    std::vector<DailyBar> unique;
    for (const DailyBar& b : series.bars) {
        if (!unique.empty() && key(unique.back()) == key(b))
            unique.back() = b;
        else
            unique.push_back(b);
    }
    series.bars = std::move(unique);
    return {std::move(series), {}};
}

}  // namespace

BarFileResult ReadBarBytes(std::string_view bytes, std::string_view fileName) {
    // INTEGRATION POINT: call the quotes/ reader here (bytes and file name in, series or
    // message out) and delete the temporary reader above.
    return TemporaryReadDelimitedText(bytes, fileName);
}

BarFileResult ReadBarFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, path + ": 无法打开文件"};
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return {std::nullopt, path + ": 读取失败"};
    return ReadBarBytes(bytes, path);
}

}  // namespace tarnvik
