#include "app/scan_parameters.h"

namespace tarnvik {

ScanSettings ScanSettingsOf(const ScanParameters& parameters) {
    ScanSettings settings;
    // As the companion reads --zigzag: the percentage over 100.
    settings.reversal = parameters.zigzagPercent / 100;
    settings.command = parameters.command;
    settings.withinWeekdays = parameters.withinWeekdays;
    settings.nearPercent = parameters.nearPercent;
    return settings;
}

std::vector<DateCommand> FocalDateCommands() {
    std::vector<DateCommand> commands;
    for (int i = 0; i <= static_cast<int>(DateCommand::kSolarMonth); ++i)
        if (FocalCommandOf(static_cast<DateCommand>(i)))
            commands.push_back(static_cast<DateCommand>(i));
    return commands;
}

DateCommand DateCommandOf(FocalCommand command) {
    for (const DateCommand dateCommand : FocalDateCommands())
        if (FocalCommandOf(dateCommand) == command) return dateCommand;
    return DateCommand::kFibonacci;
}

}  // namespace tarnvik
