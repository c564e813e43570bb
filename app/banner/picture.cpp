#include "app/banner/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <array>
#include <cstdint>
#include <cstring>

namespace tarnvik {
namespace {

// A banner picture larger than this is not a banner picture.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           std::uint32_t{b[3]};
}

// The PNG decoder allocates each chunk at its declared length before reading it, so a damaged
// length of 2 GB in a 300-byte download would allocate 2 GB. A chunk that claims more bytes than
// the content holds makes the picture damaged before the decoder sees it.
bool PngChunksFitContent(const QByteArray& content) {
    const auto size = static_cast<std::size_t>(content.size());
    if (size < kPngSignature.size() ||
        std::memcmp(content.constData(), kPngSignature.data(), kPngSignature.size()) != 0)
        return true;  // not a PNG at all: the decoder refuses it without allocating
    std::size_t at = kPngSignature.size();
    while (at + 12 <= size) {
        const std::uint64_t length = BigEndian32(content.constData() + at);
        if (length > size - at - 12) return false;
        if (std::memcmp(content.constData() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + static_cast<std::size_t>(length);
    }
    return true;  // a cut tail: the decoder reports it as damaged
}

std::optional<QImage> Decode(const QByteArray& content, std::string_view format) {
    if (format.empty()) return std::nullopt;
    if (format == "png" && !PngChunksFitContent(content)) return std::nullopt;
    QBuffer buffer;
    buffer.setData(content);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer, QByteArray(format.data(), static_cast<qsizetype>(format.size())));
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> DecodePicture(const QByteArray& content, std::string_view format) {
    return Decode(content, format);
}

std::optional<QImage> ReadPictureFile(const QString& file, std::string_view format) {
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) return std::nullopt;
    if (!device.isSequential() && device.size() > kMaxPictureFileBytes) return std::nullopt;
    const QByteArray content = device.read(kMaxPictureFileBytes + 1);
    if (content.size() > kMaxPictureFileBytes) return std::nullopt;
    return Decode(content, format);
}

}  // namespace tarnvik
