#pragma once

#include <cstdint>
#include <string_view>

namespace tarnvik {

// The 64-bit FNV-1a hash of the bytes of `text`: stable across runs, builds and machines, so it
// may name files and identify exported events.
constexpr std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

static_assert(Fnv1a("") == 0xcbf29ce484222325ULL && Fnv1a("a") == 0xaf63dc4c8601ec8cULL);

}  // namespace tarnvik
