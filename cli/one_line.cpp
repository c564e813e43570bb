#include "cli/one_line.h"

#include <array>

namespace tarnvik::cli {
namespace {

constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// High nibble first, uppercase: 0x1B gives "1B".
std::string HexByte(unsigned char byte) {
    return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    // Every byte is either kept or expanded, so the result is at least as long as the input.
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x" + HexByte(byte);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F: terminals act on these too.
            escaped += "\\u00" + HexByte(static_cast<unsigned char>(text[++i]));
        } else {
            // This branch also takes a 0xC2 byte whose next byte is outside 0x80..0x9F.
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

}  // namespace tarnvik::cli
