/*
 * Turns value ranges into pixel scales, rounds pixel positions and reads the number out of a
 * caption. The scales come first, because points are placed with them and the results then go
 * through coord_near.
 */
#include "store/paint/tcoordinate.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/checked_int.h"
#include "platform/checked_float.h"
#include "platform/errors.h"

int32_t coord_near(double v) {
    const int64_t r = checked_round_half_even64(v);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw float_error(float_invalid_text);
    return static_cast<int32_t>(r);
}

// Ranges are taken in 64 bits, so subtracting extreme limits cannot overflow before the narrowing
// check. The line counts drop the remainder: a range of 33 with a step of 10 gives 3 lines.
void coord_calc_scales(tcoordinate& co) {
    const int32_t xr = checked_narrow(std::llabs(static_cast<int64_t>(co.x_max) - co.x_min));
    const int32_t yr = checked_narrow(std::llabs(static_cast<int64_t>(co.y_max) - co.y_min));
    // A zero range gives an infinite scale (IEEE division); it fails only when a point is placed.
    co.x_scale = co.plot_width / static_cast<float>(xr);
    co.y_scale = co.plot_height / static_cast<float>(yr);
    co.x_grid_step_px = static_cast<float>(co.x_grid_step) * co.x_scale;
    co.x_label_step_px = static_cast<float>(co.x_label_step) * co.x_scale;
    co.y_grid_step_px = static_cast<float>(co.y_grid_step) * co.y_scale;
    co.y_label_step_px = static_cast<float>(co.y_label_step) * co.y_scale;
    co.y_label_lines = checked_div(yr, co.y_label_step);
    co.y_grid_count = checked_div(yr, co.y_grid_step);
    co.x_grid_count = checked_div(xr, co.x_grid_step);
    co.x_label_lines = checked_div(xr, co.x_label_step);
}

// Takes the first run of digits only, so "30/50" gives 30. A run above the 32-bit limit gives 0,
// the same as no number.
int32_t period_count_of_caption(const std::string& caption) {
    int64_t n = 0;
    bool seen = false;
    for (const char ch : caption) {
        if (ch >= '0' && ch <= '9') {
            seen = true;
            n = n * 10 + (ch - '0');
            if (n > std::numeric_limits<int32_t>::max()) return 0;
        } else if (seen) {
            break;
        }
    }
    return static_cast<int32_t>(n);
}
