#include <gtest/gtest.h>

#include <string>

#include "calendar/chn_cal_info.h"
#include "calendar/festivals.h"

namespace tarnvik {
namespace {

int Day(int year, int month, int day) {
    return TryEncodeDate(year, month, day).value();
}

struct DayCase {
    int year, month, day;
    const char* text;
};

TEST(GregorianFestival, FixedDaysAndWeekdayRules) {
    const DayCase cases[] = {
        {2013, 1, 1, "元旦节"},   {2013, 5, 12, "母亲节"},  // second Sunday of May
        {2011, 5, 1, "劳动节"},                      // a Sunday in the first week stays 劳动节
        {2011, 5, 8, "母亲节"},   {2013, 5, 5, ""},  // first Sunday
        {2013, 5, 19, ""},                           // third Sunday
        {2013, 6, 16, "父亲节"},                     // third Sunday of June
        {2013, 6, 9, ""},         {2013, 11, 28, "感恩节"},  // fourth Thursday
        {2014, 11, 27, "感恩节"}, {2012, 11, 29, ""},        // fifth Thursday
        {2013, 10, 6, "老人节"},  {2013, 12, 25, "圣诞节"}, {2013, 12, 24, ""},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(GregorianFestival(c.day, Day(c.year, c.month, c.day)), c.text)
            << c.year << "-" << c.month << "-" << c.day;
}

// Every lunar festival falls in the ordinary month; the leap month that repeats its number
// carries none. 除夕 is the day before 正月初一, whether the twelfth month has 29 days or 30.
TEST(LunarFestival, NamesByLunarDate) {
    const DayCase cases[] = {
        {2013, 2, 9, "除夕"},                            // day 29 of the twelfth month
        {2013, 2, 10, "春节"},   {2014, 1, 30, "除夕"},  // day 30
        {2014, 1, 29, ""},                               // day 29 of a 30-day month
        {1306, 2, 14, "春节"},   {1306, 3, 15, ""},      // 闰正初一
        {1306, 2, 28, "元宵节"}, {1306, 3, 29, ""},      // 闰正十五
        {2009, 5, 28, "端午节"}, {2009, 6, 27, ""},      // 闰五初五
        {2006, 7, 31, "七夕节"}, {2006, 8, 30, ""},      // 闰七初七
        {2090, 9, 8, "中秋节"},  {2090, 10, 8, ""},      // 闰八十五
        {2014, 10, 2, "重阳节"}, {2014, 11, 1, ""},      // 闰九初九
        {56, 1, 13, "腊八节"},   {56, 2, 11, ""},        // 闰腊初八
        {2013, 9, 19, "中秋节"}, {2014, 1, 8, "腊八节"},
    };
    for (const DayCase& c : cases) {
        const int x = Day(c.year, c.month, c.day);
        const std::optional<LunarDate> lunar = DateToLunar(x);
        ASSERT_TRUE(lunar.has_value()) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(LunarFestival(lunar->month, lunar->day, lunar->leap, x), c.text)
            << c.year << "-" << c.month << "-" << c.day;
        // A time of day does not move the eve test to another day.
        EXPECT_EQ(LunarFestival(lunar->month, lunar->day, lunar->leap, x + 0.75), c.text);
        // The day's texts show the same.
        EXPECT_EQ(DayInfoOf({c.year, c.month, c.day}).LunarFestivalText, c.text)
            << c.year << "-" << c.month << "-" << c.day;
    }
    // A leap twelfth month ending the year would still end with 除夕.
    const int eve = Day(2013, 2, 9);
    EXPECT_EQ(LunarFestival(12, 29, true, eve), "除夕");
}

TEST(SolarTermOfDay, OnlyTheDayOfTheTerm) {
    const DayCase cases[] = {
        {2024, 2, 4, "立春"},
        {2024, 6, 21, "夏至"},
        {2024, 12, 21, "冬至"},
        {2024, 1, 6, "小寒"},
        {2024, 2, 5, ""},
        {2024, 12, 20, ""},
        // 小寒 before 1 January, in the December before.
        {1581, 12, 26, "小寒"},
        {1582, 1, 1, ""},
        {836, 12, 31, "小寒"},
        {837, 1, 1, ""},
        // After the reform 1582 counts its days without the ten it skipped.
        {1582, 10, 24, "霜降"},
        {1582, 12, 22, "冬至"},
        {1582, 12, 12, ""},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(SolarTermOfDay(Day(c.year, c.month, c.day)), c.text)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(LunarMonthText, LeapAndPlainMonths) {
    EXPECT_EQ(LunarMonthText(1, false), "正月");
    EXPECT_EQ(LunarMonthText(4, true), "闰四");
    EXPECT_EQ(LunarMonthText(11, false), "冬月");
    EXPECT_EQ(LunarMonthText(12, false), "腊月");
    EXPECT_EQ(LunarMonthText(0, false), "");
    EXPECT_EQ(LunarMonthText(13, false), "");
}

TEST(DayInfoOf, EveryTextOfADay) {
    const DayInfo expected{
        .SolarTermText = "",
        .FestivalText = "",
        .LunarMonthText = "正月",
        .YearCycleText = "癸巳",
        .LunarFestivalText = "春节",
        .LunarDayText = "初一",
        .AnimalText = "蛇",
        .StarSignText = "宝瓶",
        .ReignEraText = "",
    };
    EXPECT_EQ(DayInfoOf({2013, 2, 10}), expected);
}

// The month text names the lunar month of the day: a leap month ("闰四") apart from the month it
// repeats, the months on either side of a lunar new year.
TEST(DayInfoOf, LunarMonthAndDay) {
    struct MonthCase {
        int year, month, day;
        const char* lunarMonth;
        const char* lunarDay;
    };
    const MonthCase cases[] = {
        {2013, 2, 11, "正月", "初二"}, {2013, 2, 12, "正月", "初三"},
        {2013, 3, 12, "二月", "初一"}, {2013, 2, 9, "腊月", "廿九"},  // 除夕
        {2013, 2, 10, "正月", "初一"}, {2013, 1, 20, "腊月", "初九"},
        {2020, 5, 22, "四月", "三十"}, {2020, 5, 23, "闰四", "初一"},  // the leap month
        {2020, 6, 21, "五月", "初一"},
    };
    for (const MonthCase& c : cases) {
        const DayInfo info = DayInfoOf({c.year, c.month, c.day});
        EXPECT_EQ(info.LunarMonthText, c.lunarMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(info.LunarDayText, c.lunarDay) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The year name changes on the day of 立春 and the animal is the one of its earthly branch, in
// either lunar year.
TEST(DayInfoOf, YearNameAndAnimalChangeAtTheBeginningOfSpring) {
    struct YearCase {
        int year, month, day;
        const char* yearName;
        const char* animal;
    };
    const YearCase cases[] = {
        {2024, 2, 3, "癸卯", "兔"},  {2024, 2, 4, "甲辰", "龙"},   // 立春 before 春节 (02-10)
        {2024, 2, 9, "甲辰", "龙"},  {2024, 2, 10, "甲辰", "龙"},  // 除夕, 春节
        {2023, 1, 21, "壬寅", "虎"}, {2023, 1, 22, "壬寅", "虎"},  // 春节 before 立春 (02-04)
        {2023, 2, 3, "壬寅", "虎"},  {2023, 2, 4, "癸卯", "兔"},  {2013, 2, 9, "癸巳", "蛇"},
        {2013, 1, 20, "壬辰", "龙"}, {1911, 1, 15, "庚戌", "狗"}, {1911, 2, 5, "辛亥", "猪"},
        {1582, 10, 4, "壬午", "马"}, {1, 1, 1, "辛酉", "鸡"},  // year 0 named as year 1
    };
    for (const YearCase& c : cases) {
        const DayInfo info = DayInfoOf({c.year, c.month, c.day});
        EXPECT_EQ(info.YearCycleText, c.yearName) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(info.AnimalText, c.animal) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The reign era follows the Gregorian year, also in a lunar year that spans two of them.
TEST(DayInfoOf, ReignEraFollowsTheGregorianYear) {
    EXPECT_EQ(DayInfoOf({1900, 6, 1}).ReignEraText, "[清]德宗 爱新觉罗载湉 光绪26年");
    EXPECT_EQ(DayInfoOf({1910, 12, 31}).ReignEraText, "[清]逊帝 爱新觉罗溥仪 宣统2年");
    EXPECT_EQ(DayInfoOf({1911, 1, 15}).ReignEraText,  // still the lunar year 1910
              "[近、现代]中华民国  民国元年");
    EXPECT_EQ(DayInfoOf({1949, 1, 1}).ReignEraText, "");
}

TEST(DayInfoOf, AnUnconvertibleDayHasNoTexts) {
    EXPECT_NE(DayInfoOf({2100, 12, 31}), DayInfo{});
    EXPECT_EQ(DayInfoOf({2101, 1, 2}), DayInfo{});
    EXPECT_EQ(DayInfoOf({0, 0, 0}), DayInfo{});  // not a day of the years 1..9999
    EXPECT_EQ(DayInfoOf({2013, 2, 30}), DayInfo{});
}

// A day's cell shows the day's own texts: those of DayInfoOf without its year's and its star sign.
TEST(DayCellInfoOf, TheDaysOwnTexts) {
    const CivilDate days[] = {{2013, 2, 10}, {2020, 5, 23}, {1582, 10, 4}, {1582, 10, 10},
                              {1911, 1, 15}, {2024, 2, 4},  {1, 1, 1},     {2100, 12, 31},
                              {2101, 1, 2},  {2013, 2, 30}};
    for (const CivilDate& day : days) {
        DayInfo expected = DayInfoOf(day);
        expected.YearCycleText.clear();
        expected.AnimalText.clear();
        expected.StarSignText.clear();
        expected.ReignEraText.clear();
        EXPECT_EQ(DayCellInfoOf(day), expected) << day.year << "-" << day.month << "-" << day.day;
    }
}

// The ten days the 1582 reform skipped convert with lunar day −1: no day name, but the day's
// other texts are its own.
TEST(DayInfoOf, DaysTheReformSkipped) {
    const std::optional<LunarDate> lunar = DateToLunar(Day(1582, 10, 10));
    ASSERT_TRUE(lunar.has_value());
    EXPECT_EQ(lunar->year, 1582);
    EXPECT_EQ(lunar->day, -1);
    EXPECT_FALSE(lunar->leap);

    struct SkippedCase {
        int day;
        const char* festival;
        const char* starSign;
    };
    const SkippedCase cases[] = {
        {5, "", "天秤"},
        {6, "老人节", "天秤"},
        {14, "", "天秤"},
    };
    ASSERT_EQ(DayInfoOf({1582, 10, 4}).LunarDayText, "十八");
    for (const SkippedCase& c : cases) {
        const DayInfo info = DayInfoOf({1582, 10, c.day});
        EXPECT_EQ(info.LunarDayText, "") << c.day;
        EXPECT_EQ(info.FestivalText, c.festival) << c.day;
        EXPECT_EQ(info.StarSignText, c.starSign) << c.day;
    }
    const DayInfo skipped = DayInfoOf({1582, 10, 10});
    EXPECT_EQ(skipped.AnimalText, "马");
    EXPECT_EQ(skipped.ReignEraText, "[明]神宗 朱翊钧 万历10年");
}

}  // namespace
}  // namespace tarnvik
