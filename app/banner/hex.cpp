/*
 * Converts bytes to and from upper-case hexadecimal text, two digits per byte, high nibble first.
 */
#include "app/banner/hex.h"

namespace tarnvik {

std::string HexEncode(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 0x0F]);
    }
    return text;
}

std::string HexDecode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int value = 16 * HexDigitValue(text[i]) + HexDigitValue(text[i + 1]);
        // A bad digit can push the value out of 0 to 255, and only the low 8 bits are kept. For
        // example, "ZZ" gives 16×35+35 = 595, which stores 83.
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(value)));  // low 8 bits
    }
    return bytes;
}

int HexDigitValue(char digit) {
    const int code = static_cast<unsigned char>(digit);
    return digit >= '0' && digit <= '9' ? code - 48 : code - 55;
}

}  // namespace tarnvik
