/*
 * Tests how exported text is split into numbered lines and fields, and how it is decoded into
 * UTF-8. Views from SplitFieldViews are compared with the unquoted texts that SplitFields gives
 * for the same lines, and a cap on the field count is shown to stop a split early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gbk.h"
#include "quotes/delimited_text.h"
#include "quotes/text_encoding.h"

namespace tarnvik {
namespace {

TEST(DelimitedText, LinesEndedEveryWayKeepTheirNumbers) {
    // CRLF, a lone CR and LF each end one line. The empty line between two LFs keeps its own
    // index, so later lines keep the numbers they have in the file.
    LineCursor cursor("a\r\nb\rc\n\nd");
    std::vector<std::pair<std::size_t, std::string>> lines;
    for (std::string_view line; cursor.Next(line);)
        lines.emplace_back(cursor.index(), line);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {0, "a"}, {1, "b"}, {2, "c"}, {3, ""}, {4, "d"}};
    EXPECT_EQ(lines, expected);
    // A final line ending opens no further line: two CRLFs give two lines, the second one empty.
    EXPECT_EQ(SplitLines("a\r\n\r\n").size(), 2u);
}

TEST(DelimitedText, QuotedFieldsAsViewsAndAsText) {
    struct Case {
        std::string line;
        Separator separator;
        std::vector<std::string> views;  // as SplitFieldViews gives them
        std::vector<std::string> texts;  // as SplitFields gives them
    };
    // Fields lose their surrounding blanks, and a trailing separator leaves an empty last field.
    // Views keep doubled quotes and any text after a closing quote; SplitFields unescapes and
    // joins them. An unclosed quote runs to the end of the line, tab included.
    const Case cases[] = {
        {R"( "1,234.50" , x ,)", Separator::Comma, {"1,234.50", "x", ""}, {"1,234.50", "x", ""}},
        {R"("a""b",c)", Separator::Comma, {R"("a""b")", "c"}, {R"(a"b)", "c"}},
        {R"("ab"cd;e)", Separator::Semicolon, {R"("ab"cd)", "e"}, {"abcd", "e"}},
        {R"("open	end)", Separator::Tab, {"open\tend"}, {"open\tend"}},
        {"  2024-01-02 \t 10   11 ",
         Separator::Whitespace,
         {"2024-01-02", "10", "11"},
         {"2024-01-02", "10", "11"}},
    };
    std::vector<std::string_view> views;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(SplitFieldViews(c.line, c.separator, 100, views));
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.views);
        EXPECT_EQ(SplitFields(c.line, c.separator), c.texts);
    }
    // A cap on the fields stops the split; the fields before it are there.
    EXPECT_FALSE(SplitFieldViews("a,b,c", Separator::Comma, 2, views));
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitFieldViews("a,b", Separator::Comma, 2, views));
}

TEST(TextEncoding, EachLineDecodedOnItsOwn) {
    const std::string utf8 = "\xEF\xBB\xBF日期,开盘\r\n2024-01-02,10\n";
    EXPECT_EQ(DecodeExportText(utf8), "日期,开盘\r\n2024-01-02,10\n");
    // Lines are decoded one by one, so only the GBK line is converted.
    EXPECT_EQ(DecodeExportText("日期\n" + Utf8ToGbk("备注 十") + "\r\n收盘"),
              "日期\n备注 十\r\n收盘");
    EXPECT_EQ(DecodeExportText(Utf8ToGbk("日期,开盘\n")), "日期,开盘\n");
}

}  // namespace
}  // namespace tarnvik
