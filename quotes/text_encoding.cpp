/*
 * Turns export bytes into UTF-8. A strict validator decides whether a piece is already UTF-8, and
 * any piece that fails it is converted from GBK. DecodeExportText drops a leading BOM and keeps a
 * fully valid text whole; otherwise it decodes each line apart and copies the line-end runs
 * between lines unchanged.
 */
#include "quotes/text_encoding.h"

#include "platform/gbk.h"

#include <algorithm>

namespace tarnvik {

// Walks one sequence at a time. The lead byte fixes the length and the range of the second byte,
// and later bytes need only be continuation bytes. For example, E0 80 80 fails because 0x80 is
// below 0xA0.
bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        // 0xC0 and 0xC1 fall to the else branch because they only begin overlong two-byte forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        // A sequence cut short by the end of the input is invalid, so nothing is read past the
        // end.
        if (bytes.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string DecodeExportPiece(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : GbkToUtf8(bytes);
}

std::string_view WithoutUtf8Bom(std::string_view bytes) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

std::string DecodeExportText(std::string_view bytes) {
    bytes = WithoutUtf8Bom(bytes);
    if (IsValidUtf8(bytes)) return std::string(bytes);
    // CR and LF never occur inside a GBK character, so the raw bytes split into lines safely.
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        // find_first_of gives npos when no line end is left, and min turns that into the text's
        // size.
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        text += DecodeExportPiece(bytes.substr(0, end));
        // A whole run such as "\r\n\r\n" is copied as one piece, so blank lines survive.
        const std::size_t next = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
        text += bytes.substr(end, next - end);
        bytes.remove_prefix(next);
    }
    return text;
}

}  // namespace tarnvik
