#include "calendar/text_fields.h"

namespace tarnvik {
namespace {

// Blanks and control characters: every byte up to the space. UTF-8 lead and trail bytes are
// all above it, so trimming never cuts a character.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    return field;
}

}  // namespace

std::string FieldOf(std::string_view text, std::string_view sep, int n, bool skipEmpty) {
    if (n < 1) return {};
    int counted = 0;
    std::size_t start = 0;
    while (true) {
        // An empty separator cannot split: the whole text is the only field.
        const std::size_t end = sep.empty() ? std::string_view::npos : text.find(sep, start);
        const std::string_view field =
            Trimmed(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (!skipEmpty || !field.empty()) {
            if (++counted == n) return std::string(field);
        }
        if (end == std::string_view::npos) return {};
        start = end + sep.size();
    }
}

}  // namespace tarnvik
