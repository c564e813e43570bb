/*
 * Writes an export's bytes to a file through WriteWholeFile, which returns an error text on
 * failure. That text, with the path, is shown in an error box, and the result says whether the
 * write succeeded.
 */
#include "app/export_file.h"

#include <QByteArray>

#include "app/app_texts.h"
#include "app/ui_effects.h"
#include "widgets/qt_text.h"
#include "widgets/whole_file.h"

namespace tarnvik {

bool ExportFile(UiEffects& effects, QWidget* parent, const QString& caption, const QString& path,
                std::string_view bytes) {
    // The size is passed explicitly, so the bytes need not end in a null and may contain nulls.
    const auto error =
        WriteWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!error) return true;
    // The path and the error text are filled into the message's first and second placeholders.
    effects.showError(parent, caption, FromUtf8(texts::kExportFailed).arg(path, *error));
    return false;
}

}  // namespace tarnvik
