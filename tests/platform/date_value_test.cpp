/*
 * These tests pin down how calendar dates map to a signed day count whose zero is 1899-12-30, and
 * how time of day maps to milliseconds since midnight. A point in time is the pair of the two, and
 * as a double it is the day plus the fraction of the day. Decoding covers only years 1 to 9999 and
 * gives an empty CivilDate outside that range. FormatDate turns an empty date into dashes. The ISO
 * parser, the weekday and the ISO week all build on the same day count.
 */
#include "platform/date_value.h"

#include <gtest/gtest.h>

#include "platform/date_format.h"

namespace tarnvik {
namespace {

TEST(DateValue, EncodesAgainstTheZeroDay) {
    // 1899-12-30 and 12-31 come before the new year, so 1900-01-01 is day 2.
    EXPECT_EQ(*TryEncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(*TryEncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(*TryEncodeDate(2013, 5, 17), 41411);
    EXPECT_EQ(*TryEncodeDate(1, 1, 1), -693593);
    EXPECT_EQ(*TryEncodeDate(9999, 12, 31), 2958465);
    // The year must lie in 1..9999, and February 29 exists only in leap years: 2024 has it, 2023
    // does not.
    EXPECT_FALSE(TryEncodeDate(0, 1, 1));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1));
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29));
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1));
}

TEST(DateValue, DecodesTheYearsOneToNineThousand) {
    EXPECT_EQ(DecodeDate(41411), (CivilDate{2013, 5, 17}));
    EXPECT_EQ(DecodeDate(0), (CivilDate{1899, 12, 30}));
    EXPECT_EQ(DecodeDate(-1), (CivilDate{1899, 12, 29}));
    EXPECT_EQ(DecodeDate(-693593), (CivilDate{1, 1, 1}));
    // A day outside -693593..2958465 decodes to a default CivilDate rather than to a clamped date.
    EXPECT_EQ(DecodeDate(-693594), (CivilDate{}));  // before year 1
    EXPECT_EQ(DecodeDate(2958466), (CivilDate{}));  // after 9999
    EXPECT_EQ(DecodeDate(2'000'000'000), (CivilDate{}));
}

TEST(DateValue, WeekdaysAndIsoWeeks) {
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(2013, 5, 17)), Weekday::kFriday);
    // Day 0 is a Saturday, so day -6 (1899-12-24) is a Sunday. The count runs back evenly to year
    // 1.
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1899, 12, 30)), Weekday::kSaturday);
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1899, 12, 24)), Weekday::kSunday);
    EXPECT_EQ(DayOfTheWeek(*TryEncodeDate(1, 1, 1)), Weekday::kMonday);  // proleptic Gregorian
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2015, 3, 1)), 9);
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2015, 3, 31)), 14);
    // ISO weeks start on Monday, so 2021-01-03 is still in 2020's week 53, and 2019-12-30 is
    // already in 2020's week 1.
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2021, 1, 3)), 53);   // belongs to 2020
    EXPECT_EQ(IsoWeekOf(*TryEncodeDate(2019, 12, 30)), 1);  // belongs to 2020
}

TEST(DateValue, TimeOfDay) {
    const std::int32_t evening = *TryEncodeTime(18, 44, 0);
    // 18:44 is (18·60 + 44) minutes, times 60,000 ms, which gives 67,440,000.
    EXPECT_EQ(evening, (18 * 60 + 44) * 60'000);
    const TimeOfDay t = DecodeTime(evening + 59'999);
    EXPECT_EQ(t.hour, 18);
    EXPECT_EQ(t.minute, 44);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);
    EXPECT_FALSE(TryEncodeTime(24, 0, 0));
    // Hour 24 and millisecond 1000 are out of range.
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000));
}

// A point in time as one number runs on evenly across 1899-12-30: the day is the floor, the
// time of day the fraction, on both sides; the time of day never rounds into the next day.
TEST(DateValue, SerialNumbersOfPointsInTime) {
    const DateTime early = {*TryEncodeDate(1899, 12, 29), *TryEncodeTime(6, 0, 0)};
    // Day -1 plus 6/24 of a day is -1 + 0.25 = -0.75. The fraction adds to the floor even below
    // zero.
    EXPECT_EQ(SerialOf(early), -0.75);
    EXPECT_EQ(DateTimeOfSerial(-0.75), early);
    EXPECT_EQ(SerialOf({41411, *TryEncodeTime(18, 0, 0)}), 41411.75);
    EXPECT_EQ(DateTimeOfSerial(41411.75), (DateTime{41411, *TryEncodeTime(18, 0, 0)}));
    // Whole days on from an early evening keep the time of day.
    const DateTime from = {*TryEncodeDate(1899, 12, 20), *TryEncodeTime(12, 0, 0)};
    // 1899-12-20 at noon is -10 + 0.5 = -9.5. Adding 14 gives 4.5, which is day 4 (1900-01-03) at
    // noon.
    EXPECT_EQ(DateTimeOfSerial(SerialOf(from) + 14),
              (DateTime{*TryEncodeDate(1900, 1, 3), *TryEncodeTime(12, 0, 0)}));
    // Just short of day 2, the time is held at the last millisecond of day 1 instead of rounding
    // over midnight.
    EXPECT_EQ(DateTimeOfSerial(2 - 1e-12), (DateTime{1, kMillisecondsPerDay - 1}));
    for (const DateTime t : {DateTime{-693593, 0}, DateTime{-1, 1}, DateTime{0, 86'399'999},
                             DateTime{2958465, 43'200'000}})
        EXPECT_EQ(DateTimeOfSerial(SerialOf(t)), t) << t.day << " " << t.millisecond;
}

TEST(DateValue, ParsesIsoForms) {
    EXPECT_EQ(ParseIsoDateTime("2013-05-17"), (DateTime{*TryEncodeDate(2013, 5, 17), 0}));
    EXPECT_EQ(ParseIsoDateTime("2013-05-17T18:44"),
              (DateTime{*TryEncodeDate(2013, 5, 17), *TryEncodeTime(18, 44, 0)}));
    EXPECT_EQ(ParseIsoDateTime("0001-01-01T00:00:59"),
              (DateTime{*TryEncodeDate(1, 1, 1), *TryEncodeTime(0, 0, 59)}));
    // Years before 1899 parse, because only the 1..9999 range limits them.
    EXPECT_EQ(ParseIsoDateTime("1800-01-01T12:00"),
              (DateTime{*TryEncodeDate(1800, 1, 1), *TryEncodeTime(12, 0, 0)}));
    for (const char* bad :
         {"", "2013-5-17", "2013-02-30", "0000-01-01", "2013-05-17T25:00", "2013-05-17 18:44",
          "2013-05-17T18:44:", "x013-05-17", "2013-05-17T18:4a"})
        EXPECT_FALSE(ParseIsoDateTime(bad)) << bad;
}

TEST(DateFormat, FixedPatterns) {
    const CivilDate date = DecodeDate(*TryEncodeDate(1991, 1, 30));
    EXPECT_EQ(FormatDate("yyyy 年 mm月 dd日", date), "1991 年 01月 30日");
    EXPECT_EQ(FormatDate("yyyy年mm月dd日", date), "1991年01月30日");
    EXPECT_EQ(FormatDate("yyyy年mm月dd日", {998, 7, 4}), "0998年07月04日");
    // 998 pads to four digits. Day 3,000,000 lies past 9999, so every field prints as dashes of
    // its own width.
    EXPECT_EQ(FormatDate("yyyy 年 mm月 dd日", DecodeDate(3'000'000)), "---- 年 --月 --日");
}

}  // namespace
}  // namespace tarnvik
