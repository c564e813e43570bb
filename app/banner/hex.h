#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The settings file stores each scrambled byte as two upper-case hexadecimal digits.
std::string HexEncode(std::string_view bytes);

// Reads pairs of digits; an odd last character is ignored. Characters other than "0"-"9" and
// "A"-"F" give meaningless bytes rather than an error, as the maker's files were never checked.
std::string HexDecode(std::string_view text);

// "0"-"9" give 0-9, every other character its code minus 55 (so "A"-"F" give 10-15).
int HexDigitValue(char digit);

}  // namespace tarnvik
