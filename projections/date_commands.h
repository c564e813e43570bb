#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "projections/cycle_windows.h"
#include "projections/focal_offsets.h"
#include "projections/focal_projection.h"
#include "projections/projected_dates.h"
#include "projections/wave_windows.h"

namespace tarnvik {

// Every date command, in the order of their pages. A new command is one row here plus its
// projection: a focal one needs only its offset function (focal_offsets.h) and its settings
// below; another kind its projectedDates and lines functions. The companion's usage and
// arguments, the chart's 画线 menu (rows that read a date), the marks and the export follow from
// the row, and so does its button on its kind's page in the window (app/date_command_page.cpp).
inline constexpr DateCommandRow kDateCommands[] = {
    {.name = "index",
     .caption = "大盘推演",
     .shortName = "大盘",
     .kind = DateCommandKind::kCycle,
     .dateCount = 0,
     .projectedDates = IndexCycleDates,
     .lines = IndexCycleLines},
    {.name = "stock",
     .caption = "个股推演",
     .shortName = "个股",
     .kind = DateCommandKind::kCycle,
     .dateCount = 1,
     .projectedDates = StockCycleDates,
     .lines = StockCycleLines},
    {.name = "wave",
     .caption = "波浪推演",
     .shortName = "波浪",
     .kind = DateCommandKind::kWave,
     .dateCount = 2,
     .projectedDates = WaveDates,
     .lines = WaveLines},
    {.name = "fibonacci",
     .caption = "斐波那契推演",
     .shortName = "斐波那契",
     .kind = DateCommandKind::kFocal,
     .dateCount = 1,
     .projectedDates = FocalProjectedDates,
     .lines = FocalLines,
     .focal = {.leadingEmptyLine = true,
               .titleLines = "斐波那契推演",
               .lastTerm = 18,
               .projectionOffset = FibonacciDays,
               .earlierHeading = "向前推算：",
               .emptyLineAfterEarlierHeading = false,
               .emptyLineAfterLaterHeading = true}},
    {.name = "lucas",
     .caption = "鲁卡斯",
     .shortName = "鲁卡斯",
     .kind = DateCommandKind::kFocal,
     .dateCount = 1,
     .projectedDates = FocalProjectedDates,
     .lines = FocalLines,
     .focal = {.leadingEmptyLine = true,
               .titleLines = "鲁卡斯时间推演：\n算法：焦点加上 Sqrt(L(n) * 15.21875",
               .lastTerm = 25,
               .projectionOffset = LucasDays,
               .earlierHeading = "向前推算",
               .emptyLineAfterEarlierHeading = true,
               .emptyLineAfterLaterHeading = true}},
    {.name = "spiral",
     .caption = "螺旋时间推演",
     .shortName = "螺旋时间",
     .kind = DateCommandKind::kFocal,
     .dateCount = 1,
     .projectedDates = FocalProjectedDates,
     .lines = FocalLines,
     .focal = {.leadingEmptyLine = false,
               .titleLines = "螺旋时间推演：\n公式：焦点加上Sqrt(f(l)) * 29.5306",
               .lastTerm = 20,
               .projectionOffset = SpiralTimeDays,
               .earlierHeading = "向前推算",
               .emptyLineAfterEarlierHeading = true,
               .emptyLineAfterLaterHeading = true}},
    {.name = "carolan",
     .caption = "嘉路兰螺旋",
     .shortName = "嘉路兰螺旋",
     .kind = DateCommandKind::kFocal,
     .dateCount = 1,
     .projectedDates = FocalProjectedDates,
     .lines = FocalLines,
     .focal = {.leadingEmptyLine = true,
               .titleLines = "嘉路兰螺旋\n算法： 焦点+f(l) * 29.5306;",
               .lastTerm = 10,
               .projectionOffset = CarolanDays,
               .earlierHeading = "向前推算：",
               .emptyLineAfterEarlierHeading = false,
               .emptyLineAfterLaterHeading = false}},
    {.name = "solar-month",
     .caption = "节月系推演",
     .shortName = "节月系",
     .kind = DateCommandKind::kFocal,
     .dateCount = 1,
     .projectedDates = FocalProjectedDates,
     .lines = FocalLines,
     .focal = {.leadingEmptyLine = true,
               .titleLines = "节月系时间推演：\n注意：此算法以24节气为焦点！\n"
                             "公式：以24节气为焦点！加上 Sqrt(Sqrt(f(l))) * 30.4375",
               .lastTerm = 30,
               .projectionOffset = SolarMonthDays,
               .earlierHeading = "向前推算",
               .emptyLineAfterEarlierHeading = true,
               .emptyLineAfterLaterHeading = true}},
};

// The command of a companion name; none for any other text.
constexpr std::optional<DateCommand> FindDateCommand(std::string_view name) {
    for (const DateCommandRow& row : kDateCommands)
        if (row.name == name) return DateCommand(row);
    return std::nullopt;
}

// The command of a name the code spells out; a name that is no row does not compile.
consteval DateCommand DateCommandNamed(std::string_view name) {
    const std::optional<DateCommand> command = FindDateCommand(name);
    if (!command) throw "no date command of this name";
    return *command;
}

namespace date_commands_detail {

constexpr std::size_t CountOf(DateCommandKind kind) {
    return static_cast<std::size_t>(
        std::count_if(std::begin(kDateCommands), std::end(kDateCommands),
                      [kind](const DateCommandRow& row) { return row.kind == kind; }));
}

constexpr DateCommand NthOf(DateCommandKind kind, std::size_t n) {
    for (const DateCommandRow& row : kDateCommands)
        if (row.kind == kind && n-- == 0) return DateCommand(row);
    throw "fewer commands of this kind";
}

template <DateCommandKind kKind, std::size_t... kN>
constexpr std::array<DateCommand, sizeof...(kN)> AllOf(std::index_sequence<kN...>) {
    return {NthOf(kKind, kN)...};
}

}  // namespace date_commands_detail

// The focal commands in table order: the default of the score and the scan's choices.
inline constexpr auto kFocalDateCommands = date_commands_detail::AllOf<DateCommandKind::kFocal>(
    std::make_index_sequence<date_commands_detail::CountOf(DateCommandKind::kFocal)>());

}  // namespace tarnvik
