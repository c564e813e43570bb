/*
 * Converts between serial days counted from 1899-12-30 and proleptic Gregorian dates, and between
 * milliseconds of the day and clock times. Encoding validates first and returns nullopt on bad
 * input, while decoding falls back to a zero date or clamps. Day counts go through the Hinnant
 * routines, which count from 1970-01-01 and are shifted by kEpochShift. The weekday, ISO week,
 * local clock and ISO text parsing all build on those conversions.
 */
#include "platform/date_value.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace tarnvik {
namespace {

// Days from 1970-01-01 to 1899-12-30, the zero of a date value.
constexpr int kEpochShift = -25569;

// Howard Hinnant's civil-from-days / days-from-civil, proleptic Gregorian.
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years start in March here: January and February count as months of the previous year, so a
    // leap day falls at the end of its year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March gives (153*0+2)/5 = 0 and April gives (153*1+2)/5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The serial days of 0001-01-01 and 9999-12-31, the only range DecodeDate turns into a date.
constexpr long long kFirstDay = DaysFromCivil(kMinYear, 1, 1) - kEpochShift;
constexpr long long kLastDay = DaysFromCivil(kMaxYear, 12, 31) - kEpochShift;

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

std::optional<int> TryEncodeDate(int year, int month, int day) {
    // DaysInMonth returns 0 for a month outside 1..12, so the day check rejects a bad month
    // without a test of its own.
    if (year < kMinYear || year > kMaxYear || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return static_cast<int>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochShift);
}

std::optional<std::int32_t> TryEncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    return ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
}

CivilDate DecodeDate(int day) {
    if (day < kFirstDay || day > kLastDay) return {};
    return CivilFromDays(static_cast<long long>(day) + kEpochShift);
}

TimeOfDay DecodeTime(std::int32_t millisecond) {
    // Out-of-range input is clamped, so -5 decodes to 00:00:00.000 and a full day's count to
    // 23:59:59.999.
    std::int32_t ms = std::clamp(millisecond, std::int32_t{0}, kMillisecondsPerDay - 1);
    TimeOfDay t;
    t.millisecond = ms % 1000;
    ms /= 1000;
    t.second = ms % 60;
    ms /= 60;
    t.minute = ms % 60;
    t.hour = ms / 60;
    return t;
}

double SerialOf(DateTime value) {
    return value.day + value.millisecond / static_cast<double>(kMillisecondsPerDay);
}

DateTime DateTimeOfSerial(double serial) {
    // No projection comes near the ends of int; what would pass them stays there.
    if (!std::isfinite(serial)) return {};
    // Floor, not truncation: -0.25 gives day -1 with 0.75 of a day left, which is 18:00 on
    // 1899-12-29.
    const double days = std::floor(std::clamp(serial, -2.0e9, 2.0e9));
    const long long ms = std::llround((serial - days) * kMillisecondsPerDay);
    // Rounding can reach a whole day, as 0.9999999999 of a day rounds to 86'400'000, and the clamp
    // keeps that at the day's last millisecond.
    return {static_cast<int>(days),
            static_cast<std::int32_t>(std::clamp<long long>(ms, 0, kMillisecondsPerDay - 1))};
}

Weekday DayOfTheWeek(int day) {
    // 1899-12-30 was a Saturday.
    int w = (day + 6) % 7;
    // C++ keeps the sign of the dividend, so day -7 gives -1 here, which becomes 6, Saturday.
    if (w < 0) w += 7;
    return static_cast<Weekday>(w);
}

int IsoWeekOf(int day) {
    // The Thursday of this week decides the week's year.
    const long long thursday = static_cast<long long>(day) - DaysSinceMonday(DayOfTheWeek(day)) + 3;
    const CivilDate thursdayDate = CivilFromDays(thursday + kEpochShift);
    const long long yearStart = DaysFromCivil(thursdayDate.year, 1, 1) - kEpochShift;
    // Counts whole weeks from January 1 of the Thursday's year: a Thursday on 1 January is week
    // (0)/7+1 = 1, one on 8 January is week 2.
    return static_cast<int>((thursday - yearStart) / 7 + 1);
}

DateTime NowLocal() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);  // the C library's own, arguments the other way round
#else
    localtime_r(&seconds, &local);
#endif
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // tm_sec can be 60 during a leap second; capping it at 59 keeps TryEncodeTime from returning
    // nullopt, since the result is dereferenced.
    return {*TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            *TryEncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                           static_cast<int>(ms < 0 ? 0 : ms))};
}

namespace {

bool ReadFixedDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    // Every character must be a digit first, because from_chars would also take a leading minus
    // sign.
    if (pos + count > text.size()) return false;
    for (std::size_t i = pos; i < pos + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const auto result = std::from_chars(text.data() + pos, text.data() + pos + count, out);
    return result.ec == std::errc{};
}

}  // namespace

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Only lengths 10, 16 and 19 pass; parts left out stay zero, so "2024-06-05" reads as
    // midnight.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) return std::nullopt;
    if (!ReadFixedDigits(text, 0, 4, year) || text[4] != '-' ||
        !ReadFixedDigits(text, 5, 2, month) || text[7] != '-' || !ReadFixedDigits(text, 8, 2, day))
        return std::nullopt;
    if (text.size() >= 16) {
        if (text[10] != 'T' || !ReadFixedDigits(text, 11, 2, hour) || text[13] != ':' ||
            !ReadFixedDigits(text, 14, 2, minute))
            return std::nullopt;
    }
    if (text.size() == 19) {
        if (text[16] != ':' || !ReadFixedDigits(text, 17, 2, second)) return std::nullopt;
    }
    const auto date = TryEncodeDate(year, month, day);
    const auto time = TryEncodeTime(hour, minute, second);
    if (!date || !time) return std::nullopt;
    return DateTime{*date, *time};
}

}  // namespace tarnvik
