#include <gtest/gtest.h>

#include "widgets/blend_picture.h"

namespace tarnvik {
namespace {

QImage Filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(BlendChannel, PictureWeightIsThePercentageModuloHundred) {
    struct Case {
        int target, source, percent, expected;
    };
    const Case cases[] = {
        {200, 100, 0, 200},    // nothing blended in
        {200, 100, 50, 150},   // half and half
        {200, 100, 100, 200},  // 100 acts as 0
        {200, 100, 150, 150},  // 150 acts as 50
        {200, 100, 25, 175},   // (75 x 200 + 25 x 100) / 100
        {255, 0, 33, 170},     // 67 x 255 / 100 = 170.85, truncated
        {0, 255, 99, 252},     // 99 x 255 / 100 = 252.45
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendChannel(c.target, c.source, c.percent), c.expected) << c.percent << "%";
}

TEST(BlendPicture, MixesEveryChannelByThePercentage) {
    for (const auto& [percent, expected] :
         {std::pair{0, qRgb(200, 100, 0)}, std::pair{50, qRgb(150, 125, 50)},
          std::pair{100, qRgb(200, 100, 0)}, std::pair{150, qRgb(150, 125, 50)}}) {
        QImage target = Filled(3, 2, qRgb(200, 100, 0));
        QImage source = Filled(3, 2, qRgb(100, 150, 100));
        // The key is some other colour, so every pixel blends.
        BlendPicture(target, source, {0, 0}, qRgb(1, 2, 3), percent);
        EXPECT_EQ(target.pixel(2, 1), expected) << percent << "%";
        EXPECT_EQ(target.format(), QImage::Format_RGB32);
    }
}

TEST(BlendPicture, KeyColourPixelsLeaveTheTargetUnchanged) {
    // Without a key the source's top-left pixel names it: a white margin stays out.
    QImage source = Filled(4, 1, qRgb(255, 255, 255));
    source.setPixel(2, 0, qRgb(0, 0, 0));
    QImage target = Filled(4, 1, qRgb(100, 100, 100));
    BlendPicture(target, source, {0, 0}, std::nullopt, 50);
    EXPECT_EQ(target.pixel(0, 0), qRgb(100, 100, 100));
    EXPECT_EQ(target.pixel(1, 0), qRgb(100, 100, 100));
    EXPECT_EQ(target.pixel(2, 0), qRgb(50, 50, 50));

    // A given key: pixels of that colour are skipped, white ones blend.
    target = Filled(4, 1, qRgb(100, 100, 100));
    BlendPicture(target, source, {0, 0}, qRgb(0, 0, 0), 50);
    EXPECT_EQ(target.pixel(0, 0), qRgb(177, 177, 177));
    EXPECT_EQ(target.pixel(2, 0), qRgb(100, 100, 100));
}

TEST(BlendPicture, PixelsOutsideTheTargetAreSkipped) {
    QImage source = Filled(3, 3, qRgb(0, 0, 0));
    source.setPixel(0, 0, qRgb(9, 9, 9));  // the key
    QImage target = Filled(2, 2, qRgb(100, 100, 100));
    BlendPicture(target, source, {1, -1}, std::nullopt, 50);
    EXPECT_EQ(target.pixel(0, 0), qRgb(100, 100, 100));  // left of the picture
    EXPECT_EQ(target.pixel(1, 0), qRgb(50, 50, 50));     // source (0, 1)
    EXPECT_EQ(target.pixel(1, 1), qRgb(50, 50, 50));     // source (0, 2)
}

TEST(BlendPicture, ConvertsBothImagesToRgb) {
    QImage target = Filled(2, 2, qRgb(10, 20, 30)).convertToFormat(QImage::Format_RGB888);
    QImage source(2, 2, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 0, 0));
    source.setPixel(1, 1, qRgba(110, 120, 130, 255));
    BlendPicture(target, source, {0, 0}, std::nullopt, 50);
    EXPECT_EQ(target.format(), QImage::Format_RGB32);
    EXPECT_EQ(source.format(), QImage::Format_RGB32);
    EXPECT_EQ(target.pixel(1, 1), qRgb(60, 70, 80));
    EXPECT_EQ(target.pixel(0, 0), qRgb(10, 20, 30));
}

}  // namespace
}  // namespace tarnvik
