#pragma once

#include <optional>
#include <string_view>

#include "platform/date_value.h"

namespace tarnvik {

// A field shaped like a date: yyyy-mm-dd, yyyy/mm/dd, yyyy.mm.dd (month and day of one or two
// digits) or yyyymmdd, optionally followed by a time of day after a space or "T", which is
// ignored. The numbers are returned as written, whether or not that day exists; nullopt for
// anything not shaped like a date.
std::optional<CivilDate> ParseDateField(std::string_view field);

// A plain decimal number: optional sign, digits with an optional fraction and exponent; a comma
// may group the integer digits by three ("1,234.5"). Infinity, NaN, hex and anything else are
// nullopt.
std::optional<double> ParseNumberField(std::string_view field);

}  // namespace tarnvik
