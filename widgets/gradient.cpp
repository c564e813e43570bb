/*
 * Splits a colour gradient into n solid bands. GradientBands computes each band's pixel span and
 * colour from fractional steps, and GradientFill lays those spans along one axis of a rectangle
 * and fills each one.
 */
#include "widgets/gradient.h"

#include <QPainter>
#include <cmath>

namespace tarnvik {
namespace {

// Nearest integer, halves to even (the default floating-point rounding mode).
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

std::vector<GradientBand> GradientBands(int extent, int n, Rgb from, Rgb to) {
    std::vector<GradientBand> bands;
    if (n < 1) return bands;
    bands.reserve(static_cast<std::size_t>(n));
    // Each colour comes from a fractional multiple of the step and is rounded on its own, so
    // rounding errors do not add up. Example: 0 to 255 in 4 bands steps 63.75 and gives 64, 128
    // (127.5 rounds to even), 191 and 255.
    const double stepR = static_cast<double>(to.r - from.r) / n;
    const double stepG = static_cast<double>(to.g - from.g) / n;
    const double stepB = static_cast<double>(to.b - from.b) / n;
    const double size = static_cast<double>(extent) / n;
    for (int k = 0; k < n; ++k) {
        // The first band is already one step away from the start colour.
        const Rgb colour{from.r + RoundEven((k + 1) * stepR), from.g + RoundEven((k + 1) * stepG),
                         from.b + RoundEven((k + 1) * stepB)};
        // Both edges come from rounded multiples of extent/n, so neighbouring bands share an edge
        // without gap or overlap. Example: extent 10, n 4 gives edges 0, 2, 5, 8, 10.
        bands.push_back({RoundEven(k * size), RoundEven((k + 1) * size), colour});
    }
    return bands;
}

void GradientFill(QPainter& canvas, const QRect& rect, int n, GradientDirection direction,
                  const QColor& from, const QColor& to) {
    const bool vertical = direction == GradientDirection::Vertical;
    const auto bands =
        GradientBands(vertical ? rect.height() : rect.width(), n,
                      {from.red(), from.green(), from.blue()}, {to.red(), to.green(), to.blue()});
    for (const GradientBand& band : bands) {
        // Bands left empty when the extent is smaller than n are skipped when painting.
        if (band.end <= band.start) continue;
        const QColor colour(band.colour.r, band.colour.g, band.colour.b);
        if (vertical)
            canvas.fillRect(rect.left(), rect.top() + band.start, rect.width(),
                            band.end - band.start, colour);
        else
            canvas.fillRect(rect.left() + band.start, rect.top(), band.end - band.start,
                            rect.height(), colour);
    }
}

}  // namespace tarnvik
