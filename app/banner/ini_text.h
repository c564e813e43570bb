#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The platform's INI form: "[section]" lines, "key=value" lines, ";" comments. Section and key
// names match without regard to ASCII case; blanks around names and values are dropped, and so
// are double quotes around a whole value. The first matching section and key win.

// The value under section and key; empty when either is absent.
std::string IniRead(std::string_view text, std::string_view section, std::string_view key);

// `text` with key=value stored in section: an existing key line is replaced, otherwise the line
// is added at the end of the section, and a missing section is added at the end of the text.
std::string IniWrite(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);

// True when the text is INI text throughout: no NUL byte, and every line blank, a comment, a
// "[section]" line or a "key=value" line with a key. Web pages and binary data are not.
bool IsIniText(std::string_view text);

// True when the text has a section of this name.
bool IniHasSection(std::string_view text, std::string_view section);

}  // namespace tarnvik
