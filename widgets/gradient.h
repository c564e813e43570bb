#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

class QPainter;

// A gradient painted as n solid bands, each one colour step further from the start colour, so
// that the last band is the end colour. Band edges and colours round to nearest, halves to even.
namespace tarnvik {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One band: pixels start (inclusive) to end (exclusive) along the gradient's direction.
struct GradientBand {
    int start = 0;
    int end = 0;
    Rgb colour;
};

// The n bands over an extent (height when vertical, width when horizontal); none when n < 1.
// Empty bands (start == end) are kept, so band k is element k.
std::vector<GradientBand> GradientBands(int extent, int n, Rgb from, Rgb to);

enum class GradientDirection { Vertical, Horizontal };

// Fills rect with the bands.
void GradientFill(QPainter& canvas, const QRect& rect, int n, GradientDirection direction,
                  const QColor& from, const QColor& to);

}  // namespace tarnvik
