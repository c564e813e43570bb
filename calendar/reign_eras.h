#pragma once

#include <span>
#include <string>
#include <string_view>

// The reign eras of Chinese history, from 禹 of 夏 to the Republic, and the lookup of a year.
namespace tarnvik {

// The table rows, each "start,years,offset,dynasty,title,personal name,era". The order is the
// lookup's: a row ends where the next row starts, so rows whose successor starts at the same
// year or earlier never match.
std::span<const std::string_view> ReignEras();

// "[dynasty]title personal-name eraN年" (元年 for the first year) for a Gregorian year (years
// before 1 negative, with a year 0); empty from 1949 on and before -2069.
std::string ReignEraOf(int year);

}  // namespace tarnvik
