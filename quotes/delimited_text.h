#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// Lines ended by LF, CR LF or a lone CR; the last line needs no end.
std::vector<std::string_view> SplitLines(std::string_view text);

enum class Separator { Tab, Comma, Semicolon, Whitespace };

// In the order a header is tried: the terminals pad their tab-separated columns with spaces,
// so whitespace comes last.
inline constexpr Separator kSeparators[] = {Separator::Tab, Separator::Comma, Separator::Semicolon,
                                            Separator::Whitespace};

// The fields of one line, each trimmed of spaces. A field that starts with a double quote runs
// to its closing quote, with "" standing for one quote, so it may hold the separator.
// Whitespace separation takes any run of spaces and tabs as one separator.
std::vector<std::string> SplitFields(std::string_view line, Separator separator);

// True for a line of nothing but spaces and tabs.
bool IsBlank(std::string_view line);

}  // namespace tarnvik
