/*
 * Mixes a source picture into a target image, pixel by pixel, after both are converted to 32-bit
 * RGB. Source pixels of the key colour are skipped, and so are pixels that fall outside the
 * target. Every other pixel gets each channel weighted by BlendWeight's percentage through
 * BlendChannel.
 */
#include "widgets/blend_picture.h"

#include <algorithm>

namespace tarnvik {

void BlendPicture(QImage& target, QImage& source, QPoint offset, std::optional<QRgb> key,
                  int percent) {
    // The ratios are read before the conversion and set again after it, so each image keeps its
    // device pixel ratio whatever the converted copy carries.
    const qreal targetRatio = target.devicePixelRatio();
    const qreal sourceRatio = source.devicePixelRatio();
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    if (source.format() != QImage::Format_RGB32)
        source = source.convertToFormat(QImage::Format_RGB32);
    target.setDevicePixelRatio(targetRatio);
    source.setDevicePixelRatio(sourceRatio);
    // This is checked after the conversion and before pixel(0, 0) reads the source's corner.
    if (source.isNull() || target.isNull()) return;
    // The alpha byte is masked off both the key and each source pixel, so only RGB is compared:
    // 0xFF00FF00 matches a key of 0x0000FF00.
    const QRgb keyColour = (key ? *key : source.pixel(0, 0)) & 0xFFFFFF;
    const int p = BlendWeight(percent);

    // The source rows and columns that land inside the target.
    const int x0 = std::max(0, -offset.x());
    const int x1 = std::min(source.width(), target.width() - offset.x());
    const int y0 = std::max(0, -offset.y());
    const int y1 = std::min(source.height(), target.height() - offset.y());
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        // The row pointer is shifted by offset.x, so to[x] is target column x + offset.x.
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y + offset.y())) + offset.x();
        for (int x = x0; x < x1; ++x) {
            const QRgb s = from[x] & 0xFFFFFF;
            if (s == keyColour) continue;
            const QRgb t = to[x];
            // qRgb sets the alpha to 0xFF, so the target stays opaque.
            to[x] = qRgb(BlendChannel(qRed(t), qRed(s), p), BlendChannel(qGreen(t), qGreen(s), p),
                         BlendChannel(qBlue(t), qBlue(s), p));
        }
    }
}

}  // namespace tarnvik
