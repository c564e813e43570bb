/*
 * Gives the day distance of term n from the focal date for each focal command: a Fibonacci number
 * as it is, or a Lucas number or Fibonacci number through a square or fourth root, scaled by a
 * month length.
 */
#include "projections/focal_offsets.h"

#include <cmath>

#include "projections/fibonacci.h"

namespace tarnvik {
namespace {

constexpr double kSynodicMonth = 29.5306;  // days
constexpr double kSolarMonth = 30.4375;    // a twelfth of 365.25 days
constexpr double kLucasUnit = 15.21875;    // half a solar month

// The Lucas number is F(n−1) + F(n+1); the first term is cast to double so the sum is taken in
// double.
double Lucas(int n) {
    return static_cast<double>(Fibonacci(n - 1)) + Fibonacci(n + 1);
}

}  // namespace

double FibonacciDays(int n) {
    return Fibonacci(n);
}
double LucasDays(int n) {
    return std::sqrt(Lucas(n)) * kLucasUnit;
}
double SpiralTimeDays(int n) {
    return std::sqrt(static_cast<double>(Fibonacci(n))) * kSynodicMonth;
}
double CarolanDays(int n) {
    return Fibonacci(n) * kSynodicMonth;
}
double SolarMonthDays(int n) {
    return std::sqrt(std::sqrt(static_cast<double>(Fibonacci(n)))) * kSolarMonth;
}

}  // namespace tarnvik
