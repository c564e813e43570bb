#include <gtest/gtest.h>

#include <string>

#include "calendar/reign_eras.h"

namespace tarnvik {
namespace {

struct EraCase {
    int year;
    const char* text;
};

TEST(ReignEraOf, YearsAcrossTheTable) {
    const EraCase cases[] = {
        {1644, "[清]世祖 爱新觉罗福临 顺治元年"},
        {1900, "[清]德宗 爱新觉罗载湉 光绪26年"},
        {1911, "[近、现代]中华民国  民国元年"},
        {1948, "[近、现代]中华民国  民国38年"},
        {-2069, "[夏]禹  禹元年"},
        {-2025, "[夏]禹  禹45年"},
        {0, "[西汉]哀帝 刘欣 元寿2年"},  // the rows count a year 0
        {1, "[西汉]平帝 刘衍 元始元年"},
        {9, "[新] 王莽 始建国元年"},       // empty title
        {906, "[唐]昭宣帝 李祝 天佑2年"},  // offset rows still count from 元年
        {1275, "[南宋]恭宗 赵(上“日”下“丝”) 德祐元年"},
    };
    for (const EraCase& c : cases)
        EXPECT_EQ(ReignEraOf(c.year), c.text) << c.year;
}

TEST(ReignEraOf, TableOrderDecides) {
    // Three rows start in 465; only the last one can match.
    EXPECT_EQ(ReignEraOf(465), "[南朝/宋]明帝 刘彧 泰始元年");
    // 祯明 is followed by a row that starts earlier, so it never matches.
    EXPECT_EQ(ReignEraOf(587), "[隋]文帝 杨坚 开皇7年");
    // 祥兴 of 1278 is followed by 元 from 1271: 至元 matches first.
    EXPECT_EQ(ReignEraOf(1278), "[元]世祖 孛儿只斤·忽必烈 至元8年");
    // The northern dynasties start again at 386, after the southern rows covered those years.
    EXPECT_EQ(ReignEraOf(400), "[东晋]安帝 司马德宗 隆安4年");
    // 陈 runs until 560 in the table, so the rows of 北周 before it never match.
    EXPECT_EQ(ReignEraOf(558), "[南朝/陈]武帝 陈霸先 太平2年");
}

TEST(ReignEraOf, EmptyOutsideTheTable) {
    for (const int year : {1949, 2013, 9999, -2070, -100000})
        EXPECT_EQ(ReignEraOf(year), "") << year;
}

TEST(ReignEras, RowsCoverEveryYear) {
    ASSERT_EQ(ReignEras().size(), 529u);
    for (int year = -2069; year < 1949; ++year)
        EXPECT_FALSE(ReignEraOf(year).empty()) << year;
}

}  // namespace
}  // namespace tarnvik
