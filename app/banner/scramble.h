#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnvik {

// The start value both directions use for the settings file.
inline constexpr std::uint16_t kScrambleStartKey = 29513;

// Scrambles the bytes of `gbk` (the text as stored, GBK) with a running 16-bit key and returns
// them hex-encoded. A byte that would scramble to 0 is stored unchanged, so the result never
// holds a zero byte; texts containing zero bytes themselves do not round-trip.
std::string ScrambleText(std::string_view gbk, std::uint16_t start);

// Hex-decodes `text` and undoes ScrambleText with the same start value; returns GBK bytes.
std::string UnscrambleText(std::string_view text, std::uint16_t start);

}  // namespace tarnvik
