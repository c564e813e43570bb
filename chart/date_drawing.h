#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_drawings.h"
#include "platform/date_value.h"
#include "projections/projected_dates.h"

namespace tarnvik {

// All that the chart's drawings know of the date commands, in one place: a drawing names its
// command by the companion's name ("fibonacci", "wave"), which files keep.

// The command a drawing of `dates.size()` anchor dates runs; nullopt for a name that is no date
// command or one that reads another number of dates (大盘推演 reads none).
std::optional<DateCommandRun> DateRunOf(std::string_view key, std::span<const DateTime> dates);

// The short Chinese name of the command ("斐波那契"); empty for an unknown name.
std::string DateCommandTitle(std::string_view key);

// What a run draws: its projected dates as lines labelled as the log names them, and its own
// dates (the focal date, the wave's start and end) as solid lines.
std::vector<WindowLine> WindowsOfRun(const DateCommandRun& run);

// The lines the run appends to its page's log.
std::vector<std::string> LinesOfRun(const DateCommandRun& run);

inline constexpr std::string_view kWaveCommandKey = "wave";

}  // namespace tarnvik
