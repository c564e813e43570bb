#pragma once

#include <string>
#include <string_view>

// The text rules of iCalendar files (RFC 5545) that the time-window export needs.
namespace tarnvik {

// A TEXT value with backslash, semicolon, comma and line breaks escaped.
std::string EscapeICalendarText(std::string_view text);

// One content line ended by CR LF and folded so that no physical line exceeds 75 octets; a
// fold never splits a UTF-8 character.
std::string FoldICalendarLine(std::string_view line);

// A CSV field (RFC 4180): quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break.
std::string CsvField(std::string_view text);

}  // namespace tarnvik
