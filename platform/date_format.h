#pragma once

#include <string>
#include <string_view>

#include "platform/date_value.h"

namespace tarnvik {

// Formats the calendar day of a value by a fixed pattern: "yyyy" is the four-digit year, "mm"
// the two-digit month, "dd" the two-digit day; every other character is copied unchanged.
// A value outside the years 1..9999 prints dashes for its digits. Used with "yyyy年mm月dd日" and
// "yyyy 年 mm月 dd日".
std::string FormatDate(std::string_view pattern, DateValue value);

}  // namespace tarnvik
