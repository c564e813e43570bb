#include <gtest/gtest.h>

#include "widgets/gradient.h"

namespace tarnvik {
namespace {

constexpr Rgb kStart{0, 174, 83};  // the selection's start and end colours
constexpr Rgb kEnd{0, 213, 101};

// The colour each pixel ends up with when the bands are painted in order.
std::vector<Rgb> Painted(int extent, const std::vector<GradientBand>& bands) {
    std::vector<Rgb> pixels(static_cast<std::size_t>(extent), Rgb{-1, -1, -1});
    for (const GradientBand& band : bands)
        for (int y = band.start; y < band.end; ++y)
            pixels[static_cast<std::size_t>(y)] = band.colour;
    return pixels;
}

TEST(GradientBands, TwoHundredFiftySixBandsOverASmallCell) {
    for (int extent : {27, 33, 47, 56}) {
        const auto bands = GradientBands(extent, 256, kStart, kEnd);
        ASSERT_EQ(bands.size(), 256u);
        EXPECT_EQ(bands.front().start, 0);
        EXPECT_EQ(bands.back().end, extent);
        // Every pixel row is painted by exactly one band: the bands tile without overlap.
        for (std::size_t k = 1; k < bands.size(); ++k)
            EXPECT_EQ(bands[k].start, bands[k - 1].end);
        EXPECT_EQ(bands.back().colour, kEnd);  // the last band is the end colour
        const auto pixels = Painted(extent, bands);
        for (std::size_t y = 1; y < pixels.size(); ++y)
            EXPECT_GE(pixels[y].g, pixels[y - 1].g);  // brighter green downwards
        EXPECT_LT(pixels.front().g, 180);
        // The last band may round to nothing: the bottom row is within a step of the end.
        EXPECT_NEAR(pixels.back().g, kEnd.g, 1);
        for (const Rgb& pixel : pixels)
            EXPECT_NE(pixel.r, -1);  // no row left unpainted
    }
}

TEST(GradientBands, FirstBandIsOneStepAwayAndHalvesRoundToEven) {
    // Steps of 0.5: (k + 1) x 0.5 gives 0.5, 1.0, 1.5, 2.0 -> 0, 1, 2, 2.
    const auto bands = GradientBands(4, 4, {0, 0, 0}, {2, 0, 0});
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0].colour.r, 0);
    EXPECT_EQ(bands[1].colour.r, 1);
    EXPECT_EQ(bands[2].colour.r, 2);
    EXPECT_EQ(bands[3].colour.r, 2);
    // Band edges: 10 pixels in 4 bands of 2.5 -> 0, 2, 5, 8, 10 (2.5 -> 2, 7.5 -> 8).
    const auto edges = GradientBands(10, 4, {0, 0, 0}, {4, 4, 4});
    EXPECT_EQ(edges[0].end, 2);
    EXPECT_EQ(edges[1].end, 5);
    EXPECT_EQ(edges[2].end, 8);
    EXPECT_EQ(edges[1].colour, (Rgb{2, 2, 2}));
    // Falling channels step downwards.
    EXPECT_EQ(GradientBands(3, 3, {90, 0, 0}, {0, 0, 0})[0].colour.r, 60);
}

TEST(GradientBands, NoBandsBelowOne) {
    EXPECT_TRUE(GradientBands(27, 0, kStart, kEnd).empty());
    EXPECT_TRUE(GradientBands(27, -5, kStart, kEnd).empty());
}

}  // namespace
}  // namespace tarnvik
