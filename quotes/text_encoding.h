#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The text of an export as UTF-8: a leading byte-order mark is dropped; bytes that are valid
// UTF-8 are taken as such, anything else is read as GBK (what the terminals write by default).
std::string DecodeExportText(std::string_view bytes);

}  // namespace tarnvik
