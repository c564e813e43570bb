#pragma once

#include <string>
#include <string_view>

// Two small text operations the day-information texts are built with.
namespace tarnvik {

// Field n (from 1) of the text split at every occurrence of sep, trimmed of blanks and control
// characters; with skipEmpty, fields empty after trimming are not counted. Empty when there is
// no such field.
std::string FieldOf(std::string_view text, std::string_view sep, int n, bool skipEmpty);

// a when the flag is set, else b.
inline std::string IfText(bool flag, std::string_view a, std::string_view b) {
    return std::string(flag ? a : b);
}

}  // namespace tarnvik
