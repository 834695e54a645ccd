/*
 * Draws a line by stepping one whole pixel at a time along its longer axis and sharing the colour
 * between the two pixels that straddle the exact position on the other axis. blend_pixel reads the
 * plane before it writes, so lines that cross build on each other.
 */
#include "trend/aa_line.h"

#include <cmath>
#include <cstdlib>

tcolor blend_colour(tcolor a, tcolor b, double w) {
    const auto mix = [w](uint8_t x, uint8_t y) { return static_cast<uint32_t>(std::lround(x * w + y * (1.0 - w))); };
    return rgb(mix(red_of(a), red_of(b)), mix(green_of(a), green_of(b)), mix(blue_of(a), blue_of(b)));
}

namespace {

double fraction_of(double v) { return v - std::trunc(v); }

void blend_pixel(pixel_plane& plane, int32_t x, int32_t y, tcolor colour, double w) {
    plane.set_pixel(x, y, blend_colour(colour, plane.pixel(x, y), w));
}

}  // namespace

void draw_aa_line(pixel_plane& plane, tcolor colour, float x1, float y1, float x2, float y2) {
    if (x1 == x2 && y1 == y2) return;
    const double dx = std::fabs(static_cast<double>(x2) - x1);
    const double dy = std::fabs(static_cast<double>(y2) - y1);
    const bool flat = dx > dy;
    const int n = static_cast<int>(std::trunc(flat ? dx : dy));
    if (n == 0) return;
    // The major coordinate moves by exactly one pixel per step, the minor one by its share.
    const double major_step = flat ? (x2 > x1 ? 1.0 : -1.0) : (y2 > y1 ? 1.0 : -1.0);
    const double minor_step = flat ? (static_cast<double>(y2) - y1) / n : (static_cast<double>(x2) - x1) / n;
    double major = flat ? x1 : y1;
    double minor = flat ? y1 : x1;
    // Onto the next whole pixel in the direction of travel.
    const double f = fraction_of(major);
    // From x 0 to 4 the shift is 1 and columns 1 to 4 are drawn; from 4 to 0 it is 0 and the same
    // columns come out as 4 to 1.
    const double shift = major_step > 0 ? 1 - f : f;
    major += major_step * shift;
    minor += minor_step * shift;
    for (int i = 0; i < n; ++i) {
        const double whole = std::trunc(minor);
        // The share of the farther pixel: a minor position of 2.25 gives pixel 2 a weight of 0.75
        // and pixel 3 a weight of 0.25.
        const double frac = minor - whole;
        const auto m = static_cast<int32_t>(major);
        const auto w = static_cast<int32_t>(whole);
        if (flat) {
            blend_pixel(plane, m, w, colour, 1 - frac);
            blend_pixel(plane, m, w + 1, colour, frac);
        } else {
            blend_pixel(plane, w, m, colour, 1 - frac);
            blend_pixel(plane, w + 1, m, colour, frac);
        }
        major += major_step;
        minor += minor_step;
    }
}
