#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The security a day file holds, as the terminal names the file: its name without ".day"
// ("sh/lday/sh600000.day" holds "sh600000").
std::string DayFileCode(std::string_view relativePath);

// "上海", "深圳" or "北京" for the code of a market (sh, sz or bj, any case), an optional '#'
// and six digits, as the price unit reads a file name; empty for any other code.
std::string_view MarketNameOf(std::string_view code);

// Whether the code begins with what the user typed, ignoring case. A market's six digits match
// on their own too, so "600" finds sh600000 and "sh6" finds it as well. Nothing typed matches
// every code.
bool CodeStartsWith(std::string_view code, std::string_view typed);

}  // namespace tarnvik
