#pragma once

#include <string_view>

namespace tarnvik {

// Whether downloaded content may replace the settings file: INI text with at least one of the
// profile's two banner sections. A sign-in page, an error page or random bytes served with
// status 200 would otherwise wipe out good settings.
bool IsBannerSettings(std::string_view content, std::string_view profile);

}  // namespace tarnvik
