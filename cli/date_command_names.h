#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "projections/date_commands.h"

// The companion's words for the date commands, all read from the command table.
namespace tarnvik::cli {

// The names of the commands (only the focal ones when asked), "a, b or c" with between = ", "
// and last = " or ".
std::string DateCommandNames(bool focalOnly, std::string_view between, std::string_view last);

// The names of the commands that read one date (the chart's --windows), joined the same way.
std::string OneDateCommandNames(std::string_view between, std::string_view last);

// What a command's dates are called in its usage: FOCAL; START and END; DATE.
std::vector<std::string_view> DateArgumentNames(const DateCommandRow& row);

// A focal date command by its companion name; any other name is bad usage.
DateCommand FocalCommandNamed(const std::string& name);

}  // namespace tarnvik::cli
