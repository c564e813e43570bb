#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The extension of a cached banner picture, taken from its remote address: from the last "."
// to the end, dot included. The address comes from a downloaded file, so an extension that could
// leave the program's directory or confuse a file name ("/", "\", ":", "..", control
// characters) gives no extension at all.
std::string CacheExtension(std::string_view address);

// The image format that reads pictures with this extension ("bmp", "ico", "jpeg", "gif", "png"),
// matched without regard to case; empty for any other extension, including metafiles.
std::string_view PictureFormatForExtension(std::string_view extension);

}  // namespace tarnvik
