#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tarnvik::cli {

// Writes `bytes` to `stream` and flushes it. Returns the empty text on success, otherwise the
// one-line reason the output was lost (a full disk, a closed pipe or a closed descriptor).
std::string WriteAndFlush(std::FILE* stream, std::string_view bytes);

// True when the stream is a terminal (a person watching, so progress may be shown).
bool IsTerminal(std::FILE* stream);

// Standard error's one line for output that could not be written.
std::string LostOutputMessage(std::string_view reason);

}  // namespace tarnvik::cli
