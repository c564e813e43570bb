// GBK on Windows, where the C library has no iconv: the system's own code page 936 converts
// one character at a time, and this file keeps the same rules for broken input as the iconv
// version (one "?" per broken UTF-8 sequence, one U+FFFD per GBK byte that starts nothing).
#include <windows.h>

#include <cstdint>

#include "platform/gbk.h"
#include "platform/utf8_sequence.h"

namespace tarnvik {
namespace {

constexpr UINT kGbkCodePage = 936;
constexpr UINT kGb18030CodePage = 54936;

// The scalar value of a complete, shortest-form UTF-8 sequence; -1 for anything else.
std::int32_t DecodeUtf8(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    const std::size_t n = sequence.size();
    if (n == 1) return byte(0) < 0x80 ? byte(0) : -1;
    const unsigned char leadBits = n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07;
    std::int32_t value = byte(0) & leadBits;
    for (std::size_t i = 1; i < n; ++i)
        value = (value << 6) | (byte(i) & 0x3F);
    const std::int32_t smallest = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    const std::size_t expected = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : 2;
    if (n != expected || value < smallest || value > 0x10FFFF) return -1;
    if (value >= 0xD800 && value <= 0xDFFF) return -1;
    return value;
}

std::wstring Utf16(std::int32_t scalar) {
    if (scalar < 0x10000) return std::wstring(1, static_cast<wchar_t>(scalar));
    const std::int32_t v = scalar - 0x10000;
    return {static_cast<wchar_t>(0xD800 + (v >> 10)), static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
}

void AppendUtf8(std::string& out, std::uint32_t scalar) {
    if (scalar < 0x80) {
        out += static_cast<char>(scalar);
    } else if (scalar < 0x800) {
        out += static_cast<char>(0xC0 | (scalar >> 6));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    } else if (scalar < 0x10000) {
        out += static_cast<char>(0xE0 | (scalar >> 12));
        out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (scalar >> 18));
        out += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (scalar & 0x3F));
    }
}

// The GBK bytes of one character, or "?" when GBK has none (no best-fit look-alikes).
std::string GbkOf(std::int32_t scalar) {
    if (scalar < 0x80) return std::string(1, static_cast<char>(scalar));
    const std::wstring wide = Utf16(scalar);
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), bytes, sizeof bytes, nullptr,
                                      &usedDefault);
    // The code page's single byte 0x80 (the euro sign) is no GBK character.
    if (n <= 0 || usedDefault || (n == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80))
        return "?";
    return std::string(bytes, static_cast<std::size_t>(n));
}

// The GB18030 bytes of one character; the euro sign keeps GBK's single byte 0x80, so a text
// GBK holds keeps its GBK bytes.
std::string Gb18030Of(std::int32_t scalar) {
    if (scalar < 0x80) return std::string(1, static_cast<char>(scalar));
    if (scalar == 0x20AC) return "\x80";
    const std::wstring wide = Utf16(scalar);
    char bytes[8];
    // Code page 54936 takes no flags and no default character.
    const int n =
        WideCharToMultiByte(kGb18030CodePage, 0, wide.data(), static_cast<int>(wide.size()), bytes,
                            sizeof bytes, nullptr, nullptr);
    if (n <= 0) return "?";
    return std::string(bytes, static_cast<std::size_t>(n));
}

// Each UTF-8 sequence through `encode`; a broken one becomes "?".
std::string EncodeEach(std::string_view utf8, std::string (*encode)(std::int32_t)) {
    std::string output;
    output.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t n = Utf8SequenceLength(utf8);
        const std::int32_t scalar = DecodeUtf8(utf8.substr(0, n));
        output += scalar < 0 ? std::string("?") : encode(scalar);
        utf8.remove_prefix(n);
    }
    return output;
}

bool IsGbkLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
bool IsGbkTrail(unsigned char b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    return EncodeEach(utf8, GbkOf);
}

std::string Utf8ToGb18030(std::string_view utf8) {
    return EncodeEach(utf8, Gb18030Of);
}

std::string Gb18030ToUtf8(std::string_view bytes) {
    std::string output;
    output.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        if (lead < 0x80) {
            output += static_cast<char>(lead);
            bytes.remove_prefix(1);
            continue;
        }
        // A lone 0x80 is the euro sign as the log writer keeps it (GBK's byte).
        if (lead == 0x80) {
            output += "\xE2\x82\xAC";
            bytes.remove_prefix(1);
            continue;
        }
        // Two bytes, or four when the second is a digit.
        const std::size_t length = bytes.size() >= 2 && bytes[1] >= '0' && bytes[1] <= '9' ? 4 : 2;
        wchar_t wide[2];
        const int n = bytes.size() >= length
                          ? MultiByteToWideChar(kGb18030CodePage, MB_ERR_INVALID_CHARS,
                                                bytes.data(), static_cast<int>(length), wide, 2)
                          : 0;
        if (n == 1 && !(wide[0] >= 0xD800 && wide[0] <= 0xDFFF)) {
            AppendUtf8(output, wide[0]);
        } else if (n == 2) {
            AppendUtf8(output, 0x10000 + ((wide[0] - 0xD800) << 10) + (wide[1] - 0xDC00));
        } else {
            output += "\xEF\xBF\xBD";
            bytes.remove_prefix(1);
            continue;
        }
        bytes.remove_prefix(length);
    }
    return output;
}

std::string GbkToUtf8(std::string_view gbk) {
    std::string output;
    output.reserve(gbk.size());
    while (!gbk.empty()) {
        const auto lead = static_cast<unsigned char>(gbk[0]);
        if (lead < 0x80) {
            output += static_cast<char>(lead);
            gbk.remove_prefix(1);
            continue;
        }
        wchar_t wide[2];
        const int n =
            gbk.size() >= 2 && IsGbkLead(lead) && IsGbkTrail(static_cast<unsigned char>(gbk[1]))
                ? MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, gbk.data(), 2, wide, 2)
                : 0;
        if (n == 1) {
            AppendUtf8(output, wide[0]);
            gbk.remove_prefix(2);
        } else {
            output += "\xEF\xBF\xBD";
            gbk.remove_prefix(1);
        }
    }
    return output;
}

}  // namespace tarnvik
