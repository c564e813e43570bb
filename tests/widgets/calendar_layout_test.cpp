#include <gtest/gtest.h>

#include "widgets/calendar_layout.h"

namespace tarnvik {
namespace {

TEST(distributeCells, InitialSizeAndMainWindowInstance) {
    // Grid 298 x 186 (initial size with title) and 863 x 309 (the main window's, week numbers).
    EXPECT_EQ(RowHeights(186, 18), (std::array<int, 7>{18, 27, 27, 27, 27, 27, 33}));
    EXPECT_EQ(ColumnWidths(298, 6), (std::array<int, 9>{6, 40, 40, 40, 40, 40, 40, 40, 12}));
    EXPECT_EQ(RowHeights(309, 18), (std::array<int, 7>{18, 47, 47, 47, 47, 47, 56}));
    EXPECT_EQ(ColumnWidths(863, 18),
              (std::array<int, 9>{18, 119, 119, 119, 119, 119, 119, 119, 12}));
}

TEST(distributeCells, RowsAndColumnsFillTheClientExactly) {
    for (int extent = 30; extent < 1200; extent += 7) {
        int height = 0;
        for (int h : RowHeights(extent, 18))
            height += h;
        int width = 0;
        const auto columns = ColumnWidths(extent, 18);
        for (int w : columns)
            width += w;
        EXPECT_EQ(height, extent);
        EXPECT_EQ(width, extent);
        EXPECT_GE(columns[8], 7);  // the filler keeps the seven pixels given up by the days
        EXPECT_LE(columns[8], 13);
    }
}

TEST(BackNumberBands, InitialSizeWithTitle) {
    // Grid from y = 40 to 226: the year in 46..119, the month in 113..226.
    const BackNumberBands bands = BackNumberBandsOf({8, 40, 298, 186});
    EXPECT_EQ(bands.year, (PixelRect{8, 46, 298, 73}));
    EXPECT_EQ(bands.month, (PixelRect{8, 113, 298, 113}));
    const BackNumberBands main = BackNumberBandsOf({8, 40, 863, 309});
    EXPECT_EQ(main.year.bottom(), 180);
    EXPECT_EQ(main.month.top, 174);
    EXPECT_EQ(main.month.bottom(), 349);
}

TEST(FitRect, LargestRectangleWithTheAspectRatio) {
    struct Case {
        int pw, ph, w, h;
        bool centred;
        PixelRect expected;
    };
    const Case cases[] = {
        {200, 100, 878, 376, false, {0, 0, 752, 376}},  // wide picture, area even wider
        {200, 100, 878, 376, true, {63, 0, 752, 376}},  // ... centred
        {400, 100, 313, 253, false, {0, 0, 313, 78}},   // width limits: 313 / 4 truncated
        {400, 100, 313, 253, true, {0, 87, 313, 78}},   // ... centred vertically
        {100, 300, 313, 253, false, {0, 0, 84, 253}},   // tall: 253 / 3 truncated
        {100, 300, 313, 253, true, {114, 0, 84, 253}},  // ... centred horizontally
        {100, 100, 313, 253, false, {0, 0, 253, 253}},  // square: height first
        {100, 100, 200, 300, true, {0, 50, 200, 200}},  // square in a tall area
        {300, 299, 100, 400, false, {0, 0, 100, 99}},   // almost square, width limits
        {1, 1000, 878, 376, false, {0, 0, 0, 376}},     // a hair line is empty, not drawn
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitRect(c.pw, c.ph, c.w, c.h, c.centred), c.expected)
            << c.pw << "x" << c.ph << " in " << c.w << "x" << c.h << (c.centred ? " centred" : "");
}

TEST(FitRect, PictureWithoutWidthOrHeightIsNotDrawn) {
    for (const auto& [pw, ph] : {std::pair{0, 100}, std::pair{100, 0}, std::pair{0, 0}})
        EXPECT_TRUE(FitRect(pw, ph, 313, 253, true).empty());
    EXPECT_TRUE(FitRect(100, 100, 0, 253, false).empty());
}

}  // namespace
}  // namespace tarnvik
