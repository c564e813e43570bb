#include "quotes/delimited_text.h"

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

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

std::vector<std::string> SplitFields(std::string_view line, Separator separator) {
    std::vector<std::string> fields;
    if (separator == Separator::Whitespace) line = Trim(line);
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // Quoted: up to the closing quote, then anything up to the separator is kept too.
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    field += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        const std::size_t start = i;
        while (i < line.size() && !Separates(line[i], separator))
            ++i;
        field += line.substr(start, i - start);
        fields.push_back(std::string(Trim(field)));
        if (i >= line.size()) break;
        ++i;
        if (separator == Separator::Whitespace)
            while (i < line.size() && IsSpace(line[i]))
                ++i;
    }
    return fields;
}

}  // namespace tarnvik
