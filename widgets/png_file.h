#pragma once

class QImage;
class QString;

namespace tarnvik {

// Writes the image as a PNG file through a temporary file beside it, which replaces `path` only
// once every byte is written: a full disk, a device or a folder without write permission leave
// any old file as it was. False when any step failed.
bool SavePngFile(const QImage& image, const QString& path);

}  // namespace tarnvik
