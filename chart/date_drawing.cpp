#include "chart/date_drawing.h"

namespace tarnvik {

std::optional<DateCommandRun> DateRunOf(std::string_view key, std::span<const DateValue> dates) {
    const std::optional<DateCommand> command = DateCommandFromKey(key);
    if (!command || dates.empty() ||
        DateCommandInputCount(*command) != static_cast<int>(dates.size()))
        return std::nullopt;
    return DateCommandRun{*command, dates[0], dates.size() > 1 ? dates[1] : 0};
}

std::string DateCommandTitle(std::string_view key) {
    const std::optional<DateCommand> command = DateCommandFromKey(key);
    return command ? std::string(DateCommandName(*command)) : std::string();
}

std::vector<WindowLine> WindowsOfRun(const DateCommandRun& run) {
    std::vector<WindowLine> windows;
    if (run.command == DateCommand::kWave) {
        windows.push_back({WholeDays(run.first), "起点", true});
        windows.push_back({WholeDays(run.second), "终点", true});
    } else {
        windows.push_back({WholeDays(run.first), "焦点", true});
    }
    for (const ProjectedDate& d : ProjectedDates(run))
        windows.push_back({WholeDays(d.date), d.label, false});
    return windows;
}

std::vector<std::string> LinesOfRun(const DateCommandRun& run) {
    return DateCommandLines(run);
}

}  // namespace tarnvik
