/*
 * Supplies the focal commands' day offsets and settings. Each offset function turns a term number
 * n into days from the focal date using Fibonacci numbers. kSettings pairs each command with its
 * offset function, title lines, last term and heading layout, and SettingsOf looks a command up
 * there.
 */
#include "projections/focal_commands.h"

#include <cmath>
#include <string_view>

#include "projections/fibonacci.h"
#include "projections/trading_day.h"

namespace tarnvik {
namespace {

constexpr double kSynodicMonth = 29.5306;  // days
constexpr double kSolarMonth = 30.4375;    // a twelfth of 365.25 days
constexpr double kLucasUnit = 15.21875;    // half a solar month

// The sum of the Fibonacci numbers on either side of n: Lucas(3) = F(2) + F(4) = 1 + 3 = 4. It
// reads F(n+1), so 鲁卡斯's lastTerm of 25 reaches F(26).
double Lucas(int n) {
    return static_cast<double>(Fibonacci(n - 1)) + Fibonacci(n + 1);
}

double FibonacciDays(int n) {
    return Fibonacci(n);
}
double LucasDays(int n) {
    return std::sqrt(Lucas(n)) * kLucasUnit;
}
// The square root of F(n), in synodic months: n = 4 gives sqrt(3) * 29.5306, about 51.15 days.
double SpiralTimeDays(int n) {
    return std::sqrt(static_cast<double>(Fibonacci(n))) * kSynodicMonth;
}
double CarolanDays(int n) {
    return Fibonacci(n) * kSynodicMonth;
}
// The fourth root of F(n), in solar months, so the offsets grow slowly: n = 1 gives exactly
// 30.4375 days.
double SolarMonthDays(int n) {
    return std::sqrt(std::sqrt(static_cast<double>(Fibonacci(n)))) * kSolarMonth;
}

constexpr std::string_view kFibonacciTitles[] = {"斐波那契推演"};
constexpr std::string_view kLucasTitles[] = {"鲁卡斯时间推演：",
                                             "算法：焦点加上 Sqrt(L(n) * 15.21875"};
constexpr std::string_view kSpiralTitles[] = {"螺旋时间推演：",
                                              "公式：焦点加上Sqrt(f(l)) * 29.5306"};
constexpr std::string_view kCarolanTitles[] = {"嘉路兰螺旋", "算法： 焦点+f(l) * 29.5306;"};
constexpr std::string_view kSolarMonthTitles[] = {
    "节月系时间推演：",
    "注意：此算法以24节气为焦点！",
    "公式：以24节气为焦点！加上 Sqrt(Sqrt(f(l))) * 30.4375",
};

// The earlier heading in two forms, without and with the full-width colon; each command picks one.
constexpr std::string_view kEarlier = "向前推算";
constexpr std::string_view kEarlierColon = "向前推算：";

// Indexed by FocalCommand.
const FocalSettings kSettings[] = {
    // 斐波那契
    {.leadingEmptyLine = true,
     .titleLines = kFibonacciTitles,
     .lastTerm = 18,
     .projectionOffset = FibonacciDays,
     .earlierHeading = kEarlierColon,
     .emptyLineAfterEarlierHeading = false,
     .emptyLineAfterLaterHeading = true},
    // 鲁卡斯
    {.leadingEmptyLine = true,
     .titleLines = kLucasTitles,
     .lastTerm = 25,
     .projectionOffset = LucasDays,
     .earlierHeading = kEarlier,
     .emptyLineAfterEarlierHeading = true,
     .emptyLineAfterLaterHeading = true},
    // 螺旋时间
    {.leadingEmptyLine = false,
     .titleLines = kSpiralTitles,
     .lastTerm = 20,
     .projectionOffset = SpiralTimeDays,
     .earlierHeading = kEarlier,
     .emptyLineAfterEarlierHeading = true,
     .emptyLineAfterLaterHeading = true},
    // 嘉路兰螺旋
    {.leadingEmptyLine = true,
     .titleLines = kCarolanTitles,
     .lastTerm = 10,
     .projectionOffset = CarolanDays,
     .earlierHeading = kEarlierColon,
     .emptyLineAfterEarlierHeading = false,
     .emptyLineAfterLaterHeading = false},
    // 节月系
    {.leadingEmptyLine = true,
     .titleLines = kSolarMonthTitles,
     .lastTerm = 30,
     .projectionOffset = SolarMonthDays,
     .earlierHeading = kEarlier,
     .emptyLineAfterEarlierHeading = true,
     .emptyLineAfterLaterHeading = true},
};

}  // namespace

// Casts the command to an index into kSettings, so the rows must stay in FocalCommand's enumerator
// order.
const FocalSettings& SettingsOf(FocalCommand command) {
    return kSettings[static_cast<int>(command)];
}

}  // namespace tarnvik
