#pragma once

#include <QString>
#include <string_view>

namespace tarnvik {

// The one bridge from the engine's UTF-8 text (literals, std::string, string_view) to Qt's
// strings; the engine itself never sees a QString.
inline QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tarnvik
