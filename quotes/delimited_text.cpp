/*
 * Splits text into lines and lines into fields, mostly as views with no copying. LineCursor walks
 * the text using LineEnd, and SplitFieldViews walks a line using TakeField. SplitFields alone
 * makes copies: it passes each view through Unquoted to undo doubled quotes. Trim counts only
 * spaces and tabs as blanks.
 */
#include "quotes/delimited_text.h"

#include <cstring>

namespace tarnvik {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

bool Separates(char c, Separator separator) {
    switch (separator) {
        case Separator::Tab:
            return c == '\t';
        case Separator::Comma:
            return c == ',';
        case Separator::Semicolon:
            return c == ';';
        case Separator::Whitespace:
            return IsSpace(c);
    }
    return false;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where the first CR or LF at or after `from` lies; npos when there is none.
std::size_t LineEnd(std::string_view text, std::size_t from) {
    const char* begin = text.data() + from;
    const std::size_t size = text.size() - from;
    const void* lf = std::memchr(begin, '\n', size);
    const std::size_t lfAt = lf ? static_cast<const char*>(lf) - begin : size;
    // A CR ends a line too; it can only come before the LF.
    const void* cr = std::memchr(begin, '\r', lfAt);
    const std::size_t end = cr ? static_cast<const char*>(cr) - begin : lfAt;
    // With no CR or LF left, end equals size, and npos tells the caller the rest of the text is
    // one last, unterminated line. For "a\r\nb" from 0, the LF is at 2 and the CR at 1, so 1 is
    // returned.
    return end == size ? std::string_view::npos : from + end;
}

// The field of a line that starts at `i` (spaces before it skipped already); moves `i` to the
// separator after it or to the end of the line.
std::string_view TakeField(std::string_view line, Separator separator, std::size_t& i) {
    const std::size_t start = i;
    std::size_t innerBegin = 0, innerEnd = 0;
    bool plainQuoted = false;
    // A field is unquoted here only while no doubled quote appears. A quote that is never closed
    // runs the field to the end of the line.
    if (i < line.size() && line[i] == '"') {
        plainQuoted = true;
        innerBegin = ++i;
        for (; i < line.size(); ++i) {
            if (line[i] != '"') continue;
            if (i + 1 < line.size() && line[i + 1] == '"') {
                plainQuoted = false;  // "" inside: only a copy could hold the field's text
                ++i;
                continue;
            }
            break;
        }
        innerEnd = i;
        if (i < line.size()) ++i;  // the closing quote
    }
    const std::size_t afterQuote = i;
    while (i < line.size() && !Separates(line[i], separator))
        ++i;
    // Anything other than spaces between the closing quote and the separator, as in "12"ab, makes
    // the field come back as written, quotes included. `"1,234",5` under Comma gives 1,234 and
    // then 5.
    if (plainQuoted && Trim(line.substr(afterQuote, i - afterQuote)).empty())
        return Trim(line.substr(innerBegin, innerEnd - innerBegin));
    return Trim(line.substr(start, i - start));
}

// The text SplitFields gives for a field as SplitFieldViews gives it.
std::string Unquoted(std::string_view field) {
    // Undoes what TakeField left raw: doubled quotes become one and the closing quote is dropped,
    // while text after that quote is kept. "a""b" becomes a"b.
    if (!field.starts_with('"')) return std::string(field);
    std::string text;
    std::size_t i = 1;
    for (; i < field.size(); ++i) {
        if (field[i] != '"') {
            text += field[i];
        } else if (i + 1 < field.size() && field[i + 1] == '"') {
            text += '"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    text += field.substr(std::min(i, field.size()));
    return std::string(Trim(text));
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
    return lines;
}

bool LineCursor::Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = LineEnd(text_, at_);
    if (end == std::string_view::npos) {
        line = text_.substr(at_);
        at_ = text_.size();
    } else {
        line = text_.substr(at_, end - at_);
        // A CR LF pair ends one line, so "a\r\nb" yields "a" and "b", with no empty line between
        // them.
        at_ =
            end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
    }
    // next_ counts the lines handed out, which is what makes index() equal next_ - 1.
    ++next_;
    return true;
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

bool SplitFieldViews(std::string_view line, Separator separator, std::size_t maxFields,
                     std::vector<std::string_view>& fields) {
    fields.clear();
    // Trimming first means leading or trailing runs of blanks do not make empty fields under
    // Whitespace.
    if (separator == Separator::Whitespace) line = Trim(line);
    std::size_t i = 0;
    while (true) {
        // Only spaces are skipped here, because under Tab a tab right after a separator marks an
        // empty field.
        while (i < line.size() && line[i] == ' ')
            ++i;
        // The check comes before the push, so a line of exactly maxFields fields returns true; a
        // further field returns false with maxFields fields kept.
        if (fields.size() == maxFields) return false;
        fields.push_back(TakeField(line, separator, i));
        // A separator at the very end leads to one more pass, which adds an empty field: "a,b,"
        // gives three fields, the last of them empty.
        if (i >= line.size()) return true;
        ++i;
        if (separator == Separator::Whitespace)
            while (i < line.size() && IsSpace(line[i]))
                ++i;
    }
}

std::string_view FirstField(std::string_view line, Separator separator) {
    if (separator == Separator::Whitespace) line = Trim(line);
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    return TakeField(line, separator, i);
}

std::vector<std::string> SplitFields(std::string_view line, Separator separator) {
    std::vector<std::string_view> views;
    // npos as the limit is never reached, so every field of the line is taken.
    SplitFieldViews(line, separator, std::string_view::npos, views);
    std::vector<std::string> fields;
    fields.reserve(views.size());
    for (const std::string_view field : views)
        fields.push_back(Unquoted(field));
    return fields;
}

std::string QuotedField(std::string_view field, std::size_t shownBytes) {
    std::string shown;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        // The cut is made only at a byte that is not a UTF-8 continuation byte (10xxxxxx), so no
        // character is split. The text may run a few bytes past shownBytes to finish a character,
        // and "…" appears only when bytes remain.
        if (shown.size() >= shownBytes && (c & 0xC0) != 0x80) {
            shown += "…";
            break;
        }
        shown += (c < 0x20 || c == 0x7F) ? '?' : field[i];
    }
    return "“" + shown + "”";
}

}  // namespace tarnvik
