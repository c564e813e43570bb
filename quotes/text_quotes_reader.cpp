#include "quotes/text_quotes_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/gbk.h"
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
// No column name with its unit is longer; a longer field is not decoded to be looked up.
constexpr std::size_t kLongestColumnName = 64;
constexpr std::size_t kShownFieldBytes = 32;
// The shortest row that can be a bar: "20240102,1,1,1,1" and its line end.
constexpr std::size_t kShortestRow = 17;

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

// Each field is decoded on its own: no column name in GBK is valid UTF-8, so a header of UTF-8
// names with one typed in GBK is still found.
ColumnIndex MapColumns(const std::vector<std::string_view>& fields) {
    ColumnIndex index;
    index.fill(-1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty() || fields[i].size() > kLongestColumnName) continue;
        if (const auto column = ColumnFromHeader(DecodeExportPiece(fields[i]));
            column && At(index, *column) < 0)
            At(index, *column) = static_cast<int>(i);
    }
    return index;
}

int RequiredPresent(const ColumnIndex& index) {
    return static_cast<int>(std::count_if(std::begin(kRequiredColumns), std::end(kRequiredColumns),
                                          [&](QuoteColumn c) { return At(index, c) >= 0; }));
}

std::string LineName(std::size_t lineIndex) {
    return PlaceName(PlaceKind::kLine, lineIndex);
}

std::string TooLongLine() {
    return "行太长(超过 " + std::to_string(kMaxLineBytes) + " 字节)";
}

// A field of `line` as a message quotes it: decoded as its line is (a short GBK field alone may
// happen to be valid UTF-8, "十" is), control characters replaced, long ones shortened at a
// character boundary.
std::string Shown(std::string_view raw, std::string_view line) {
    raw = raw.substr(0, 4 * kShownFieldBytes);
    return QuotedField(IsValidUtf8(line) ? std::string(raw) : GbkToUtf8(raw), kShownFieldBytes);
}

bool StartsWithDate(std::string_view line) {
    return std::any_of(std::begin(kSeparators), std::end(kSeparators), [&](Separator separator) {
        return ParseDateField(FirstField(line, separator)).has_value();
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

// Finds the header among the first lines, leaving `lines` just after it; an error when there
// is none.
std::optional<Layout> FindHeader(LineCursor& lines, std::string& error) {
    std::optional<std::pair<std::size_t, ColumnIndex>> brokenHeader;
    std::vector<std::string_view> fields;
    int looked = 0;
    for (std::string_view line; looked < kHeaderSearchLines && lines.Next(line);) {
        const std::size_t i = lines.index();
        if (line.size() > kMaxLineBytes) {
            error = LineName(i) + ": " + TooLongLine() + ", 不像是行情数据";
            return std::nullopt;
        }
        if (IsBlank(line)) continue;
        ++looked;
        if (StartsWithDate(line)) break;  // data before any header
        for (const Separator separator : kSeparators) {
            if (!SplitFieldViews(line, separator, kMaxFields, fields)) {
                error = LineName(i) + ": 字段太多(超过 " + std::to_string(kMaxFields) +
                        " 个), 不像是行情数据";
                return std::nullopt;
            }
            const ColumnIndex index = MapColumns(fields);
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

// Why a dated row is no bar, kept as views until a message is wanted.
struct RowFault {
    enum class Kind { kTooFewFields, kNotANumber } kind = Kind::kTooFewFields;
    QuoteColumn column = QuoteColumn::Open;
    std::string_view text;
    std::string_view line;
    std::size_t needed = 0, had = 0;

    std::string Message() const {
        if (kind == Kind::kTooFewFields)
            return "字段不足(需要 " + std::to_string(needed) + " 个, 只有 " + std::to_string(had) +
                   " 个)";
        const std::string title(ColumnTitle(column));
        return text.empty() ? title + "为空" : title + Shown(text, line) + "不是数字";
    }
};

std::optional<DailyBar> ReadRow(std::string_view line, const std::vector<std::string_view>& fields,
                                const ColumnIndex& index, std::size_t needed, const CivilDate& date,
                                RowFault& fault) {
    if (fields.size() < needed) {
        fault = {RowFault::Kind::kTooFewFields, {}, {}, line, needed, fields.size()};
        return std::nullopt;
    }
    DailyBar bar;
    bar.date = date;
    double* const targets[] = {&bar.open, &bar.high, &bar.low, &bar.close, &bar.volume};
    for (std::size_t k = 0; k < std::size(kNumberColumns); ++k) {
        const int at = At(index, kNumberColumns[k]);
        if (at < 0) continue;  // only the volume may be absent
        const std::string_view text = fields[static_cast<std::size_t>(at)];
        const auto value = ParseNumberField(text);
        if (!value) {
            fault = {RowFault::Kind::kNotANumber, kNumberColumns[k], text, line, 0, 0};
            return std::nullopt;
        }
        *targets[k] = *value;
    }
    bar.volume = std::round(bar.volume);
    if (const int at = At(index, QuoteColumn::Amount); at >= 0)
        bar.amount = ParseNumberField(fields[static_cast<std::size_t>(at)]).value_or(0.0);
    return bar;
}

// Rows without a date below the header wait here: followed by a bar they were bad bars, at the
// end a source line. Only the first of them is named, so only its place and text are kept.
struct UndatedRows {
    std::size_t count = 0;
    std::size_t firstLine = 0;
    std::string_view firstText;
    std::string_view firstLineText;

    void Add(std::size_t lineIndex, std::string_view line, std::string_view dateText) {
        if (count++ > 0) return;
        firstLine = lineIndex;
        firstLineText = line;
        firstText = dateText;
    }
    std::string Reason() const { return "日期" + Shown(firstText, firstLineText) + "无法识别"; }

    // Counts them as skipped bars: a dated row followed them.
    void SkipAll(BarCollector& collector) {
        if (count == 0) return;
        collector.SkipWith(
            firstLine, [&] { return Reason(); }, count);
        count = 0;
    }
};

// Enough room for the bars of the file: no more than its lines, nor than its shortest rows.
std::size_t MostRows(std::string_view text) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    return std::min(lines, text.size() / kShortestRow + 1);
}

}  // namespace

QuotesReadResult ReadTextQuotes(std::string_view bytes) {
    QuotesReadResult result;
    const std::string_view text = WithoutUtf8Bom(bytes);
    LineCursor lines(text);
    const auto layout = FindHeader(lines, result.error);
    if (!layout) return result;

    // Rows sharing a date are an intraday export (one row a minute or an hour): together they
    // are the day's bar, as the file means it.
    BarCollector collector(PlaceKind::kLine, SameDate::kMerge);
    collector.Reserve(MostRows(text));
    const int dateAt = At(layout->index, QuoteColumn::Date);
    const auto needed =
        static_cast<std::size_t>(*std::max_element(layout->index.begin(), layout->index.end()) + 1);
    std::vector<std::string_view> fields;
    UndatedRows undated;
    bool anyDated = false;
    for (std::string_view line; lines.Next(line);) {
        const std::size_t i = lines.index();
        if (IsBlank(line)) continue;
        SplitFieldViews(line, layout->separator, needed, fields);
        const std::string_view dateText =
            dateAt < std::ssize(fields) ? fields[static_cast<std::size_t>(dateAt)] : "";
        const auto date = ParseDateField(dateText);
        if (!date) {
            undated.Add(i, line, dateText);
            continue;
        }
        undated.SkipAll(collector);
        anyDated = true;
        if (line.size() > kMaxLineBytes) {
            collector.SkipWith(i, TooLongLine);
            continue;
        }
        RowFault fault;
        if (const auto bar = ReadRow(line, fields, layout->index, needed, *date, fault))
            collector.Add(*bar, i);
        else
            collector.SkipWith(i, [&] { return fault.Message(); });
    }
    if (!anyDated) {
        result.error = undated.count == 0 ? "表头之后没有数据"
                                          : LineName(undated.firstLine) + ": " + undated.Reason() +
                                                ", 表头之后没有一行是K线";
        return result;
    }
    result.series = std::move(collector).Finish();
    return result;
}

}  // namespace tarnvik
