#include "widgets/whole_file.h"

#include <QSaveFile>

namespace tarnvik {

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.commit())
        return std::nullopt;
    // Without commit the temporary file goes with `file`.
    return file.errorString();
}

}  // namespace tarnvik
