#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quotes/daily_bar.h"

namespace tarnvik {

// A price-data file as the chart opens it: the series, or a message naming the file and what
// is wrong with it.
struct BarFileResult {
    std::optional<BarSeries> series;
    std::string error;
};

// Reads the file at path (UTF-8) and its bars. The window and the companion both come here.
BarFileResult ReadBarFile(const std::string& path);

// The bars of a file's bytes; the file name picks the format and names the file in messages.
BarFileResult ReadBarBytes(std::string_view bytes, std::string_view fileName);

}  // namespace tarnvik
