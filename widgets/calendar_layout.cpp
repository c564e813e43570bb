/*
 * Computes, in integer pixels, the calendar grid's row heights and column widths, the bands of the
 * background year and month, and a picture's rectangle fitted into an area. The functions share no
 * state and return their results by value.
 */
#include "widgets/calendar_layout.h"

namespace tarnvik {

std::array<int, kGridRows> RowHeights(int clientHeight, int headerHeight) {
    std::array<int, kGridRows> rows{};
    rows[0] = headerHeight;
    // Example: clientHeight 200, header 20 gives h 30. Rows 1 to 5 get 29 each (145), used becomes
    // 165, and row 6 gets 35.
    const int h = (clientHeight - headerHeight) / 6;
    int used = headerHeight;
    for (int row = 1; row <= 5; ++row) {
        rows[static_cast<std::size_t>(row)] = h - 1;
        used += h - 1;
    }
    rows[6] = clientHeight - used;
    return rows;
}

std::array<int, kGridColumns> ColumnWidths(int clientWidth, int weekColumnWidth) {
    std::array<int, kGridColumns> columns{};
    columns[0] = weekColumnWidth;
    // Example: clientWidth 300, week column 20 gives w 40. Columns 1 to 7 get 39 each (273), used
    // becomes 293, and column 8 gets 7.
    const int w = (clientWidth - weekColumnWidth) / 7;
    int used = weekColumnWidth;
    for (int column = 1; column <= 7; ++column) {
        columns[static_cast<std::size_t>(column)] = w - 1;
        used += w - 1;
    }
    columns[8] = clientWidth - used;
    return columns;
}

BackNumberBands BackNumberBandsOf(const PixelRect& grid) {
    // The year: the grid's bounds with the bottom halved, moved down by 6.
    const int yearBottom = grid.bottom() / 2;
    const PixelRect year{grid.left, grid.top + 6, grid.width, yearBottom - grid.top};
    // The month: from the halved bottom down to the grid's bottom.
    const int monthTop = grid.bottom() / 2;
    const PixelRect month{grid.left, monthTop, grid.width, grid.bottom() - monthTop};
    return {year, month};
}

PixelRect FitRect(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight,
                  bool centred) {
    // Any non-positive size gives an all-zero rectangle, which empty() reports.
    if (pictureWidth <= 0 || pictureHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
    const double ratio = static_cast<double>(pictureWidth) / pictureHeight;
    int width = 0;
    int height = 0;
    // A landscape picture fills the width first and shrinks if too tall; a square or portrait one
    // fills the height first. Example: 400x200 into 300x100 has ratio 2, so 300x150 is too tall
    // and becomes 200x100.
    if (pictureHeight < pictureWidth) {
        width = areaWidth;
        height = static_cast<int>(areaWidth / ratio);
        if (height > areaHeight) {
            height = areaHeight;
            width = static_cast<int>(areaHeight * ratio);
        }
    } else {
        height = areaHeight;
        width = static_cast<int>(areaHeight * ratio);
        if (areaWidth < width) {
            width = areaWidth;
            height = static_cast<int>(areaWidth / ratio);
        }
    }
    PixelRect fitted{0, 0, width, height};
    if (centred) {
        // The leftover is halved with integer division; an odd leftover leaves its extra pixel
        // right or below.
        fitted.left = (areaWidth - width) / 2;
        fitted.top = (areaHeight - height) / 2;
    }
    return fitted;
}

}  // namespace tarnvik
