/*
 * Reversible byte scrambling for stored settings text. ScrambleText XORs each byte with the high
 * byte of a running 16-bit key and hex-encodes the result; UnscrambleText hex-decodes and XORs
 * again. Both advance the key from the byte as stored, so both sides step through the same
 * sequence of keys.
 */
#include "app/banner/scramble.h"

#include "app/banner/hex.h"

namespace tarnvik {
namespace {

constexpr std::uint32_t kMultiplier = 19023;
constexpr std::uint32_t kAddend = 50332;

constexpr unsigned char HighByte(std::uint16_t key) {
    return static_cast<unsigned char>(key >> 8);
}

// Both directions advance the key by the byte as stored, with 0 for a byte stored unchanged.
constexpr std::uint16_t NextKey(std::uint16_t key, unsigned char scrambled) {
    // The arithmetic runs in 32 bits and the cast keeps the low 16, so the key wraps modulo 65536.
    return static_cast<std::uint16_t>((key + std::uint32_t{scrambled}) * kMultiplier + kAddend);
}

}  // namespace

std::string ScrambleText(std::string_view gbk, std::uint16_t start) {
    std::uint16_t key = start;
    std::string stored;
    stored.reserve(gbk.size());
    for (const char byte : gbk) {
        const auto plain = static_cast<unsigned char>(byte);
        const auto scrambled = static_cast<unsigned char>(plain ^ HighByte(key));
        key = NextKey(key, scrambled);
        // A zero result means the plain byte equalled the key's high byte. Storing the plain byte
        // instead keeps zeros out, and the stored byte then equals that high byte.
        stored.push_back(static_cast<char>(scrambled == 0 ? plain : scrambled));
    }
    return HexEncode(stored);
}

std::string UnscrambleText(std::string_view text, std::uint16_t start) {
    std::uint16_t key = start;
    std::string plain = HexDecode(text);
    for (char& byte : plain) {
        const auto stored = static_cast<unsigned char>(byte);
        // A scrambled byte can equal the high byte only when its plain byte was 0, so this case is
        // read as a byte stored unchanged.
        if (stored == HighByte(key)) {
            key = NextKey(key, 0);  // the byte was stored unchanged
        } else {
            byte = static_cast<char>(stored ^ HighByte(key));
            key = NextKey(key, stored);
        }
    }
    return plain;
}

}  // namespace tarnvik
