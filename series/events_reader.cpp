#include "series/events_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "quotes/bar_collector.h"
#include "quotes/delimited_text.h"
#include "quotes/field_values.h"
#include "quotes/text_encoding.h"
#include "series/event_columns.h"

namespace tarnvik {
namespace {

// A security's whole history of events takes a few kilobytes.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
constexpr std::size_t kShownFieldBytes = 32;

using ColumnIndex = std::array<int, kEventColumnCount>;  // field index per column, -1 absent

int At(const ColumnIndex& index, EventColumn column) {
    return index[static_cast<std::size_t>(column)];
}

struct TextRow {
    std::size_t line = 0;  // 1-based
    std::vector<std::string> fields;
};

ColumnIndex MapColumns(const std::vector<std::string>& fields) {
    ColumnIndex index;
    index.fill(-1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto column = EventColumnFromHeader(fields[i]);
        if (column && index[static_cast<std::size_t>(*column)] < 0)
            index[static_cast<std::size_t>(*column)] = static_cast<int>(i);
    }
    return index;
}

int RequiredPresent(const ColumnIndex& index) {
    return static_cast<int>(
        std::count_if(std::begin(kRequiredEventColumns), std::end(kRequiredEventColumns),
                      [&](EventColumn column) { return At(index, column) >= 0; }));
}

// The file's non-blank lines as UTF-8 fields, split by the separator under which the first of
// them, the header, names most columns. The only place that decodes and splits text with the
// quotes library's helpers; the fields are copied out, so the rows outlive the decoded text.
std::vector<TextRow> SplitRows(std::string_view bytes) {
    const std::string text = DecodeExportText(bytes);
    const auto lines = SplitLines(text);
    std::vector<TextRow> rows;
    Separator separator = Separator::Comma;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        if (rows.empty()) {
            int most = -1;
            for (const Separator candidate : kSeparators) {
                const auto fields = SplitFields(lines[i], candidate);
                const int named = RequiredPresent(MapColumns({fields.begin(), fields.end()}));
                if (named > most) {
                    most = named;
                    separator = candidate;
                }
            }
        }
        const auto fields = SplitFields(lines[i], separator);
        rows.push_back({i + 1, {fields.begin(), fields.end()}});
    }
    return rows;
}

std::string LineName(std::size_t line) {
    return "第 " + std::to_string(line) + " 行";
}

// A field as a message quotes it: control characters replaced, long ones shortened at a
// character boundary.
std::string Shown(std::string_view field) {
    return QuotedField(field, kShownFieldBytes);
}

std::string HeaderError(const TextRow& header, const ColumnIndex& index) {
    if (RequiredPresent(index) == 0)
        return LineName(header.line) + ": 没有找到表头(需要 日期、派息、送股、配股、配股价 列)";
    std::string names;
    for (const EventColumn column : kRequiredEventColumns) {
        if (At(index, column) >= 0) continue;
        if (!names.empty()) names += "、";
        names += "“" + std::string(EventColumnTitle(column)) + "”";
    }
    return LineName(header.line) + ": 表头缺少" + names + "列";
}

// An amount per 10 shares: empty is 0, anything but a number that is not negative an error.
std::optional<double> ReadAmount(const std::string& field, EventColumn column, std::string& error) {
    if (field.empty()) return 0.0;
    const auto value = ParseNumberField(field);
    const std::string title(EventColumnTitle(column));
    if (!value)
        error = title + Shown(field) + "不是数字";
    else if (*value < 0)
        error = title + Shown(field) + "是负数";
    else
        return *value == 0 ? 0.0 : *value;  // no -0 from "-0"
    return std::nullopt;
}

// One event from its row, or the reason the row is none.
std::optional<ExRightsEvent> ReadEvent(const TextRow& row, const ColumnIndex& index,
                                       std::string& error) {
    // The date first: a line that is no event at all (a source line) is named for it.
    const auto dateAt = static_cast<std::size_t>(At(index, EventColumn::kDate));
    const std::string dateText = dateAt < row.fields.size() ? row.fields[dateAt] : "";
    const auto date = ParseDateField(dateText);
    if (!date) {
        error = "日期" + Shown(dateText) + "无法识别";
        return std::nullopt;
    }
    if (!IsRealDate(*date)) {
        char text[64];
        std::snprintf(text, sizeof text, "日期 %04d-%02d-%02d 不存在", date->year, date->month,
                      date->day);
        error = text;
        return std::nullopt;
    }
    const int needed = *std::max_element(index.begin(), index.end()) + 1;
    if (std::ssize(row.fields) < needed) {
        error = "字段不足(需要 " + std::to_string(needed) + " 个, 只有 " +
                std::to_string(row.fields.size()) + " 个)";
        return std::nullopt;
    }
    ExRightsEvent event;
    event.line = static_cast<int>(row.line);
    event.date = *date;
    const std::pair<EventColumn, double*> amounts[] = {
        {EventColumn::kCash, &event.cash},
        {EventColumn::kBonus, &event.bonus},
        {EventColumn::kRights, &event.rights},
        {EventColumn::kRightsPrice, &event.rightsPrice},
    };
    for (const auto& [column, target] : amounts) {
        const auto value =
            ReadAmount(row.fields[static_cast<std::size_t>(At(index, column))], column, error);
        if (!value) return std::nullopt;
        *target = *value;
    }
    if (const int at = At(index, EventColumn::kTransfer); at >= 0) {
        const auto transfer =
            ReadAmount(row.fields[static_cast<std::size_t>(at)], EventColumn::kTransfer, error);
        if (!transfer) return std::nullopt;
        event.bonus += *transfer;
    }
    return event;
}

bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

EventsReadResult ReadExRightsEvents(std::string_view bytes) {
    EventsReadResult result;
    if (bytes.empty()) {
        result.error = "文件是空的";
        return result;
    }
    if (IsUtf16(bytes)) {
        result.error = "文件是 UTF-16 编码, 请另存为 UTF-8 或 GBK";
        return result;
    }
    const std::vector<TextRow> rows = SplitRows(bytes);
    if (rows.empty()) {
        result.error = "文件是空的";
        return result;
    }
    const ColumnIndex index = MapColumns(rows.front().fields);
    if (RequiredPresent(index) != std::ssize(kRequiredEventColumns)) {
        result.error = HeaderError(rows.front(), index);
        return result;
    }
    result.events.reserve(rows.size() - 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::string error;
        const auto event = ReadEvent(rows[i], index, error);
        if (!event) {
            result.events.clear();
            result.error = LineName(rows[i].line) + ": " + error;
            return result;
        }
        result.events.push_back(*event);
    }
    return result;
}

EventsReadResult ReadExRightsEventsFile(const std::string& path) {
    EventsReadResult result;
    // The path is UTF-8; on Windows only a wide path reaches a file whose name is Chinese.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) {
        result.error = "这是一个文件夹, 不是文件";
        return result;
    }
    // A pipe or a device would block the reader or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        result.error = "这不是普通文件";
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
            result.error = "文件太大, 不像是除权数据";
            return result;
        }
    }
    if (stream.bad()) {
        result.error = "无法读取文件内容";
        return result;
    }
    return ReadExRightsEvents(bytes);
}

std::string EventsFileMessage(std::string_view fileName, std::string_view error) {
    return "除权数据 " + std::string(fileName) + ": " + std::string(error);
}

}  // namespace tarnvik
