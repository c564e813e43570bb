#include "projections/projected_dates.h"

#include <algorithm>
#include <array>

#include "platform/number_format.h"
#include "projections/cycle_windows.h"
#include "projections/focal_commands.h"
#include "projections/lunar_date_line.h"
#include "projections/wave_windows.h"

namespace tarnvik {
namespace {

struct CommandNames {
    DateCommand command;
    std::string_view name;
    std::string_view key;
};

constexpr std::array<CommandNames, 8> kNames = {{
    {DateCommand::kIndex, "大盘", "index"},
    {DateCommand::kStock, "个股", "stock"},
    {DateCommand::kWave, "波浪", "wave"},
    {DateCommand::kFibonacci, "斐波那契", "fibonacci"},
    {DateCommand::kLucas, "鲁卡斯", "lucas"},
    {DateCommand::kSpiralTime, "螺旋时间", "spiral"},
    {DateCommand::kCarolan, "嘉路兰螺旋", "carolan"},
    {DateCommand::kSolarMonth, "节月系", "solar-month"},
}};

const CommandNames& NamesOf(DateCommand command) {
    return kNames[static_cast<std::size_t>(command)];
}

// The focal command of one of the five focal date commands.
FocalCommand FocalOf(DateCommand command) {
    return FocalCommandOf(command).value_or(FocalCommand::kFibonacci);
}

ProjectedDate Projected(DateValue date, std::string label, std::string line) {
    return {date,
            DecodeDate(date),
            std::move(label),
            LunarDateText(date),
            "星期" + ProjectedWeekdayName(date),
            std::move(line)};
}

std::vector<ProjectedDate> FromCycles(const std::vector<CycleDate>& dates) {
    std::vector<ProjectedDate> projected;
    projected.reserve(dates.size());
    for (const CycleDate& d : dates)
        projected.push_back(Projected(
            d.date, "第" + std::to_string(d.cycle + 1) + "周期 +" + std::to_string(d.mark) + "天",
            LunarDateLine(d.date)));
    return projected;
}

}  // namespace

std::string_view DateCommandName(DateCommand command) {
    return NamesOf(command).name;
}

std::string_view DateCommandKey(DateCommand command) {
    return NamesOf(command).key;
}

std::optional<DateCommand> DateCommandFromKey(std::string_view key) {
    const auto found = std::find_if(kNames.begin(), kNames.end(),
                                    [&](const CommandNames& n) { return n.key == key; });
    if (found == kNames.end()) return std::nullopt;
    return found->command;
}

int DateCommandInputCount(DateCommand command) {
    switch (command) {
        case DateCommand::kIndex:
            return 0;
        case DateCommand::kWave:
            return 2;
        default:
            return 1;
    }
}

std::vector<ProjectedDate> ProjectedDates(const DateCommandRun& run) {
    switch (run.command) {
        case DateCommand::kIndex:
            return FromCycles(IndexCycleDates());
        case DateCommand::kStock:
            return FromCycles(StockCycleDates(run.first));
        case DateCommand::kWave: {
            std::vector<ProjectedDate> projected;
            for (const WaveDate& d : WaveDates(run.first, run.second))
                projected.push_back(Projected(d.date, FormatFixed(d.ratio, 3), WaveLine(d)));
            return projected;
        }
        default: {
            std::vector<ProjectedDate> projected;
            for (const FocalDate& d : FocalDates(run.first, SettingsOf(FocalOf(run.command))))
                projected.push_back(
                    Projected(d.date, "F" + FormatInt(d.n, 2), FocalLine(d.n, d.distance, d.date)));
            return projected;
        }
    }
}

std::optional<FocalCommand> FocalCommandOf(DateCommand command) {
    switch (command) {
        case DateCommand::kFibonacci:
            return FocalCommand::kFibonacci;
        case DateCommand::kLucas:
            return FocalCommand::kLucas;
        case DateCommand::kSpiralTime:
            return FocalCommand::kSpiralTime;
        case DateCommand::kCarolan:
            return FocalCommand::kCarolan;
        case DateCommand::kSolarMonth:
            return FocalCommand::kSolarMonth;
        default:
            return std::nullopt;
    }
}

std::vector<std::string> DateCommandLines(const DateCommandRun& run) {
    switch (run.command) {
        case DateCommand::kIndex:
            return IndexCycleWindows();
        case DateCommand::kStock:
            return StockCycleWindows(run.first);
        case DateCommand::kWave:
            return WaveWindows(run.first, run.second);
        default:
            return RunFocalCommand(FocalOf(run.command), run.first);
    }
}

}  // namespace tarnvik
