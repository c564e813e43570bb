#pragma once

#include <optional>
#include <string_view>

namespace tarnvik {

// A point in time as the program passes it around: whole days since 1899-12-30 plus the time of
// day as the fraction. Projections add day offsets to it directly, fraction included.
using DateValue = double;

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;

// Proleptic Gregorian calendar.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

// Whole days of a value: the integer part, truncated toward zero.
int WholeDays(DateValue value);

// Encodes a valid date (years 1..9999); nullopt for anything else.
std::optional<DateValue> TryEncodeDate(int year, int month, int day);
std::optional<DateValue> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);

// A day plus a time of day. Before 1899-12-30 the whole days are negative and the time of day
// is subtracted, so that truncation toward zero still names the day.
DateValue ComposeDateTime(DateValue day, DateValue timeOfDay);

// The calendar day a value names; {0, 0, 0} outside the years 1..9999.
CivilDate DecodeDate(DateValue value);
TimeOfDay DecodeTime(DateValue value);

// The days of the week, numbered as everywhere in the engine: 0 = Sunday .. 6 = Saturday.
enum class Weekday : int {
    kSunday = 0,
    kMonday,
    kTuesday,
    kWednesday,
    kThursday,
    kFriday,
    kSaturday,
};

// Days since the Monday that begins an ISO 8601 week: 0 for Monday .. 6 for Sunday.
constexpr int DaysSinceMonday(Weekday day) {
    return (static_cast<int>(day) + 6) % 7;
}

// The weekday of the proleptic Gregorian day of the value; the time of day is ignored.
Weekday DayOfTheWeek(DateValue value);

// ISO 8601 week number (1..53) of the calendar day of the value.
int IsoWeekOf(DateValue value);

// Current local date and time.
DateValue NowLocal();

// Parses YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS (years 1..9999).
std::optional<DateValue> ParseIsoDateTime(std::string_view text);

}  // namespace tarnvik
