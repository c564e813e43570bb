#include "platform/gbk.h"

#include <gtest/gtest.h>

namespace tarnvik {
namespace {

// Known GBK bytes of a few program texts, independent of the converter under test.
TEST(Gbk, EncodesProgramTextsAndRoundTrips) {
    const std::string text = "高点下跌〓";
    const std::string gbk = Utf8ToGbk(text);
    EXPECT_EQ(gbk, "\xB8\xDF\xB5\xE3\xCF\xC2\xB5\xF8\xA1\xFE");
    EXPECT_EQ(GbkToUtf8(gbk), text);
    EXPECT_EQ(Utf8ToGbk("abc 1.5\r\n"), "abc 1.5\r\n");
    EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(Gbk, UnencodableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                        "b"),
              "a?b");  // an emoji has no GBK form
    EXPECT_EQ(Utf8ToGbk("a\xFF"
                        "b"),
              "a?b");                                // broken UTF-8
    EXPECT_EQ(GbkToUtf8("a\x81"), "a\xEF\xBF\xBD");  // a lone lead byte
}

// Windows converts GB18030 with its code page 54936, which Wine lacks; there these tests have
// nothing to test.
bool SystemLacksGb18030() {
#ifdef _WIN32
    return Utf8ToGb18030("一") == "?";
#else
    return false;
#endif
}

// Saving: GB18030 must leave every text GBK holds byte for byte as GBK wrote it. Every two-byte
// GBK code that decodes to a character encodes back to that same code.
TEST(Gb18030, KeepsTheBytesOfEveryTwoByteGbkCharacter) {
    if (SystemLacksGb18030()) GTEST_SKIP() << "no GB18030 code page on this system";
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = GbkToUtf8(gbk);
            if (utf8.find("\xEF\xBF\xBD") != std::string::npos) continue;  // no character
            ++characters;
            EXPECT_EQ(Utf8ToGb18030(utf8), gbk) << std::hex << lead << ' ' << trail;
        }
    }
    EXPECT_GT(characters, 21000);  // the enumeration really ran over GBK's repertoire
}

// Known GB18030 bytes, independent of the converter under test. GBK held the first rows and
// wrote the same bytes; it wrote "?" for the emoji, 𠀀 and Korean.
TEST(Gb18030, WritesGbkTextsAsBeforeAndEveryOtherCharacter) {
    if (SystemLacksGb18030()) GTEST_SKIP() << "no GB18030 code page on this system";
    const struct {
        const char* utf8;
        const char* bytes;
        bool gbkHeldIt;
    } cases[] = {
        {"高点下跌〓", "\xB8\xDF\xB5\xE3\xCF\xC2\xB5\xF8\xA1\xFE", true},
        {"abc 1.5\r\n", "abc 1.5\r\n", true},
        {"价€1",
         "\xBC\xDB\x80"
         "1",
         true},  // the euro sign keeps code page 936's single byte
        {"a😀b",
         "a\x94\x39\xFC\x36"
         "b",
         false},                            // emoji
        {"𠀀", "\x95\x32\x82\x36", false},  // beyond the basic plane
        {"한국", "\x83\x36\x84\x33\x82\x37\xF4\x30", false},
        {"€😀€", "\x80\x94\x39\xFC\x36\x80", false},
        {"a\xFF"
         "b",
         "a?b", true},  // broken UTF-8
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToGb18030(c.utf8), c.bytes) << c.utf8;
        if (c.gbkHeldIt) {
            EXPECT_EQ(Utf8ToGbk(c.utf8), c.bytes) << c.utf8;
        }
        if (std::string_view(c.bytes) != "a?b") {  // broken UTF-8 cannot come back
            EXPECT_EQ(Gb18030ToUtf8(c.bytes), c.utf8) << c.utf8;
        }
    }
}

// Reading a saved log back: GB18030's own euro sign too, and damage as U+FFFD.
TEST(Gb18030, ReadsBackWhatOtherProgramsWrite) {
    if (SystemLacksGb18030()) GTEST_SKIP() << "no GB18030 code page on this system";
    EXPECT_EQ(Gb18030ToUtf8("\xA2\xE3"), "€");
    EXPECT_EQ(Gb18030ToUtf8("a\xFF"
                            "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Gb18030ToUtf8("\x81"), "\xEF\xBF\xBD");  // a lead byte cut off at the end
}

}  // namespace
}  // namespace tarnvik
