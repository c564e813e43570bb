#pragma once

#include <string>
#include <vector>

#include "platform/date_value.h"
#include "projections/focal_projection.h"

namespace tarnvik {

// The five commands of the spiral-calendar page, each one focal projection with its settings.
enum class FocalCommand { kFibonacci, kLucas, kSpiralTime, kCarolan, kSolarMonth };

const FocalSettings& SettingsOf(FocalCommand command);

inline std::vector<std::string> RunFocalCommand(FocalCommand command, DateValue focal) {
    return FocalProjection(focal, SettingsOf(command));
}

}  // namespace tarnvik
