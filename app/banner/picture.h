#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>

namespace tarnvik {

// Reads a picture in the given image format (see PictureFormatForExtension); nothing when the
// format is empty or the content is damaged. The content is never sniffed: the extension decides.
std::optional<QImage> DecodePicture(const QByteArray& content, std::string_view format);
std::optional<QImage> ReadPictureFile(const QString& file, std::string_view format);

}  // namespace tarnvik
