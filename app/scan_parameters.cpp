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

}  // namespace tarnvik
