/*
 * Projects the dates of the two cycle commands. CycleDates steps from a base day through sixty-day
 * cycles, stopping at four marks in each, moves every day through TradingDayOf, and attaches a
 * label and a lunar date line. AppendCycles then writes those lines, closing each cycle with a
 * one-space line. The index command starts from a fixed base day; the stock command starts from
 * the run's first date.
 */
#include "projections/cycle_windows.h"

#include <array>

#include "projections/lunar_date_line.h"
#include "projections/trading_day.h"

namespace tarnvik {
namespace {

// Days into a cycle; AppendCycles relies on there being four of them to know where a cycle ends.
constexpr std::array<int, 4> kCycleMarks = {0, 14, 28, 42};
constexpr int kCycleLength = 60;
constexpr int kIndexCycles = 151;
constexpr int kStockCycles = 11;

DateTime IndexBaseDate() {
    return {*TryEncodeDate(1991, 1, 30), 0};
}

// Whole days from the base, its time of day kept. Labelled "第1周期 +14天": the cycle from 1 and
// the mark's days into it.
std::vector<ProjectedDate> CycleDates(DateTime base, int cycles) {
    std::vector<ProjectedDate> dates;
    dates.reserve(static_cast<std::size_t>(cycles) * kCycleMarks.size());
    for (int c = 0; c < cycles; ++c) {
        for (const int mark : kCycleMarks) {
            // Cycle c at mark m lands c*60+m days after the base: the second cycle's +14 mark is
            // day 74.
            const PrintedDay printed = TradingDayOf(base.day + kCycleLength * c + mark);
            ProjectedDate& d = dates.emplace_back(ProjectedDateOf(
                {printed.day, base.millisecond}, printed,
                "第" + std::to_string(c + 1) + "周期 +" + std::to_string(mark) + "天"));
            d.line = LunarDateLine(d.day, d.lunarDate, d.weekday);
        }
    }
    return dates;
}

// Four marks per cycle, each cycle closed by a line holding one space.
void AppendCycles(std::vector<std::string>& lines, std::span<const ProjectedDate> dates) {
    for (std::size_t i = 0; i < dates.size(); ++i) {
        lines.push_back(dates[i].line);
        if (i % kCycleMarks.size() == kCycleMarks.size() - 1) lines.emplace_back(" ");
    }
}

}  // namespace

std::vector<ProjectedDate> IndexCycleDates(const DateCommandRun&) {
    return CycleDates(IndexBaseDate(), kIndexCycles);
}

std::vector<std::string> IndexCycleLines(const DateCommandRun&,
                                         std::span<const ProjectedDate> dates) {
    std::vector<std::string> lines = {"大盘推演……", ""};
    // Two heading lines, one line per date, one separator per four dates and the closing space:
    // 151 cycles give 2+604+151+1 = 758.
    lines.reserve(2 + dates.size() * 5 / 4 + 1);
    AppendCycles(lines, dates);
    lines.emplace_back(" ");
    return lines;
}

std::vector<ProjectedDate> StockCycleDates(const DateCommandRun& run) {
    return CycleDates(run.first, kStockCycles);
}

std::vector<std::string> StockCycleLines(const DateCommandRun&,
                                         std::span<const ProjectedDate> dates) {
    std::vector<std::string> lines = {"个股推演……"};
    AppendCycles(lines, dates);
    return lines;
}

}  // namespace tarnvik
