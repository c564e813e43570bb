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

}  // namespace
}  // namespace tarnvik
