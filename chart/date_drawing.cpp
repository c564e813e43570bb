/*
 * Turns a drawing's command name and anchor dates into a date-command run, then turns that run
 * into window lines and log lines. Lookups go through FindDateCommand, so an unknown name gives
 * nullopt or an empty title rather than failing.
 */
#include "chart/date_drawing.h"

#include "projections/date_commands.h"

namespace tarnvik {

std::optional<DateCommandRun> DateRunOf(std::string_view key, std::span<const DateTime> dates) {
    const std::optional<DateCommand> command = FindDateCommand(key);
    // A run exists only when the command reads exactly as many dates as were given. For example, a
    // two-date command given one date yields nullopt.
    if (!command || dates.empty() || (*command)->dateCount != static_cast<int>(dates.size()))
        return std::nullopt;
    // A one-date run gets a default DateTime as its second date.
    return DateCommandRun{*command, dates[0], dates.size() > 1 ? dates[1] : DateTime{}};
}

std::string DateCommandTitle(std::string_view key) {
    const std::optional<DateCommand> command = FindDateCommand(key);
    return command ? std::string((*command)->shortName) : std::string();
}

std::vector<WindowLine> WindowsOfRun(const DateCommandRun& run) {
    std::vector<WindowLine> windows;
    if (run.command->kind == DateCommandKind::kWave) {
        windows.push_back({run.first.day, "起点", true});
        windows.push_back({run.second.day, "终点", true});
    } else {
        windows.push_back({run.first.day, "焦点", true});
    }
    // Projected dates follow the run's own dates and are not solid, so the run's own dates come
    // first in the list.
    for (const ProjectedDate& d : ProjectedDates(run))
        windows.push_back({d.date.day, d.label, false});
    return windows;
}

std::vector<std::string> LinesOfRun(const DateCommandRun& run) {
    return DateCommandLines(run);
}

}  // namespace tarnvik
