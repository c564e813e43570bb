#include "app/banner/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace tarnvik {
namespace {

std::optional<QImage> Decode(QIODevice& device, std::string_view format) {
    if (format.empty()) return std::nullopt;
    QImageReader reader(&device, QByteArray(format.data(), static_cast<qsizetype>(format.size())));
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> DecodePicture(const QByteArray& content, std::string_view format) {
    QBuffer buffer;
    buffer.setData(content);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    return Decode(buffer, format);
}

std::optional<QImage> ReadPictureFile(const QString& file, std::string_view format) {
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
    return Decode(device, format);
}

}  // namespace tarnvik
