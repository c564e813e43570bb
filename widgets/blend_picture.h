#pragma once

#include <QImage>
#include <QPoint>
#include <optional>

// Mixing a picture into the calendar's background image.
namespace tarnvik {

// The percentage actually used: its remainder after division by 100, so 100 blends nothing in
// and 150 acts as 50.
constexpr int BlendWeight(int percent) {
    return ((percent % 100) + 100) % 100;
}

// One channel: the picture's weight is p percent, limited to 0..255.
constexpr int BlendChannel(int target, int source, int percent) {
    const int p = BlendWeight(percent);
    const int mixed = ((100 - p) * target + p * source) / 100;
    return mixed < 0 ? 0 : (mixed > 255 ? 255 : mixed);
}

// Blends every source pixel into the target pixel at source position + offset (pixels outside
// the target are skipped). Source pixels of the key colour leave the target unchanged; without a
// key the colour of the source's top-left pixel is the key. Both images become 24-bit RGB.
void BlendPicture(QImage& target, QImage& source, QPoint offset, std::optional<QRgb> key,
                  int percent);

}  // namespace tarnvik
