/*
 * Turns a calendar date into text. FormatDate walks the pattern left to right, swapping each yyyy,
 * mm or dd token for zero-padded digits and copying every other character, while IsoDate always
 * prints year-month-day.
 */
#include "platform/date_format.h"

#include <cstdio>

namespace tarnvik {
namespace {

std::string ZeroPadded(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

}  // namespace

std::string IsoDate(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string FormatDate(std::string_view pattern, const CivilDate& date) {
    // A date outside the years 1..9999 names no day: its digits show as dashes.
    const bool named = date.year != 0;
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // Tokens are tried at each position before single characters, so in "yyyyy" the first four
        // y become the year and the fifth is copied as it stands.
        if (rest.starts_with("yyyy")) {
            text += named ? ZeroPadded(date.year, 4) : "----";
            i += 4;
        } else if (rest.starts_with("mm")) {
            text += named ? ZeroPadded(date.month, 2) : "--";
            i += 2;
        } else if (rest.starts_with("dd")) {
            text += named ? ZeroPadded(date.day, 2) : "--";
            i += 2;
        } else {
            text.push_back(pattern[i]);
            ++i;
        }
    }
    return text;
}

}  // namespace tarnvik
