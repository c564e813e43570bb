#pragma once

// How far term n of each focal command lies from the focal date, in days.
namespace tarnvik {

double FibonacciDays(int n);   // F(n)
double LucasDays(int n);       // √L(n) × 15.21875, half a solar month
double SpiralTimeDays(int n);  // √F(n) × 29.5306, a synodic month
double CarolanDays(int n);     // F(n) × 29.5306
double SolarMonthDays(int n);  // ⁴√F(n) × 30.4375, a twelfth of 365.25 days

}  // namespace tarnvik
