#pragma once

namespace tarnvik {

// A colour of the chart's model; the painter turns it into its own.
struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace tarnvik
