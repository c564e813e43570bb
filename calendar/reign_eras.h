#pragma once

#include <span>
#include <string>
#include <string_view>

// The reign eras of Chinese history, from 禹 of 夏 to the Republic, and the lookup of a year.
namespace tarnvik {

struct ReignEra {
    int startYear;   // Gregorian, years before 1 negative with a year 0
    int years;       // length of the era
    int yearOffset;  // the era began this many years before the row
    std::string_view dynasty;
    std::string_view title;         // of the ruler; may be empty
    std::string_view personalName;  // of the ruler; may be empty
    std::string_view era;
};

// The table rows in the lookup's order: a row ends where the next row starts, so rows whose
// successor starts at the same year or earlier never match.
std::span<const ReignEra> ReignEras();

// "[dynasty]title personal-name eraN年" (元年 for the first year) for a Gregorian year (years
// before 1 negative, with a year 0); empty from 1949 on and before -2069.
std::string ReignEraOf(int year);

}  // namespace tarnvik
