#pragma once
// The self-drawn line chart of one integer series over the draws ("指标走势"): a plot frame with
// grid, axes and tick labels, a caption, anti-aliased connecting lines, a symbol per point with its
// value, and a dotted red frame around the column of the placeholder issue ("预测区"). Besides
// drawing it answers statistics over a range of its points.
//
// The caller fills the points, the ranges, the rectangles and the display fields, then calls
// calc_scales and paint. It draws on any canvas of the store's paint layer; texts are measured by
// the canvas, so tests measure with fixed sizes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/t_s_grid_canvas.h"

class pixel_plane;

// What the chart paints on: the shapes and texts go through canvas(), the line pixels through
// plane(). Coordinates are those of the chart's own picture, whose top left is the corner of
// area_rect on the target; the target places them.
class zsd_surface {
public:
    virtual ~zsd_surface() = default;
    virtual tcanvas& canvas() = 0;
    virtual pixel_plane& plane() = 0;
};

struct zsd_point {
    int32_t x = 0;  // the issue of the draw
    int32_t y = 0;  // the value
};

struct run_stats {
    int32_t current = 0;
    int32_t max = 0;
    int32_t min = 0;
    friend bool operator==(const run_stats&, const run_stats&) = default;
};

struct value_bounds {
    int32_t max = 0;
    int32_t min = 0;
};

class t_s_zsd {
public:
    static constexpr int max_labels = 100;

    t_s_zsd() { set_defaults(); }
    void set_defaults();

    // Entry 0 is not used; entries 1..point_count are.
    std::vector<zsd_point> points;
    int32_t point_count = 0;
    int32_t first_visible = 0;  // 0: not yet placed
    bool use_labels = false;    // the values are class numbers 1..label_count, shown by their texts
    int32_t label_count = 0;
    std::array<std::string, max_labels + 1> labels{};  // 1..100
    trect plot_rect{};
    trect area_rect{};
    int32_t point_radius = 4;
    int32_t x_label_step = 1;
    int32_t y_label_step = 1;
    int32_t x_tick_step = 1;
    int32_t y_tick_step = 1;
    int32_t x_tick_count = 0;
    int32_t y_tick_count = 0;
    int32_t x_label_count = 0;
    int32_t y_label_count = 0;
    float y_label_px = 0;
    float y_scale = 0;
    float x_scale = 0;
    int32_t y_max = 0;
    int32_t y_min = 0;
    int32_t stat_from = 0;
    int32_t stat_to = 0;
    uint8_t stat_mode = 0;  // 0 all points, 1 the visible ones, 2 stat_from..stat_to
    int32_t visible_count = 61;
    bool show_axes = true;
    bool show_grid = true;
    bool mouse_track = true;  // kept for the properties dialog only
    bool show_values = true;
    bool visible = true;
    tcolor y_label_colour = clr_black;
    tcolor x_label_colour = clr_black;
    tcolor value_colour = clr_black;
    tcolor line_colour = clr_black;
    tcolor axis_colour = clr_black;
    tcolor point_colour = clr_blue;
    tcolor grid_colour = rgb(230, 230, 230);
    uint8_t point_shape = 3;       // 1 filled circle, 2 filled square, 3 hollow circle, 4 hollow square
    uint8_t x_label_position = 1;  // 1 below the plot, 2 above
    std::string caption;
    uint8_t y_range_mode = 0;  // 0 whole series, 1 visible points, 2 fixed maximum
    int32_t y_fixed_max = 100;

    // Room for n points (entries 0..n) and point_count n.
    void resize(int32_t n);
    // The last point shown: min(point_count, first_visible + visible_count - 1).
    int32_t last_visible() const;

    void calc_steps();
    // The steps, then the scales and counts. A range of no width or a window of fewer than 2
    // points would divide by zero: the range is widened by one unit and the window kept at 2.
    void calc_scales();
    tpoint map_point(int32_t i, int32_t v) const;
    void paint(zsd_surface& surface) const;

    // Of y over from..to (clamped to the points); an empty range gives max -9999999, min 9999999.
    value_bounds min_max(int32_t from, int32_t to) const;
    run_stats equal_runs(int32_t from, int32_t to) const;
    run_stats rising_runs(int32_t from, int32_t to) const;
    run_stats falling_runs(int32_t from, int32_t to) const;
    // Points between i and the nearest earlier point of the same value; i - 1 when there is none.
    int32_t omission_at(int32_t i) const;
    int32_t omission_change_at(int32_t i) const;
    int32_t amplitude_at(int32_t i) const;

private:
    // Point i's value and issue; 0 for an index outside the points.
    int32_t y_of(int32_t i) const;
    int32_t x_of(int32_t i) const;
    std::string value_text(int32_t v) const;
    template <class Qualifies>
    run_stats runs(int32_t from, int32_t to, Qualifies qualifies) const;
};

// The issue labels are cut to their last five characters when a labelled step is narrower than
// this text plus 6 pixels.
inline constexpr const char* zsd_label_fit_text = "2008001";
