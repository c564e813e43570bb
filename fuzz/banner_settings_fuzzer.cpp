// The banner settings: a downloaded file is read as INI text, its values hex-decoded and
// unscrambled. Nothing in it may crash the reader, and the write and read directions agree.
#include <cstdint>
#include <string>

#include "app/banner/banner_settings.h"
#include "app/banner/hex.h"
#include "app/banner/ini_text.h"
#include "app/banner/scramble.h"
#include "app/banner/settings_check.h"
#include "fuzz_check.h"

namespace {

bool IsUpperHex(std::string_view text) {
    return text.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

void CheckHex(std::string_view text) {
    const std::string bytes = tarnvik::HexDecode(text);
    FUZZ_CHECK(bytes.size() == text.size() / 2);
    const std::string encoded = tarnvik::HexEncode(bytes);
    FUZZ_CHECK(encoded.size() == 2 * bytes.size() && IsUpperHex(encoded));
    if (IsUpperHex(text)) FUZZ_CHECK(encoded == text.substr(0, encoded.size()));
    FUZZ_CHECK(tarnvik::HexDecode(encoded) == bytes);
}

void CheckScramble(std::string_view plain, std::uint16_t start) {
    const std::string scrambled = tarnvik::ScrambleText(plain, start);
    FUZZ_CHECK(scrambled.size() == 2 * plain.size() && IsUpperHex(scrambled));
    // Texts with zero bytes do not round-trip by design; all others must.
    if (plain.find('\0') == std::string_view::npos)
        FUZZ_CHECK(tarnvik::UnscrambleText(scrambled, start) == plain);
}

void CheckIni(const std::string& text, std::uint16_t start) {
    const std::string profile(tarnvik::kProfileName);
    const std::string path = tarnvik::PathSection(profile);
    const std::string link = tarnvik::LinkSection(profile);
    const std::string key(tarnvik::kLeftBannerKey);
    // What the banner flow does with a downloaded file.
    if (tarnvik::IsBannerSettings(text, profile))
        FUZZ_CHECK(tarnvik::IniHasSection(text, path) || tarnvik::IniHasSection(text, link));
    for (const std::string& section : {path, link})
        tarnvik::UnscrambleText(tarnvik::IniRead(text, section, key), tarnvik::kScrambleStartKey);

    // A value stored into any text reads back, and leaves the other banner's value alone.
    const std::string value = tarnvik::ScrambleText("http://a.example/x.png", start);
    const std::string otherKey(tarnvik::kRightBannerKey);
    const std::string before = tarnvik::IniRead(text, path, otherKey);
    const std::string written = tarnvik::IniWrite(text, path, key, value);
    FUZZ_CHECK(tarnvik::IniRead(written, path, key) == value);
    FUZZ_CHECK(tarnvik::IniRead(written, path, otherKey) == before);
    FUZZ_CHECK(tarnvik::IniHasSection(written, path));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::uint16_t start = size >= 2 ? static_cast<std::uint16_t>(data[0] | (data[1] << 8))
                                          : tarnvik::kScrambleStartKey;
    CheckHex(text);
    CheckScramble(text, start);
    CheckIni(text, start);
    return 0;
}
