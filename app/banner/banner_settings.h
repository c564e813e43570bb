#pragma once

#include <string>
#include <string_view>

namespace tarnvik {

// The window's profile: names the remote settings file and the sections of the local one.
inline constexpr std::string_view kProfileName = "qvbn";

inline constexpr std::string_view kSettingsFileName = "SetConfig.ini";
// The remote copy is plain INI text in spite of its suffix.
inline constexpr std::string_view kRemoteSettingsSuffix = ".rar";

// Keys of the left (img2) and right (img3) banner; also the base names of their cached pictures.
inline constexpr std::string_view kLeftBannerKey = "fname1";
inline constexpr std::string_view kRightBannerKey = "fname2";

// Section of the picture addresses and of the click addresses.
inline std::string PathSection(std::string_view profile) {
    return std::string(profile) + "path";
}
inline std::string LinkSection(std::string_view profile) {
    return std::string(profile) + "link";
}

}  // namespace tarnvik
