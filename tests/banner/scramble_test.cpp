#include "app/banner/scramble.h"

#include <gtest/gtest.h>

#include <string>

#include "app/banner/hex.h"
#include "platform/gbk.h"

namespace tarnvik {
namespace {

struct KnownScramble {
    std::string plain;
    std::string stored;
};

// Worked by hand from the rule. "s" is 0x73, the high byte of the start key 29513 (0x7349): it
// would scramble to 0, so it is stored unchanged.
TEST(ScrambleText, MatchesWorkedExamples) {
    const KnownScramble cases[] = {
        {"", ""},
        {"a", "12"},
        {"s", "73"},
        {"ab", "12C9"},
        {"http://", "1B3C48BB4C99B0"},
        {Utf8ToGbk("点击"), "C608EB4F"},
    };
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(ScrambleText(plain, kScrambleStartKey), stored) << plain;
        EXPECT_EQ(UnscrambleText(stored, kScrambleStartKey), plain) << stored;
    }
}

TEST(ScrambleText, RoundTripsTexts) {
    const std::string texts[] = {
        "http://banners.tarnvik.example.com/left.jpg",
        "sss",  // the first byte equals the key's high byte
        Utf8ToGbk("点击领取神秘大奖！"),
        Utf8ToGbk("https://例子.example/图片.gif?a=1&b=2"),
        std::string("\x01\x7F\x80\xFE\xFF", 5),
    };
    for (const auto& text : texts) {
        for (const std::uint16_t start :
             {kScrambleStartKey, std::uint16_t{0}, std::uint16_t{0xFFFF}})
            EXPECT_EQ(UnscrambleText(ScrambleText(text, start), start), text) << text;
    }
}

// Every pair of non-zero bytes: among them, for every first byte, the one second byte that
// equals the key's high byte at the second position, which is stored unchanged.
TEST(ScrambleText, RoundTripsEveryPairOfBytes) {
    int storedUnchanged = 0;
    for (int first = 1; first < 256; ++first) {
        for (int second = 1; second < 256; ++second) {
            const std::string text{static_cast<char>(first), static_cast<char>(second)};
            const std::string hex = ScrambleText(text, kScrambleStartKey);
            ASSERT_EQ(UnscrambleText(hex, kScrambleStartKey), text) << first << " " << second;
            if (HexDecode(hex)[1] == text[1]) ++storedUnchanged;
        }
    }
    EXPECT_GE(storedUnchanged, 255);
}

TEST(UnscrambleText, DropsAnOddLastDigit) {
    const std::string plain = "http://a.example/x.png";
    const std::string hex = ScrambleText(plain, kScrambleStartKey);
    EXPECT_EQ(UnscrambleText(hex + "7", kScrambleStartKey), plain);
    EXPECT_EQ(UnscrambleText(hex.substr(0, hex.size() - 1), kScrambleStartKey),
              plain.substr(0, plain.size() - 1));
    EXPECT_EQ(UnscrambleText("", kScrambleStartKey), "");
    EXPECT_EQ(UnscrambleText("A", kScrambleStartKey), "");
}

TEST(Hex, EncodesUpperCaseWithLeadingZeros) {
    EXPECT_EQ(HexEncode(std::string("\x00\x0A\x7F\xFF", 4)), "000A7FFF");
    EXPECT_EQ(HexDecode("000A7FFF"), std::string("\x00\x0A\x7F\xFF", 4));
    EXPECT_EQ(HexDecode("4142434"), "ABC");
}

TEST(Hex, DigitValues) {
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'G', 16}};
    for (const auto& [digit, value] : cases)
        EXPECT_EQ(HexDigitValue(digit), value) << digit;
}

}  // namespace
}  // namespace tarnvik
