/*
 * Derives a cached banner's file extension from its remote address and maps that extension to an
 * image format name used for decoding. An extension refused as unsafe comes back empty and so maps
 * to no format.
 */
#include "app/banner/cache_name.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarnvik {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kPictureFormats{{
    {".bmp", "bmp"},
    {".ico", "ico"},
    {".jpg", "jpeg"},
    {".jpeg", "jpeg"},
    {".gif", "gif"},
    {".png", "png"},
}};

bool IsUnsafe(char c) {
    // The cast stops bytes of 0x80 and above, such as UTF-8 letters, from counting as negative
    // control codes.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::string CacheExtension(std::string_view address) {
    const auto dot = address.rfind('.');
    if (dot == std::string_view::npos) return {};
    const auto extension = address.substr(dot);
    // Anything after the last dot is kept. For example, "a/b.png?x=1" gives ".png?x=1", which is
    // accepted here but maps to no format.
    if (std::ranges::any_of(extension, IsUnsafe) || extension.find("..") != std::string_view::npos)
        return {};
    return std::string(extension);
}

std::string_view PictureFormatForExtension(std::string_view extension) {
    std::string lower(extension);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    });
    for (const auto& [suffix, format] : kPictureFormats)
        if (lower == suffix) return format;
    return {};
}

}  // namespace tarnvik
