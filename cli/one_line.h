#pragma once

#include <string>
#include <string_view>

namespace tarnvik::cli {

// A message that quotes an argument must still be one line on standard error: control
// characters (C0, DEL and the C1 range in UTF-8) are written as escapes ("\n", "\t", "\x1B",
// "\u0085"); everything else is kept as it is.
std::string EscapeControls(std::string_view text);

}  // namespace tarnvik::cli
