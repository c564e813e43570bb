#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnvik {

// Days are counted from 1899-12-30, day 0, negative before it: the serial day, on which day
// arithmetic is integer arithmetic.
inline constexpr std::int32_t kMillisecondsPerDay = 86'400'000;

// A point in time as the program passes it around: the serial day and, apart from it, the time
// of day, so that adding days never touches the time.
struct DateTime {
    int day = 0;                   // days since 1899-12-30
    std::int32_t millisecond = 0;  // of the day: 0 .. 86'399'999
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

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

// The serial day of a valid date (years 1..9999); nullopt for anything else.
std::optional<int> TryEncodeDate(int year, int month, int day);
// The millisecond of the day of a valid time of day.
std::optional<std::int32_t> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);

// The calendar date of a serial day; {0, 0, 0} outside the years 1..9999.
CivilDate DecodeDate(int day);
TimeOfDay DecodeTime(std::int32_t millisecond);

// A point in time as one number for the projections that add fractional days: days since
// 1899-12-30 00:00, the time of day its fraction, before that day as after it.
double SerialOf(DateTime value);
// The point in time a serial number names: its day is the floor, its time of day the fraction
// to the nearest millisecond, never rounded into the next day.
DateTime DateTimeOfSerial(double serial);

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

// The weekday of a serial day in the proleptic Gregorian calendar.
Weekday DayOfTheWeek(int day);

// ISO 8601 week number (1..53) of a serial day.
int IsoWeekOf(int day);

// Current local date and time.
DateTime NowLocal();

// Parses YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS (years 1..9999).
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

}  // namespace tarnvik
