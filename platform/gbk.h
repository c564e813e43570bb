#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The program's texts are UTF-8 inside; files and scrambled settings hold GBK (code page 936).
// A character GBK cannot hold becomes "?", as the platform's own conversion does.
std::string Utf8ToGbk(std::string_view utf8);

// GB18030, which holds every character, written so that a text GBK holds keeps its GBK bytes:
// the euro sign stays the single byte 0x80 of code page 936. Only broken UTF-8, and the few
// private-use characters GB18030 gave back to the standard, become "?".
std::string Utf8ToGb18030(std::string_view utf8);

// Bytes that are not valid GBK become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace tarnvik
