// Picture loading from downloaded bytes, through the decoder the banner uses. The first byte
// picks the extension the address would have had; the rest is the downloaded content.
#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string_view>

#include "app/banner/cache_name.h"
#include "app/banner/picture.h"
#include "fuzz_check.h"

namespace {

constexpr std::array<std::string_view, 6> kExtensions = {".png", ".jpg", ".gif",
                                                         ".bmp", ".ico", ".wmf"};

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// The image plugins are loaded once here, so their lasting allocations are not taken for leaks
// of one input, and Qt's warnings about damaged pictures do not flood the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(Quiet);
    for (std::string_view extension : kExtensions)
        tarnvik::DecodePicture(QByteArray("x"), tarnvik::PictureFormatForExtension(extension));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view format =
        tarnvik::PictureFormatForExtension(kExtensions[data[0] % kExtensions.size()]);
    // The bytes are not copied: Qt reads them where they are, as it reads a download.
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1),
                                                       static_cast<qsizetype>(size - 1));
    const auto picture = tarnvik::DecodePicture(content, format);
    if (picture) FUZZ_CHECK(!picture->isNull() && picture->width() > 0 && picture->height() > 0);
    if (format.empty()) FUZZ_CHECK(!picture);
    return 0;
}
