#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// A piece of an export's text (a line or a field) as UTF-8: taken as it is where it is valid
// UTF-8, read as GBK (what the terminals write by default) otherwise.
std::string DecodeExportPiece(std::string_view bytes);

// The text of an export as UTF-8: a leading byte-order mark is dropped and each line is decoded
// on its own, so one GBK line (a note typed in another program) leaves the UTF-8 of the others
// alone. Line ends are kept.
std::string DecodeExportText(std::string_view bytes);

// The export's bytes without a leading UTF-8 byte-order mark.
std::string_view WithoutUtf8Bom(std::string_view bytes);

}  // namespace tarnvik
