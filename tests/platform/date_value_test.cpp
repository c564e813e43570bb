#include "platform/date_value.h"

#include <gtest/gtest.h>

#include "platform/date_format.h"

namespace tarnvik {
namespace {

TEST(DateValue, EncodesAgainstTheZeroDay) {
    EXPECT_EQ(*TryEncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(*TryEncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(*TryEncodeDate(2013, 5, 17), 41411.0);
    EXPECT_EQ(*TryEncodeDate(1, 1, 1), -693593.0);
    EXPECT_EQ(*TryEncodeDate(9999, 12, 31), 2958465.0);
    EXPECT_FALSE(TryEncodeDate(0, 1, 1));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1));
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29));
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1));
}

TEST(DateValue, DecodeTruncatesTowardZero) {
    EXPECT_EQ(DecodeDate(41411.78), (CivilDate{2013, 5, 17}));
    EXPECT_EQ(DecodeDate(-0.5), (CivilDate{1899, 12, 30}));  // truncation, not floor
    EXPECT_EQ(DecodeDate(-1.25), (CivilDate{1899, 12, 29}));
    EXPECT_EQ(DecodeDate(-693593.0), (CivilDate{1, 1, 1}));
    EXPECT_EQ(DecodeDate(-693594.0), (CivilDate{}));  // before year 1
    EXPECT_EQ(DecodeDate(2958466.0), (CivilDate{}));  // after 9999
    EXPECT_EQ(DecodeDate(1e300), (CivilDate{}));
}

TEST(DateValue, WeekdaysAndIsoWeeks) {
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(2013, 5, 17)), Weekday::kFriday);
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1899, 12, 30)), Weekday::kSaturday);
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1899, 12, 24)), Weekday::kSunday);
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1, 1, 1)), Weekday::kMonday);  // proleptic Gregorian
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2015, 3, 1)), 9);
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2015, 3, 31)), 14);
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2021, 1, 3)), 53);   // belongs to 2020
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2019, 12, 30)), 1);  // belongs to 2020
}

TEST(DateValue, TimeOfDay) {
    const DateValue value = *TryEncodeDate(2013, 5, 17) + *TryEncodeTime(18, 44, 0);
    const TimeOfDay t = DecodeTime(value);
    EXPECT_EQ(t.hour, 18);
    EXPECT_EQ(t.minute, 44);
    EXPECT_EQ(t.second, 0);
    EXPECT_FALSE(TryEncodeTime(24, 0, 0));

    // Before the zero day the time of day is subtracted, so the day survives truncation.
    const DateValue early = ComposeDateTime(*TryEncodeDate(1899, 12, 29), *TryEncodeTime(6, 0, 0));
    EXPECT_EQ(early, -1.25);
    EXPECT_EQ(DecodeDate(early), (CivilDate{1899, 12, 29}));
    EXPECT_EQ(DecodeTime(early).hour, 6);
    EXPECT_EQ(*ParseIsoDateTime("1800-01-01T12:00"), *TryEncodeDate(1800, 1, 1) - 0.5);
}

TEST(DateValue, ParsesIsoForms) {
    EXPECT_EQ(ParseIsoDateTime("2013-05-17"), TryEncodeDate(2013, 5, 17));
    EXPECT_EQ(ParseIsoDateTime("2013-05-17T18:44"),
              *TryEncodeDate(2013, 5, 17) + *TryEncodeTime(18, 44, 0));
    EXPECT_EQ(ParseIsoDateTime("0001-01-01T00:00:59"),
              ComposeDateTime(*TryEncodeDate(1, 1, 1), *TryEncodeTime(0, 0, 59)));
    for (const char* bad :
         {"", "2013-5-17", "2013-02-30", "0000-01-01", "2013-05-17T25:00", "2013-05-17 18:44",
          "2013-05-17T18:44:", "x013-05-17", "2013-05-17T18:4a"})
        EXPECT_FALSE(ParseIsoDateTime(bad)) << bad;
}

TEST(DateFormat, FixedPatterns) {
    const DateValue value = *TryEncodeDate(1991, 1, 30) + 0.75;
    EXPECT_EQ(FormatDate("yyyy 年 mm月 dd日", value), "1991 年 01月 30日");
    EXPECT_EQ(FormatDate("yyyy年mm月dd日", value), "1991年01月30日");
    EXPECT_EQ(FormatDate("yyyy年mm月dd日", *TryEncodeDate(998, 7, 4)), "0998年07月04日");
    EXPECT_EQ(FormatDate("yyyy 年 mm月 dd日", 3e6), "---- 年 --月 --日");  // past 9999
}

}  // namespace
}  // namespace tarnvik
