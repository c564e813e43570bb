#include "app/banner/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "app/banner/banner_settings.h"

namespace tarnvik {
namespace {

// The square's outline covers pixels 0 to 9, like a 10-by-10 rectangle from the corner.
constexpr QRect kPlaceholderSquare(0, 0, 10, 10);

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

QImage PlaceholderPicture(QSize size, const QFont& font, qreal devicePixelRatio) {
    // Drawn at the screen's resolution, so its text stays sharp on a high-density screen.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage image(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::white);
    painter.drawRect(kPlaceholderSquare.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromUtf8(kPlaceholderText.data(),
                                       static_cast<qsizetype>(kPlaceholderText.size())));
    return image;
}

}  // namespace tarnvik
