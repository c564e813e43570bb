// Text encodings of saved logs and scrambled settings: decoding never fails, and text that one
// encoding can hold survives the round trip through it. One row per encoding.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/gbk.h"

namespace {

struct Encoding {
    const char* name;
    std::string (*encode)(std::string_view utf8);
    std::string (*decode)(std::string_view bytes);
};

constexpr Encoding kEncodings[] = {
    {"GBK", tarnvik::Utf8ToGbk, tarnvik::GbkToUtf8},
    {"GB18030", tarnvik::Utf8ToGb18030, tarnvik::Gb18030ToUtf8},
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kEuroSign = "\xE2\x82\xAC";

// Strict UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

void CheckEncoding(const Encoding& encoding, std::string_view bytes) {
    // Any bytes decode to valid UTF-8 (damage becomes U+FFFD).
    const std::string decoded = encoding.decode(bytes);
    FUZZ_CHECK(IsValidUtf8(decoded));
    // Bytes that decoded cleanly encode back to themselves (GB18030's own euro sign comes back
    // as the single byte the log writer keeps).
    if (decoded.find(kReplacement) == std::string::npos &&
        decoded.find(kEuroSign) == std::string::npos)
        FUZZ_CHECK(encoding.encode(decoded) == bytes);

    // Any text encodes; text the encoding holds completely decodes back to itself.
    const std::string encoded = encoding.encode(bytes);
    const auto questionMarks = [](std::string_view s) {
        return std::count(s.begin(), s.end(), '?');
    };
    if (IsValidUtf8(bytes) && questionMarks(encoded) == questionMarks(bytes))
        FUZZ_CHECK(encoding.decode(encoded) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const Encoding& encoding : kEncodings)
        CheckEncoding(encoding, bytes);
    return 0;
}
