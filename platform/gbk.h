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

// Reads what Utf8ToGb18030 writes: GB18030, and the single byte 0x80 as the euro sign. Bytes
// that are not valid become U+FFFD.
std::string Gb18030ToUtf8(std::string_view bytes);

// Bytes that are not valid GBK become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace tarnvik
