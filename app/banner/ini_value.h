#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarnvik {

enum class IniMode { kRead = 0, kWrite = 1 };

// Settings values are kept scrambled (ScrambleText with kScrambleStartKey) in the INI file.
// kWrite stores ScrambleText(value) under section and key and returns the empty text; it throws
// std::runtime_error when the file cannot be written. kRead returns the unscrambled value, empty
// when the file, the section or the key is missing. `value` and the result are UTF-8; the
// scrambling works on their GBK bytes.
std::string IniValue(const std::filesystem::path& file, IniMode mode, std::string_view section,
                     std::string_view key, std::string_view value = {});

}  // namespace tarnvik
