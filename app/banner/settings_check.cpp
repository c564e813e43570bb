/*
 * Accepts content only when it parses as INI text and holds the profile's path section or its link
 * section.
 */
#include "app/banner/settings_check.h"

#include "app/banner/banner_settings.h"
#include "app/banner/ini_text.h"

namespace tarnvik {

bool IsBannerSettings(std::string_view content, std::string_view profile) {
    return IsIniText(content) && (IniHasSection(content, PathSection(profile)) ||
                                  IniHasSection(content, LinkSection(profile)));
}

}  // namespace tarnvik
