#include "projections/cycle_windows.h"

#include <array>

#include "projections/lunar_date_line.h"
#include "projections/trading_day.h"

namespace tarnvik {
namespace {

constexpr std::array<int, 4> kCycleMarks = {0, 14, 28, 42};
constexpr int kCycleLength = 60;
constexpr int kIndexCycles = 151;
constexpr int kStockCycles = 11;

DateValue IndexBaseDate() {
    return *TryEncodeDate(1991, 1, 30);
}

std::vector<CycleDate> CycleDates(DateValue base, int cycles) {
    std::vector<CycleDate> dates;
    for (int c = 0; c < cycles; ++c)
        for (int mark : kCycleMarks)
            dates.push_back({c, mark, ShiftOffWeekend(base + kCycleLength * c + mark)});
    return dates;
}

// Four marks per cycle, each cycle closed by a line holding one space.
void AppendCycles(std::vector<std::string>& lines, const std::vector<CycleDate>& dates) {
    for (const CycleDate& d : dates) {
        lines.push_back(LunarDateLine(d.date));
        if (d.mark == kCycleMarks.back()) lines.emplace_back(" ");
    }
}

}  // namespace

std::vector<CycleDate> IndexCycleDates() {
    return CycleDates(IndexBaseDate(), kIndexCycles);
}

std::vector<CycleDate> StockCycleDates(DateValue start) {
    return CycleDates(start, kStockCycles);
}

std::vector<std::string> IndexCycleWindows() {
    std::vector<std::string> lines = {"大盘推演……", ""};
    lines.reserve(2 + kIndexCycles * 5 + 1);
    AppendCycles(lines, IndexCycleDates());
    lines.emplace_back(" ");
    return lines;
}

std::vector<std::string> StockCycleWindows(DateValue start) {
    std::vector<std::string> lines = {"个股推演……"};
    AppendCycles(lines, StockCycleDates(start));
    return lines;
}

}  // namespace tarnvik
