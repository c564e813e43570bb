#include "price/price_input.h"

#include <gtest/gtest.h>

namespace tarnvik {
namespace {

struct FilterCase {
    std::u16string typed;  // the text just after the keystroke
    int caret;             // the caret just after the keystroke
    std::u16string text;
    int expectedCaret;
    int expectedAnchor;  // the other end of the selection; the caret itself when none
};

TEST(PriceFilter, SettlesAsTheBoxWould) {
    const FilterCase cases[] = {
        // Without a digit or ".", the 0 the filter supplies is selected, so typing replaces it.
        {u"", 0, u"0", 0, 1},     // deleting everything leaves 0
        {u"abc", 3, u"0", 0, 1},  // letters only: "abc0", then "0"
        {u"-", 1, u"-0", 1, 2},   // a lone minus becomes -0
        {u"-abc", 4, u"-0", 1, 2},
        {u"x-", 2, u"0", 0, 1},  // "x-0", then the second pass drops x and the minus
        // Otherwise the caret goes back where it stood, or to the end of a shorter text.
        {u"12a3", 3, u"123", 3, 3},  // the caret stays one right of the removed letter
        {u"a123", 1, u"123", 1, 1},
        {u"5-3", 2, u"53", 2, 2},  // a minus after the first character goes
        {u"-5", 2, u"-5", 2, 2},
        {u"1.2.3", 5, u"1.2.3", 5, 5},  // every point is kept
        {u"12.5", 4, u"12.5", 4, 4},
        {u"高点12", 4, u"12", 2, 2},
        {u".", 1, u".", 1, 1},
        {u"--5", 3, u"-5", 2, 2},
        {u"0", 1, u"0", 1, 1},  // a 0 the user typed is the user's
    };
    for (const auto& c : cases) {
        const FilteredText out = SettlePriceText(c.typed, c.caret);
        const std::string typed(c.typed.begin(), c.typed.end());
        EXPECT_EQ(out.text, c.text) << typed;
        EXPECT_EQ(out.caret, c.expectedCaret) << typed;
        EXPECT_EQ(out.anchor, c.expectedAnchor) << typed;
    }
}

TEST(PriceParse, AcceptsOnlyPlainDecimals) {
    const std::pair<const char*, double> good[] = {
        {"20", 20},  {"-5", -5}, {".5", 0.5},          {"1.", 1},
        {"020", 20}, {"-0", 0},  {"3456.78", 3456.78},
    };
    for (const auto& [text, value] : good) {
        ASSERT_TRUE(ParsePrice(text)) << text;
        EXPECT_EQ(*ParsePrice(text), value) << text;
    }
    for (const char* bad :
         {"", ".", "-", "1.2.3", "abc", "1e5", "+5", " 5", "5 ", "--5", "5-", "inf", "nan", "0x10"})
        EXPECT_FALSE(ParsePrice(bad)) << bad;
}

TEST(ErrorBoxText, AppendsAPointOnce) {
    EXPECT_EQ(ErrorBoxText("'x' is not a valid floating point value"),
              "'x' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText("Cannot create file."), "Cannot create file.");
}

}  // namespace
}  // namespace tarnvik
