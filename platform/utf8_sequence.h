#pragma once

#include <cstddef>
#include <string_view>

namespace tarnvik {

// The length of the UTF-8 sequence at the front of a non-empty text: its lead byte and the
// continuation bytes that follow, however broken the sequence. The converters skip a broken
// sequence as one "?".
inline std::size_t Utf8SequenceLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    const std::size_t expected = lead >= 0xF0 && lead < 0xF8 ? 4
                                 : lead >= 0xE0              ? 3
                                 : lead >= 0xC0              ? 2
                                                             : 1;
    std::size_t n = 1;
    while (n < expected && n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

}  // namespace tarnvik
