#pragma once

#include <string>
#include <string_view>

#include "platform/date_value.h"

namespace tarnvik {

// Formats a calendar date by a fixed pattern: "yyyy" is the four-digit year, "mm" the two-digit
// month, "dd" the two-digit day; every other character is copied unchanged. A date that names
// no day ({0, 0, 0}, outside the years 1..9999) prints dashes for its digits. Used with
// "yyyy年mm月dd日" and "yyyy 年 mm月 dd日".
std::string FormatDate(std::string_view pattern, const CivilDate& date);

// A calendar date as the companion, the files and the messages write it: "2024-06-05".
std::string IsoDate(const CivilDate& date);

}  // namespace tarnvik
