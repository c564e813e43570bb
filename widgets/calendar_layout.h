#pragma once

#include <array>

// Where the parts of the perpetual calendar go: the grid's row heights and column widths, the
// bands of the large year and month of the background, and a picture fitted into a rectangle.
// Pure integer arithmetic; the control applies the results.
namespace tarnvik {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }  // exclusive
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr int kGridRows = 7;     // row 0 weekday titles, rows 1 to 6 weeks
inline constexpr int kGridColumns = 9;  // column 0 week numbers, 1 to 7 days, 8 a filler

// Rows 1 to 5 get one pixel less than a sixth of what row 0 leaves; row 6 takes the rest, so the
// rows fill the client height exactly.
std::array<int, kGridRows> RowHeights(int clientHeight, int headerHeight);

// Columns 1 to 7 get one pixel less than a seventh of what column 0 leaves; column 8 takes the
// rest (7 to 13 pixels).
std::array<int, kGridColumns> ColumnWidths(int clientWidth, int weekColumnWidth);

// The bands of the large background year and month, from the grid's bounds in control
// coordinates. They follow the grid's bottom edge halved (not its middle) and overlap a little.
struct BackNumberBands {
    PixelRect year;
    PixelRect month;
};
BackNumberBands BackNumberBandsOf(const PixelRect& grid);

// The largest rectangle with the picture's aspect ratio inside a W x H area, at its top-left
// corner or centred. A picture without width or height gives an empty rectangle: not drawn.
PixelRect FitRect(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight, bool centred);

}  // namespace tarnvik
