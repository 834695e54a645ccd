// Chart coordinates: scales and grid counts from the value ranges, banker's rounding, point
// placement, and the period count of the period-choice captions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "store/paint/tcoordinate.h"
#include "store/paint/trend_painter.h"
#include "platform/errors.h"

namespace {

// The steps and the origin (40, 300) are fixed, so a test varies just the ranges and the plot
// size. The scales are not worked out here: coord_calc_scales has to run before coord_point_of
// gives a meaningful pixel.
tcoordinate chart(int32_t x_min, int32_t x_max, float width, int32_t y_min, int32_t y_max, float height) {
    tcoordinate co;
    co.origin_x = 40;
    co.origin_y = 300;
    co.x_min = x_min;
    co.x_max = x_max;
    co.y_min = y_min;
    co.y_max = y_max;
    co.plot_width = width;
    co.plot_height = height;
    co.x_grid_step = 1;
    co.x_label_step = 5;
    co.y_grid_step = 2;
    co.y_label_step = 4;
    return co;
}

}  // namespace

TEST(coordinate_scales, ranges_give_pixels_per_unit_and_grid_counts) {
    tcoordinate co = chart(1, 31, 600, 0, 10, 250);
    coord_calc_scales(co);
    // 600 px over 31 - 1 = 30 units gives 20 px per unit, and 250 px over 10 units gives 25. Each
    // pixel step below is the unit step times its scale, such as 5 * 20 = 100 for the x labels.
    EXPECT_FLOAT_EQ(co.x_scale, 20.0f);
    EXPECT_FLOAT_EQ(co.y_scale, 25.0f);
    EXPECT_FLOAT_EQ(co.x_grid_step_px, 20.0f);
    EXPECT_FLOAT_EQ(co.x_label_step_px, 100.0f);
    EXPECT_FLOAT_EQ(co.y_grid_step_px, 50.0f);
    EXPECT_FLOAT_EQ(co.y_label_step_px, 100.0f);
    EXPECT_EQ(co.x_grid_count, 30);
    EXPECT_EQ(co.x_label_lines, 6);
    EXPECT_EQ(co.y_grid_count, 5);
    EXPECT_EQ(co.y_label_lines, 2);  // 10 div 4
    // A point with x 11 lies 200 pixels right of the origin.
    EXPECT_EQ(coord_point_of(co, 11, 4), (tpoint{240, 200}));
    // The minimum of both ranges lands exactly on the origin. Pixel y falls as the value grows, so
    // y 4 above came out at 300 - 4 * 25 = 200.
    EXPECT_EQ(coord_point_of(co, 1, 0), (tpoint{40, 300}));
}

TEST(coordinate_scales, an_upside_down_range_scales_by_its_width_and_places_by_distance_from_the_minimum) {
    tcoordinate co = chart(0, 10, 100, 10, 0, 200);
    coord_calc_scales(co);
    // The width of the range is |0 - 10| = 10, so 200 px give a positive 20 px per unit.
    EXPECT_FLOAT_EQ(co.y_scale, 20.0f);
    EXPECT_EQ(co.y_grid_count, 5);
    // y 10 is the minimum: it sits on the bottom edge; y 0 is 10 units away.
    EXPECT_EQ(coord_point_of(co, 0, 10).y, 300);
    EXPECT_EQ(coord_point_of(co, 0, 0).y, 100);
    // 13 is 3 units from the minimum 10, so it goes up by 3 * 20 = 60, just as 7 would.
    EXPECT_EQ(coord_point_of(co, 0, 13).y, 300 - 60);  // distance, not direction
}

TEST(coordinate_scales, zero_step_is_a_division_error_and_zero_range_an_infinite_scale) {
    tcoordinate co = chart(0, 10, 100, 0, 10, 100);
    // The label count is an integer division by this step, so zero raises an error instead of
    // giving a count.
    co.y_label_step = 0;
    EXPECT_THROW(coord_calc_scales(co), division_error);

    tcoordinate flat = chart(5, 5, 100, 0, 10, 100);
    EXPECT_NO_THROW(coord_calc_scales(flat));
    // The scale is a floating-point division, where 100 / 0 gives infinity and no exception.
    EXPECT_TRUE(std::isinf(flat.x_scale));
    EXPECT_EQ(flat.x_grid_count, 0);
    // Placing a point on such an axis cannot give a pixel.
    EXPECT_THROW(coord_point_of(flat, 5, 0), float_error);
}

TEST(coordinate_scales, near_rounds_halves_to_even) {
    struct case_t {
        double v;
        int32_t expected;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; other values go to the nearest
    // integer on either side of zero.
    const case_t cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},   {-0.5, 0}, {-1.5, -2},
                            {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7.0, 7},  {1e9, 1000000000}};
    for (const case_t& k : cases) EXPECT_EQ(coord_near(k.v), k.expected) << k.v;
    EXPECT_THROW(coord_near(std::numeric_limits<double>::infinity()), float_error);
    EXPECT_THROW(coord_near(std::nan("")), float_error);
    // 3e9 is finite but above the int32_t maximum of 2147483647, so it is refused like infinity
    // and NaN.
    EXPECT_THROW(coord_near(3e9), float_error);
}

TEST(coordinate_scales, period_count_of_caption_reads_the_number) {
    EXPECT_EQ(period_count_of_caption("显示36期"), 36);
    EXPECT_EQ(period_count_of_caption("显示45期"), 45);
    EXPECT_EQ(period_count_of_caption("显示54期"), 54);
    EXPECT_EQ(period_count_of_caption("显示60期"), 60);
    EXPECT_EQ(period_count_of_caption("显示66期"), 66);
    // A caption without digits, or an empty one, gives 0 and no error.
    EXPECT_EQ(period_count_of_caption("全部"), 0);
    EXPECT_EQ(period_count_of_caption(""), 0);
}
