#pragma once

#include <string>

#include "projections/focal_commands.h"

namespace tarnvik::cli {

// A focal date command by its companion name (fibonacci, lucas, spiral, carolan, solar-month);
// any other name is bad usage.
FocalCommand FocalCommandNamed(const std::string& name);

}  // namespace tarnvik::cli
