/*
 * Checks two helpers for banner cache names. CacheExtension takes the text from the last dot of an
 * address, or gives an empty string when that text could act as a path or an odd file name.
 * PictureFormatForExtension maps an extension to a lower-case format name, or to empty when the
 * type is not one it can read.
 */
#include "app/banner/cache_name.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvik {
namespace {

struct ExtensionCase {
    std::string address;
    std::string extension;
};

TEST(CacheExtension, TakesTheTextFromTheLastDot) {
    // The query stays part of the extension, as in ".jpg?v=2". The letter case is kept, and a
    // trailing dot alone gives ".".
    const ExtensionCase cases[] = {
        {"http://a.example/left.jpg", ".jpg"},
        {"http://a.example/left.tar.GIF", ".GIF"},
        {"http://a.example/left.jpg?v=2", ".jpg?v=2"},
        {"http://a.example/left.", "."},
        {"http://localhost/pic", ""},  // no dot at all
        {"", ""},
    };
    for (const auto& [address, extension] : cases)
        EXPECT_EQ(CacheExtension(address), extension) << address;
}

// Anything that could make "fname1" + extension a path, or an odd file name, gives none.
TEST(CacheExtension, UnsafeExtensionsGiveNone) {
    using namespace std::string_literals;
    // The last row uses the s suffix, so the NUL byte and the "g" after it stay in the string
    // instead of ending the literal.
    const std::string cases[] = {
        "http://a.example/pic",          // only the host has dots: ".example/pic"
        "http://a.example/x/../../etc",  // "./etc"
        "x.\\..\\evil",
        "c:\\dir.x\\pic",
        "http://a.example/a.b:c",
        "http://a.example/a.jp\ng",
        "http://a.example/a.jp\0g"s,
    };
    for (const auto& address : cases)
        EXPECT_EQ(CacheExtension(address), "") << address;
}

TEST(PictureFormatForExtension, KnowsTheReadableTypes) {
    // Case is folded, but an extension with a query, one without its leading dot, or a type
    // outside the list (".wmf", ".emf") maps to empty.
    const std::pair<std::string, std::string> cases[] = {
        {".bmp", "bmp"},  {".ICO", "ico"}, {".jpg", "jpeg"}, {".JPEG", "jpeg"},
        {".gif", "gif"},  {".png", "png"}, {".wmf", ""},     {".emf", ""},
        {".jpg?v=2", ""}, {"", ""},        {"jpg", ""},
    };
    for (const auto& [extension, format] : cases)
        EXPECT_EQ(PictureFormatForExtension(extension), format) << extension;
}

}  // namespace
}  // namespace tarnvik
