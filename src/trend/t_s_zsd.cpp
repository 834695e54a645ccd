/*
 * Turns a series of integer points into pixel geometry, draws it as a line chart and computes
 * statistics over it. The caller fills the points, the value range, the window and plot_rect, then
 * calls calc_scales, which derives the steps, scales and counts that map_point and paint read.
 * paint is const and derives none of these again, so a change of range, window or rectangle needs
 * calc_scales before the next drawing. The statistics read only the points and point_count and
 * work without any scales.
 */
#include "trend/t_s_zsd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "store/paint/trend_painter.h"
#include "store/tdm_record.h"
#include "trend/aa_line.h"

void t_s_zsd::set_defaults() {
    first_visible = 0;
    stat_mode = 0;
    y_range_mode = 0;
    visible_count = 61;
    show_axes = show_grid = mouse_track = show_values = visible = true;
    y_label_colour = x_label_colour = value_colour = line_colour = axis_colour = clr_black;
    point_colour = clr_blue;
    grid_colour = rgb(230, 230, 230);
    point_radius = 4;
    point_shape = 3;
    x_label_position = 1;
    x_tick_step = 1;
}

// Earlier points are dropped, not kept. One entry more than n is allocated because points are
// numbered from 1: resize(3) gives entries 0..3. A negative n counts as 0.
void t_s_zsd::resize(int32_t n) {
    n = std::max(n, 0);
    points.assign(static_cast<std::size_t>(n) + 1, zsd_point{});
    point_count = n;
}

// With first_visible 40, visible_count 61 and 80 points this is min(80, 100) = 80. With no points
// it is 0 or less, so the loops in paint do not run.
int32_t t_s_zsd::last_visible() const { return std::min(point_count, first_visible + visible_count - 1); }

int32_t t_s_zsd::y_of(int32_t i) const {
    // The size test matters when point_count was set without resize and exceeds the entries that
    // exist.
    if (i < 1 || i > point_count || static_cast<std::size_t>(i) >= points.size()) return 0;
    return points[static_cast<std::size_t>(i)].y;
}

int32_t t_s_zsd::x_of(int32_t i) const {
    if (i < 1 || i > point_count || static_cast<std::size_t>(i) >= points.size()) return 0;
    return points[static_cast<std::size_t>(i)].x;
}

void t_s_zsd::calc_steps() {
    // Widened first, because the difference of two int32 values can overflow int32.
    const int64_t r = static_cast<int64_t>(y_max) - y_min;
    struct step_row {
        int64_t up_to;
        int32_t label, tick;
    };
    // The rows ascend by range and the first match wins: a range of 120 takes the row up to 200,
    // so labels every 20 and ticks every 4. A label step must stay a multiple of its tick step,
    // since paint looks for labelled values only among the tick values.
    static constexpr step_row rows[] = {{20, 1, 1},   {50, 5, 1},    {100, 10, 2},
                                        {200, 20, 4}, {500, 50, 10}, {2000, 100, 50}};
    // These values stay in force for ranges above 2000.
    y_label_step = 500;
    y_tick_step = 250;
    for (const step_row& row : rows)
        if (r <= row.up_to) {
            y_label_step = row.label;
            y_tick_step = row.tick;
            break;
        }
    if (visible_count < 21)
        x_label_step = 1;
    else if (visible_count <= 100)
        x_label_step = 3;
    else if (visible_count <= 200)
        x_label_step = 5;
    else
        x_label_step = 10;
    x_tick_step = 1;
}

namespace {
// Rounds up for a non-negative a and a positive b: 61 columns in steps of 3 give 20 remainder 1,
// so 21.
int32_t ceil_div(int64_t a, int32_t b) { return static_cast<int32_t>(a / b + (a % b != 0 ? 1 : 0)); }
}  // namespace

void t_s_zsd::calc_scales() {
    // Both repairs change the chart's own fields and must come before calc_steps and the divisions
    // below, which rely on them.
    if (y_max <= y_min) y_max = y_min + 1;
    if (visible_count < 2) visible_count = 2;
    calc_steps();
    y_scale = static_cast<float>(plot_rect.bottom - plot_rect.top) / static_cast<float>(y_max - y_min);
    y_label_px = static_cast<float>(y_tick_step) * y_scale;
    // n points have n - 1 gaps between them: 61 points over 600 pixels lie 10 pixels apart, the
    // first on the left edge and the last on the right.
    x_scale = static_cast<float>(plot_rect.right - plot_rect.left) / static_cast<float>(visible_count - 1);
    // Both ends of the range count: 0..100 spans 101 values, which gives 11 labels at step 10 and
    // 51 ticks at step 2.
    const int64_t span = static_cast<int64_t>(y_max) - y_min + 1;
    y_label_count = ceil_div(span, y_label_step);
    y_tick_count = ceil_div(span, y_tick_step);
    x_label_count = ceil_div(visible_count, x_label_step);
    x_tick_count = ceil_div(visible_count, x_tick_step);
}

// Pixel y grows downwards, so the value is subtracted from the bottom edge. With left 50, x_scale
// 10 and first_visible 1, point 4 lands at x = 50 + 3 * 10 = 80.
tpoint t_s_zsd::map_point(int32_t i, int32_t v) const {
    return {plot_rect.left + static_cast<int32_t>(std::trunc((i - first_visible) * x_scale)),
            plot_rect.bottom - static_cast<int32_t>(std::trunc((static_cast<double>(v) - y_min) * y_scale))};
}

std::string t_s_zsd::value_text(int32_t v) const {
    if (use_labels && v >= 1 && v <= max_labels) return labels[static_cast<std::size_t>(v)];
    return std::to_string(v);
}

void t_s_zsd::paint(zsd_surface& surface) const {
    if (!visible) return;
    tcanvas& c = surface.canvas();
    const trect& p = plot_rect;
    c.brush.clear = true;
    c.font.color = clr_window_text;
    const int32_t text_h = c.text_extent("1").height;
    // At label step 3 and 10 pixels per point there are 30 - 6 = 24 pixels for a label; if the
    // sample text is wider, the issues are shortened.
    const bool short_labels = x_label_step * x_scale - 6 < static_cast<float>(c.text_extent(zsd_label_fit_text).width);

    if (!caption.empty()) {
        const int32_t w = c.text_extent(caption).width;
        int32_t top = p.top - text_h - 5;
        // Labels above the plot take the row next to it, so the caption moves further up to clear
        // them.
        if (x_label_position != 1) top -= 2 * text_h + 10;
        c.text_out(p.left + (p.width() - w) / 2, top, caption);
    }
    // k is a column offset from the left edge, not a point index; point first_visible has offset
    // 0.
    const auto x_at = [&](int32_t k) { return p.left + static_cast<int32_t>(std::trunc(k * x_scale)); };
    const auto y_at = [&](int32_t v) {
        return p.bottom - static_cast<int32_t>(std::trunc((static_cast<double>(v) - y_min) * y_scale));
    };
    if (show_grid) {
        c.pen = {grid_colour, 1, pen_solid};
        for (int32_t k = 1; k <= x_tick_count - 1; ++k) c.line({x_at(k), p.top}, {x_at(k), p.bottom});
        // Lines sit on multiples of the tick step, not at distances from y_min: a range from 3
        // with step 5 has lines at 5, 10 and so on.
        for (int32_t v = y_min + 1; v <= y_max; ++v)
            if (v % y_tick_step == 0) c.line({p.left, y_at(v)}, {p.right, y_at(v)});
    }
    if (show_axes) {
        c.pen = {axis_colour, 2, pen_solid};
        c.line({p.left, p.bottom}, {p.right, p.bottom});
        c.line({p.left, p.top}, {p.left, p.bottom});
        for (int32_t k = 1; k <= x_tick_count - 1; ++k) c.line({x_at(k), p.bottom}, {x_at(k), p.bottom - 5});
        c.font.color = x_label_colour;
        for (int32_t k = 1; k <= x_label_count - 1; ++k) {
            const int32_t x = x_at(k * x_label_step);
            c.line({x, p.bottom}, {x, p.bottom - 10});
            // Converts the column offset back to a point index. The window can reach past the last
            // point; such a column keeps its tick mark but gets no label.
            const int32_t index = k * x_label_step + first_visible;
            if (index > point_count || index < 1) continue;
            const int32_t issue = x_of(index);
            std::string label = issue == forecast_issue ? std::string(forecast_zone_label) : std::to_string(issue);
            // "2008001" becomes "08001". The forecast label is text, not an issue number, so it is
            // left whole.
            if (short_labels && issue != forecast_issue && label.size() > 5) label = label.substr(label.size() - 5);
            const int32_t w = c.text_extent(label).width;
            c.text_out(x - w / 2, x_label_position == 1 ? p.bottom + 5 : p.top - text_h - 5, label);
        }
        c.font.color = y_label_colour;
        for (int32_t v = y_min + 1; v <= y_max; ++v) {
            if (v % y_tick_step != 0) continue;
            const bool labelled = v % y_label_step == 0;
            c.line({p.left, y_at(v)}, {p.left + (labelled ? 10 : 5), y_at(v)});
            if (!labelled) continue;
            const std::string text = value_text(v);
            const tsize size = c.text_extent(text);
            c.text_out(p.left - 5 - size.width, y_at(v) - size.height / 2, text);
        }
    }
    // The frame is drawn even with show_axes off, and after the grid so that it covers the ends of
    // the grid lines.
    c.pen = {axis_colour, 2, pen_solid};
    c.line({p.left, p.top}, {p.right, p.top});
    c.line({p.right, p.top}, {p.right, p.bottom});
    c.line({p.right, p.bottom}, {p.left, p.bottom});
    c.line({p.left, p.bottom}, {p.left, p.top});

    // first_visible can still be 0, and entry 0 holds no point.
    const int32_t first = std::max(first_visible, 1);
    const int32_t last = last_visible();
    pixel_plane& plane = surface.plane();
    for (int32_t i = first; i < last; ++i) {
        const tpoint a = map_point(i, y_of(i));
        const tpoint b = map_point(i + 1, y_of(i + 1));
        draw_aa_line(plane, line_colour, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                     static_cast<float>(b.y));
    }
    tcanvas& d = surface.canvas();
    // The symbols come after the lines, so the white fill of a hollow symbol hides the line ends
    // beneath it.
    for (int32_t i = first; i <= last; ++i) {
        const tpoint m = map_point(i, y_of(i));
        const trect box{m.x - point_radius, m.y - point_radius, m.x + point_radius, m.y + point_radius};
        const bool hollow = point_shape == 3 || point_shape == 4;
        d.pen = {point_colour, hollow ? 2 : 1, pen_solid};
        d.brush.set_color(hollow ? clr_white : point_colour);
        if (point_shape == 1 || point_shape == 3)
            d.ellipse(box);
        else
            d.rectangle(box);
        if (show_values) {
            d.brush.clear = true;
            d.font.color = value_colour;
            const std::string text = value_text(y_of(i));
            const tsize size = d.text_extent(text);
            d.text_out(m.x - size.width / 2, m.y - point_radius - size.height - 2, text);
        }
    }
    // Holds only when the window reaches the last point and that point is the placeholder. The
    // frame extends half a column to both sides, 5 pixels each at a scale of 10.
    if (first_visible + visible_count > point_count && point_count >= 1 && x_of(point_count) == forecast_issue) {
        const int32_t x = map_point(point_count, 0).x;
        const auto half = static_cast<int32_t>(std::trunc(x_scale / 2));
        d.pen = {clr_red, 1, pen_dot};
        d.brush.clear = true;
        d.rectangle({x - half, p.top, x + half, p.bottom});
    }
}

value_bounds t_s_zsd::min_max(int32_t from, int32_t to) const {
    value_bounds b{-9999999, 9999999};
    for (int32_t i = std::max(from, 1); i <= std::min(to, point_count); ++i) {
        b.max = std::max(b.max, y_of(i));
        b.min = std::min(b.min, y_of(i));
    }
    return b;
}

template <class Qualifies>
run_stats t_s_zsd::runs(int32_t from, int32_t to, Qualifies qualifies) const {
    from = std::max(from, 1);
    to = std::min(to, point_count);
    // Fewer than two points allow no comparison, and all three results are 0.
    if (from >= to) return {};
    run_stats s{0, 0, 99999};
    int32_t open = 0;
    for (int32_t j = from + 1; j <= to; ++j) {
        if (qualifies(y_of(j), y_of(j - 1))) {
            ++open;
            continue;
        }
        s.max = std::max(s.max, open);
        s.min = std::min(s.min, open);
        open = 0;
    }
    // The run still open at the end also counts for max and min; this also replaces the starting
    // 99999 when no break occurred.
    s.current = open;
    s.max = std::max(s.max, open);
    s.min = std::min(s.min, open);
    return s;
}

run_stats t_s_zsd::equal_runs(int32_t from, int32_t to) const {
    return runs(from, to, [](int32_t a, int32_t b) { return a == b; });
}
run_stats t_s_zsd::rising_runs(int32_t from, int32_t to) const {
    return runs(from, to, [](int32_t a, int32_t b) { return a > b; });
}
// A step without change counts here as well, so this is the exact complement of rising_runs.
run_stats t_s_zsd::falling_runs(int32_t from, int32_t to) const {
    return runs(from, to, [](int32_t a, int32_t b) { return a <= b; });
}

// Scans backwards to the nearest equal value: for point 7 with its value last seen at point 4 the
// result is 7 - 4 - 1 = 2.
int32_t t_s_zsd::omission_at(int32_t i) const {
    const int32_t v = y_of(i);
    for (int32_t j = i - 1; j >= 1; --j)
        if (y_of(j) == v) return i - j - 1;
    return i - 1;
}

int32_t t_s_zsd::omission_change_at(int32_t i) const {
    if (i <= 1) return omission_at(i);
    return std::abs(omission_at(i) - omission_at(i - 1));
}

// The first point has no predecessor and returns its own value, sign included.
int32_t t_s_zsd::amplitude_at(int32_t i) const {
    if (i <= 1) return y_of(i);
    return std::abs(y_of(i - 1) - y_of(i));
}
