#include "quotes/text_quotes_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "quotes/bar_collector.h"
#include "quotes/column_names.h"
#include "quotes/delimited_text.h"
#include "quotes/field_values.h"
#include "quotes/text_encoding.h"

namespace tarnvik {
namespace {

constexpr QuoteColumn kRequiredColumns[] = {QuoteColumn::Date, QuoteColumn::Open, QuoteColumn::High,
                                            QuoteColumn::Low, QuoteColumn::Close};
constexpr QuoteColumn kNumberColumns[] = {QuoteColumn::Open, QuoteColumn::High, QuoteColumn::Low,
                                          QuoteColumn::Close, QuoteColumn::Volume};

// A header further down than this is no header of an export.
constexpr int kHeaderSearchLines = 50;
// Fewer of the required columns than this and a line is not taken for a broken header.
constexpr int kHeaderLikeColumns = 3;
constexpr std::size_t kShownFieldBytes = 32;

using ColumnIndex = std::array<int, kQuoteColumnCount>;  // field index per column, -1 absent

struct Layout {
    std::size_t headerLine = 0;
    Separator separator = Separator::Comma;
    ColumnIndex index{};
};

int& At(ColumnIndex& index, QuoteColumn column) {
    return index[static_cast<std::size_t>(column)];
}
int At(const ColumnIndex& index, QuoteColumn column) {
    return index[static_cast<std::size_t>(column)];
}

ColumnIndex MapColumns(const std::vector<std::string>& fields) {
    ColumnIndex index;
    index.fill(-1);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (const auto column = ColumnFromHeader(fields[i]); column && At(index, *column) < 0)
            At(index, *column) = static_cast<int>(i);
    return index;
}

int RequiredPresent(const ColumnIndex& index) {
    return static_cast<int>(std::count_if(std::begin(kRequiredColumns), std::end(kRequiredColumns),
                                          [&](QuoteColumn c) { return At(index, c) >= 0; }));
}

std::string LineName(std::size_t lineIndex) {
    return "第 " + std::to_string(lineIndex + 1) + " 行";
}

// A field as a message quotes it: control characters replaced, long ones shortened at a
// character boundary.
std::string Shown(std::string_view field) {
    std::string shown;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        if (shown.size() >= kShownFieldBytes && (c & 0xC0) != 0x80) {
            shown += "…";
            break;
        }
        shown += (c < 0x20 || c == 0x7F) ? '?' : field[i];
    }
    return "“" + shown + "”";
}

bool StartsWithDate(std::string_view line) {
    return std::any_of(std::begin(kSeparators), std::end(kSeparators), [&](Separator separator) {
        return ParseDateField(SplitFields(line, separator).front()).has_value();
    });
}

std::string MissingColumnsMessage(std::size_t line, const ColumnIndex& index) {
    std::string names;
    for (const QuoteColumn column : kRequiredColumns) {
        if (At(index, column) >= 0) continue;
        if (!names.empty()) names += "、";
        names += "“" + std::string(ColumnTitle(column)) + "”";
    }
    return LineName(line) + ": 表头缺少" + names + "列";
}

// Finds the header among the first lines; an error when there is none.
std::optional<Layout> FindHeader(const std::vector<std::string_view>& lines, std::string& error) {
    std::optional<std::pair<std::size_t, ColumnIndex>> brokenHeader;
    int looked = 0;
    for (std::size_t i = 0; i < lines.size() && looked < kHeaderSearchLines; ++i) {
        if (IsBlank(lines[i])) continue;
        ++looked;
        if (StartsWithDate(lines[i])) break;  // data before any header
        for (const Separator separator : kSeparators) {
            const ColumnIndex index = MapColumns(SplitFields(lines[i], separator));
            const int present = RequiredPresent(index);
            if (present == std::ssize(kRequiredColumns)) return Layout{i, separator, index};
            // The first line that looks like a header names what it lacks, under the separator
            // that finds most of it.
            const bool sameLine = brokenHeader && brokenHeader->first == i;
            if (present >= kHeaderLikeColumns &&
                (!brokenHeader || (sameLine && present > RequiredPresent(brokenHeader->second))))
                brokenHeader.emplace(i, index);
        }
    }
    error = brokenHeader ? MissingColumnsMessage(brokenHeader->first, brokenHeader->second)
                         : "没有找到表头(需要 日期、开盘、最高、最低、收盘 列)";
    return std::nullopt;
}

struct RowReading {
    std::optional<DailyBar> bar;
    std::string fault;  // why a dated row is no bar
};

RowReading ReadRow(const std::vector<std::string>& fields, const ColumnIndex& index,
                   const CivilDate& date) {
    const int needed = *std::max_element(index.begin(), index.end()) + 1;
    if (std::ssize(fields) < needed)
        return {std::nullopt, "字段不足(需要 " + std::to_string(needed) + " 个, 只有 " +
                                  std::to_string(fields.size()) + " 个)"};
    DailyBar bar;
    bar.date = date;
    double* const targets[] = {&bar.open, &bar.high, &bar.low, &bar.close, &bar.volume};
    for (std::size_t k = 0; k < std::size(kNumberColumns); ++k) {
        const int at = At(index, kNumberColumns[k]);
        if (at < 0) continue;  // only the volume may be absent
        const std::string& text = fields[static_cast<std::size_t>(at)];
        const auto value = ParseNumberField(text);
        if (!value) {
            const std::string title(ColumnTitle(kNumberColumns[k]));
            return {std::nullopt, text.empty() ? title + "为空" : title + Shown(text) + "不是数字"};
        }
        *targets[k] = *value;
    }
    bar.volume = std::round(bar.volume);
    if (const int at = At(index, QuoteColumn::Amount); at >= 0)
        bar.amount = ParseNumberField(fields[static_cast<std::size_t>(at)]).value_or(0.0);
    return {bar, {}};
}

}  // namespace

QuotesReadResult ReadTextQuotes(std::string_view bytes) {
    QuotesReadResult result;
    const std::string text = DecodeExportText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto layout = FindHeader(lines, result.error);
    if (!layout) return result;

    BarCollector collector;
    collector.Reserve(lines.size() - layout->headerLine);
    // Undated rows wait here: followed by a bar they were bad bars, at the end a source line.
    std::vector<std::pair<std::size_t, std::string>> undated;
    bool anyDated = false;
    for (std::size_t i = layout->headerLine + 1; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        const auto fields = SplitFields(lines[i], layout->separator);
        const int dateAt = At(layout->index, QuoteColumn::Date);
        const std::string dateText = dateAt < std::ssize(fields) ? fields[dateAt] : "";
        const auto date = ParseDateField(dateText);
        if (!date) {
            undated.emplace_back(i, dateText);
            continue;
        }
        for (const auto& [line, shownDate] : undated)
            collector.Skip(LineName(line), "日期" + Shown(shownDate) + "无法识别");
        undated.clear();
        anyDated = true;

        const RowReading row = ReadRow(fields, layout->index, *date);
        if (row.bar)
            collector.Add(*row.bar, LineName(i));
        else
            collector.Skip(LineName(i), row.fault);
    }
    if (!anyDated) {
        result.error = undated.empty()
                           ? "表头之后没有数据"
                           : LineName(undated.front().first) + ": 日期" +
                                 Shown(undated.front().second) + "无法识别, 表头之后没有一行是K线";
        return result;
    }
    result.series = std::move(collector).Finish();
    return result;
}

}  // namespace tarnvik
