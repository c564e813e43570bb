#include "widgets/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <filesystem>
#include <system_error>

#include "widgets/whole_file.h"

namespace tarnvik {
namespace {

// Writes the bytes and checks the last buffer's write too, which closing would not report.
bool WriteAll(QFile& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

bool SavePngFile(const QImage& image, const QString& path) {
    // Encoded in memory first: the encoder would report a failed write on standard error.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;

    std::error_code error;
    const auto status =
        std::filesystem::status(std::filesystem::path(path.toStdU16String()), error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A temporary file renamed over a device would replace the device itself (a superuser
        // may do that): a character device (/dev/null, a terminal) is written in place, anything
        // else (a folder, a FIFO that could block for ever) is refused.
        if (!std::filesystem::is_character_file(status)) return false;
        QFile device(path);
        return device.open(QIODevice::WriteOnly) && WriteAll(device, bytes);
    }
    return !WriteWholeFile(path, bytes);
}

}  // namespace tarnvik
