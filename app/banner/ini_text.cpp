/*
 * Reads and edits INI text held in memory without building a model of it. The text is split into
 * lines that keep their byte offsets, sections are found by scanning for header lines, and key
 * lines are parsed only when looked at. IniWrite uses those offsets to splice a new or replacement
 * line into a copy of the text. Comments, blank lines and other keys stay exactly as they were.
 */
#include "app/banner/ini_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tarnvik {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kNewLine = "\r\n";

// An all-blank line gives an empty view. For example, "  a=1\r\n" gives "a=1", with the CR and LF
// dropped.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    // Only ASCII letters are folded. Other bytes, such as GBK or UTF-8, must match exactly.
    // ranges::equal also requires equal lengths.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

struct Line {
    std::size_t begin;  // offset of the line in the text
    std::size_t end;    // offset just past its line break
    std::string_view content;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    // Skipping the BOM lets a first line starting with "[" be seen as a header. Offsets still
    // index the original text, so the first line begins at 3.
    std::size_t begin = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (begin < text.size()) {
        const auto newline = text.find('\n', begin);
        // Each line's content includes its line break. A last line without a break ends at the end
        // of the text, and empty text gives no lines.
        const auto end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back({begin, end, text.substr(begin, end - begin)});
        begin = end;
    }
    return lines;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (!line.starts_with('[')) return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the first "]" is ignored, so "[a] x" names "a", and "[]" names the empty section.
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKeyLine(std::string_view line) {
    line = Trim(line);
    // Only ";" marks a comment. A line "#x=1" is a key line with the key "#x".
    if (line.empty() || line.front() == ';') return std::nullopt;
    const auto equals = line.find('=');
    // The split is at the first "=", so "u=a=b" gives the key "u" and the value "a=b".
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Index range [first, last) of the body lines of the first matching section.
struct SectionRange {
    std::size_t first;
    std::size_t last;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].content);
        if (!name || !SameName(*name, section)) continue;
        std::size_t last = i + 1;
        // The body ends at the next header or at the end of the text. A later section with the
        // same name is never searched.
        while (last < lines.size() && !SectionName(lines[last].content))
            ++last;
        return SectionRange{i + 1, last};
    }
    return std::nullopt;
}

}  // namespace

std::string IniRead(std::string_view text, std::string_view section, std::string_view key) {
    const auto lines = SplitLines(text);
    const auto range = FindSection(lines, section);
    if (!range) return {};
    for (std::size_t i = range->first; i < range->last; ++i) {
        const auto entry = SplitKeyLine(lines[i].content);
        if (!entry || !SameName(entry->key, key)) continue;
        auto value = entry->value;
        // Quotes are stripped only when they are at both ends. A lone '"' stays in the value.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

bool IsIniText(std::string_view text) {
    // Empty text has no lines, so all_of accepts it as INI text.
    if (text.find('\0') != std::string_view::npos) return false;
    const auto lines = SplitLines(text);
    return std::ranges::all_of(lines, [](const Line& line) {
        const auto content = Trim(line.content);
        if (content.empty() || content.front() == ';' || SectionName(content)) return true;
        const auto entry = SplitKeyLine(content);
        // A line with no "=", such as an HTML line, or with an empty key, such as "=x", makes the
        // whole text fail.
        return entry && !entry->key.empty();
    });
}

bool IniHasSection(std::string_view text, std::string_view section) {
    return FindSection(SplitLines(text), section).has_value();
}

std::string IniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value) + std::string(kNewLine);
    const auto lines = SplitLines(text);
    const auto range = FindSection(lines, section);
    std::string result(text);

    if (!range) {
        // The new section must begin on its own line. CRLF is added even when the text uses LF.
        if (!result.empty() && !result.ends_with('\n')) result += kNewLine;
        return result + "[" + std::string(section) + "]" + std::string(kNewLine) + entry;
    }
    for (std::size_t i = range->first; i < range->last; ++i) {
        const auto found = SplitKeyLine(lines[i].content);
        if (found && SameName(found->key, key))
            return result.replace(lines[i].begin, lines[i].end - lines[i].begin, entry);
    }
    // After the section's last non-blank line, so blank separator lines stay between sections.
    std::size_t insertAt = range->first - 1;
    for (std::size_t i = range->first; i < range->last; ++i)
        if (!Trim(lines[i].content).empty()) insertAt = i;
    const Line& after = lines[insertAt];
    // Only the last line of the text can lack a break. For example, "[s]\na=1" with b=2 becomes
    // "[s]\na=1\r\nb=2\r\n".
    if (!after.content.ends_with('\n')) {
        result.insert(after.end, kNewLine);
        return result.insert(after.end + kNewLine.size(), entry);
    }
    return result.insert(after.end, entry);
}

}  // namespace tarnvik
