#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace tarnvik {

class UiEffects;

// Writes an export (CSV, iCalendar) whole or not at all, an old file kept on failure; a failure
// is said in an error box captioned `caption`. True when the file was written.
bool ExportFile(UiEffects& effects, QWidget* parent, const QString& caption, const QString& path,
                std::string_view bytes);

}  // namespace tarnvik
