#include "calendar/leap_months.h"

namespace tarnvik {
namespace {

constexpr int LeapMonthDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'c') return c - 'a' + 10;
    return -1;
}

constexpr int TablePosition(int year) {
    return year - kFirstLunarYear;
}

// Years −849..−1 and 1..2100; year 0 shares the entry of −1.
constexpr int kLeapCountEntries = kLastLunarYear - kFirstLunarYear;

constexpr int LeapCountIndex(int year) {
    return year < 0 ? year - kFirstLunarYear : year - kFirstLunarYear - 1;
}

// Year 0 has no leap month, so sharing the entry of −1 loses no count.
static_assert(LeapMonthTable[TablePosition(0)] == '0');

// The years z with −849 < z ≤ year that have a leap month, and one more for a year from 1200 to
// 1499: a fixed one-month shift of the month count over those three centuries.
constexpr std::array<std::int32_t, kLeapCountEntries> LeapCountTable = [] {
    std::array<std::int32_t, kLeapCountEntries> table{};
    int count = 0;
    for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        if (year > kFirstLunarYear && LeapMonthTable[TablePosition(year)] != '0') ++count;
        if (year == 0) continue;
        const bool extra = year >= 1200 && year <= 1499;
        table[LeapCountIndex(year)] = count + (extra ? 1 : 0);
    }
    return table;
}();

static_assert(LeapCountTable[LeapCountIndex(-849)] == 0);
static_assert(LeapCountTable[LeapCountIndex(2100)] == 1084);

}  // namespace

int LeapMonthOf(int year) {
    if (year < kFirstLunarYear || year > kLastLunarYear) return -1;
    return LeapMonthDigit(LeapMonthTable[TablePosition(year)]);
}

int LeapMonthsThrough(int year) {
    if (year < kFirstLunarYear) year = kFirstLunarYear;
    if (year > kLastLunarYear) year = kLastLunarYear;
    return LeapCountTable[LeapCountIndex(year)];
}

}  // namespace tarnvik
