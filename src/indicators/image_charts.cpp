/*
 * Draws line charts on a canvas the caller owns. Each chart fills a chart_frame with its pixel
 * place and value spans, turns it into a tcoordinate through chart_coordinate, draws the frame and
 * the middle line, and then plots its points from left to right, joining each to the one before.
 * The y steps come from the data, so labels and scale follow the largest value or the value range.
 * The mean trend works in tenths of a value, the other charts in whole values.
 */
#include "indicators/image_charts.h"

#include <algorithm>
#include <cstdlib>

#include "store/paint/trend_painter.h"
#include "store/row_restore.h"

namespace {

constexpr int32_t point_radius = 5;
// Runs the omission chart shows, positions of the segment chart.
constexpr int32_t omission_positions = 36;
constexpr int32_t segment_positions = 20;

// Slot 0 stays unused because labels count from 1; at most 100 labels are taken and the rest are
// dropped.
void set_labels(std::array<std::string, 101>& target, uint16_t& count, const std::vector<std::string>& labels) {
    count = static_cast<uint16_t>(std::min<std::size_t>(labels.size(), target.size() - 1));
    for (std::size_t i = 0; i < count; ++i) target[i + 1] = labels[i];
}

void black_pen(tcanvas& canvas) { canvas.pen = {clr_black, 1, pen_solid}; }

// For step 4 and count 10 this gives "4", "8" up to "40"; the product is formed in 64 bits so a
// large step cannot overflow.
std::vector<std::string> multiples(int32_t step, int32_t count) {
    std::vector<std::string> labels;
    for (int32_t k = 1; k <= count; ++k) labels.push_back(std::to_string(int64_t{step} * k));
    return labels;
}

// The tenths of a mean as the chart writes them: 45 -> "4.5".
std::string tenths_text(int32_t m) {
    // The sign is kept apart because the division drops it for small values: -5 / 10 is 0, yet the
    // text must be "-0.5".
    const std::string sign = m < 0 ? "-" : "";
    const int64_t a = std::llabs(int64_t{m});
    return sign + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

// One run chart of the omission trend: the frame, the points joined and the issues under them.
void draw_run_chart(tcanvas& canvas, int32_t width, int32_t bottom, int32_t plot_height, int32_t step,
                    const std::string& caption, const value_runs& runs, std::size_t first, bool amplitudes) {
    chart_frame f;
    f.bottom = bottom;
    f.width = width - 60;
    f.height = plot_height;
    f.x_from = 1;
    f.x_to = omission_positions;
    f.y_to = 10 * step;
    f.y_minor = f.y_major = step;
    tcoordinate co = chart_coordinate(canvas, f, {}, multiples(step, 10));
    black_pen(canvas);
    coord_draw_frame(co, canvas, caption);
    draw_middle_line(canvas, co, 5.0 * step);

    tpoint previous{};
    for (int32_t k = 1; k <= omission_positions; ++k) {
        // Positions count from 1 and runs from 0, so position 1 shows runs[first]; the chart ends
        // early when the runs do.
        const std::size_t e = first + static_cast<std::size_t>(k - 1);
        if (e >= runs.runs.size()) break;
        int32_t y = runs.runs[e].omission;
        // The change is taken against the run before, even when that run lies left of the view, so
        // scrolling does not alter it. The very first run is compared with 0: omissions 3, 10, 4
        // give 3, 7, 6.
        if (amplitudes) y = std::abs(y - (e == 0 ? 0 : runs.runs[e - 1].omission));
        const tpoint p = coord_draw_point(co, canvas, k, y, point_radius);
        black_pen(canvas);
        if (k > 1) canvas.line(previous, p);
        write_above(canvas, p, std::to_string(y));
        previous = p;

        // The issue in two lines under its point: "2007" over "001".
        const std::string issue = std::to_string(runs.runs[e].issue);
        const std::string head = issue.substr(0, 4);
        const std::string tail = issue.size() > 4 ? issue.substr(4) : std::string();
        // Only the x of this point is used; the texts hang at fixed distances below the axis.
        const tpoint at = coord_point_of(co, k, 0);
        canvas.text_out(at.x - canvas.text_extent(head).width / 2, co.origin_y + 5, head);
        canvas.text_out(at.x - canvas.text_extent(tail).width / 2, co.origin_y + 20, tail);
    }
}

}  // namespace

const std::array<tcolor, 6> mean_line_colors{clr_black,        rgb(0, 128, 0), rgb(163, 64, 191),
                                             rgb(248, 134, 7), rgb(255, 0, 0), rgb(0, 0, 255)};

// The plot keeps 30 pixels free at the left and right, 20 above and 40 below for the labels: a
// picture of 800 x 400 gets a plot from x 30 to 770 and from y 20 to 360. The x axis spans
// periods, which makes room for periods + 1 draws.
chart_frame draws_frame(int32_t width, int32_t height, int32_t start_row, int32_t periods) {
    chart_frame f;
    f.bottom = height - 40;
    f.width = width - 60;
    f.height = height - 60;
    f.x_from = start_row;
    f.x_to = start_row + periods;
    f.x_minor = 1;
    f.x_major = 3;
    return f;
}

tcoordinate chart_coordinate(tcanvas& canvas, const chart_frame& frame, const std::vector<std::string>& x_labels,
                             const std::vector<std::string>& y_labels) {
    tcoordinate co;
    co.origin_x = frame.left;
    co.origin_y = frame.bottom;
    // Sizes and steps are raised to at least 1, so a tiny picture or an unset step still gives a
    // usable axis.
    co.plot_width = static_cast<float>(std::max(frame.width, 1));
    co.plot_height = static_cast<float>(std::max(frame.height, 1));
    co.x_min = frame.x_from;
    co.x_max = frame.x_to == frame.x_from ? frame.x_from + 1 : frame.x_to;  // an axis never spans nothing
    co.y_min = frame.y_from;
    co.y_max = frame.y_to == frame.y_from ? frame.y_from + 1 : frame.y_to;
    co.x_grid_step = std::max(frame.x_minor, 1);
    co.x_label_step = std::max(frame.x_major, 1);
    co.y_grid_step = std::max(frame.y_minor, 1);
    co.y_label_step = std::max(frame.y_major, 1);
    co.grid_line_len = 5;
    co.label_line_len = 10;
    set_labels(co.x_labels, co.x_label_count, x_labels);
    set_labels(co.y_labels, co.y_label_count, y_labels);
    co.x_label_width = canvas.text_extent("2006001").width;
    const tsize value = canvas.text_extent("160");
    co.y_label_width = value.width;
    co.y_label_height = value.height;
    // Comes after all spans and sizes are set, since the scales depend on them; draw_middle_line
    // and the plotted points rely on the result.
    coord_calc_scales(co);
    return co;
}

void draw_middle_line(tcanvas& canvas, const tcoordinate& co, double y) {
    // Screen y grows downwards, so the height is subtracted from the origin: with y_min 0 and 5
    // pixels a unit, y 20 lies 100 pixels above the axis.
    const int32_t py = co.origin_y - coord_near((y - co.y_min) * co.y_scale);
    canvas.pen = {chart_middle_line_color, 1, pen_dot};
    canvas.line({co.origin_x, py}, {co.origin_x + coord_near(co.plot_width), py});
    black_pen(canvas);
}

void write_above(tcanvas& canvas, tpoint p, const std::string& text) {
    const tsize size = canvas.text_extent(text);
    // A clear brush keeps the text's background from painting over the lines; afterwards the brush
    // is white, whatever it was before.
    canvas.brush.clear = true;
    canvas.text_out(p.x - size.width / 2, p.y - 5 - size.height, text);
    canvas.brush.set_color(clr_white);
}

// Ten steps always reach past the largest omission: 37 gives step 4 and an axis to 40, 40 gives
// step 5 and an axis to 50, and 0 still gives step 1.
int32_t omission_trend_step(const value_runs& runs) { return runs.largest / 10 + 1; }

void draw_value_omission_trend(tcanvas& canvas, int32_t width, int32_t height, const value_runs& runs,
                               std::size_t first, const std::string& value_text) {
    // Both charts share one step, so their heights can be compared. In a picture 600 high the
    // upper plot runs from y 25 to 265 and the lower from 325 to 565.
    const int32_t step = omission_trend_step(runs);
    draw_run_chart(canvas, width, height / 2 - 35, height / 2 - 60, step, value_text + "的遗漏走势", runs, first,
                   false);
    draw_run_chart(canvas, width, height - 35, height / 2 - 60, step, value_text + "的遗漏振幅走势", runs, first, true);
}

// Position 1 shows the oldest segment first and higher positions move to newer ones: of 50
// segments, position 1 gives 50 and position 31 gives 20.
int32_t segment_view_end_of(int32_t segment_count, int32_t scroll_position) {
    return segment_count - scroll_position + 1;
}

void draw_segment_trend(tcanvas& canvas, int32_t width, int32_t height, const std::vector<tsegment>& segments,
                        int32_t view_end) {
    const auto count = static_cast<int32_t>(segments.size());
    // Keeps the index within the list at the old end; the loops stop at segment 1 for the new end.
    view_end = std::min(view_end, count);
    const auto segment = [&segments](int32_t i) -> const tsegment& {
        return segments[static_cast<std::size_t>(i - 1)];
    };
    // Taken over all segments, not just those shown, so the scale stays the same while scrolling.
    int32_t largest = 0;
    for (const tsegment& g : segments) largest = std::max(largest, g.value);
    const int32_t step = largest / 10 + 1;

    chart_frame f;
    f.bottom = height - 80;
    f.width = width - 60;
    f.height = height - 100;
    f.x_from = 1;
    f.x_to = segment_positions;
    f.y_to = 10 * step;
    f.y_minor = f.y_major = step;
    std::vector<std::string> x_labels;
    // Label k belongs to position k + 1, because position 1 lies on the axis itself. With view_end
    // 20, label 1 is the oldest issue of segment 19, which is plotted at position 2.
    for (int32_t k = 1; k <= segment_positions && view_end - k >= 1; ++k)
        x_labels.push_back(std::to_string(segment(view_end - k).oldest_issue));
    tcoordinate co = chart_coordinate(canvas, f, x_labels, multiples(step, 10));
    black_pen(canvas);
    coord_draw_frame(co, canvas, "");
    draw_middle_line(canvas, co, 5.0 * step);

    // The same shift as for the labels: the texts of segment view_end - k go under position k + 1,
    // and position 1 has none.
    for (int32_t k = 1; k < segment_positions && view_end - k >= 1; ++k) {
        const tsegment& g = segment(view_end - k);
        const tpoint at = coord_point_of(co, k + 1, 0);
        const std::string newest = std::to_string(g.newest_issue);
        const std::string draws = "(共" + std::to_string(g.draws) + "期)";
        canvas.text_out(at.x - canvas.text_extent(newest).width / 2, co.origin_y + 20, newest);
        canvas.text_out(at.x - canvas.text_extent(draws).width / 2, co.origin_y + 40, draws);
    }
    tpoint previous{};
    for (int32_t k = 1; k <= segment_positions && view_end - k + 1 >= 1; ++k) {
        const int32_t value = segment(view_end - k + 1).value;
        const tpoint p = coord_draw_point(co, canvas, k, value, point_radius);
        black_pen(canvas);
        if (k > 1) canvas.line(previous, p);
        write_above(canvas, p, std::to_string(value));
        previous = p;
    }
}

mean_axis mean_trend_axis(int32_t value_min, int32_t value_max) {
    mean_axis axis;
    const int64_t d = int64_t{value_max} - value_min;
    // In tenths, so 10 is one value unit. A range of 25 gives 30, a label every 3 units; a range
    // below 10 gets a label at every unit.
    axis.major = d >= 10 ? static_cast<int32_t>((d / 10 + 1) * 10) : 10;
    // Up to a range of 200 there is a tick at each unit; beyond that they would crowd, so ticks
    // stand only at the labels.
    axis.minor = d > 200 ? axis.major : 10;
    if (d < 10) {
        for (int64_t v = int64_t{value_min} + 1; v <= value_max; ++v) axis.labels.push_back(std::to_string(v));
    } else {
        // Major is in tenths and the labels in units, hence the division: from value_min 5 with
        // major 30 the labels are 8, 11, 14 and so on.
        for (int32_t k = 1; k <= 10; ++k)
            axis.labels.push_back(std::to_string(value_min + int64_t{k} * axis.major / 10));
    }
    return axis;
}

std::vector<std::string> issue_labels_every_third(const analysed_series& s, int32_t start_row, int32_t periods) {
    std::vector<std::string> labels;
    for (int32_t k = 1; k <= periods / 3 && start_row + 3 * k <= s.rows(); ++k)
        labels.push_back(std::to_string(s.issue(start_row + 3 * k)));
    return labels;
}

void draw_mean_trend(tcanvas& canvas, int32_t width, int32_t height, const analysed_series& s, int32_t start_row,
                     int32_t periods, int32_t value_min, int32_t value_max, const mean_lines& lines) {
    // A start row outside the table draws nothing at all, not even the frame.
    if (start_row < 1 || start_row > s.rows()) return;
    // The loop below moves the table's cursor; this puts it back when the function returns.
    const row_restore restore(s.table);
    const mean_axis axis = mean_trend_axis(value_min, value_max);
    chart_frame f = draws_frame(width, height, start_row, periods);
    // Tenths let a mean keep one decimal in whole numbers: the value 7 is plotted at 70, a mean of
    // 4.5 at 45.
    f.y_from = 10 * value_min;
    f.y_to = 10 * value_max;
    f.y_minor = axis.minor;
    f.y_major = axis.major;
    tcoordinate co = chart_coordinate(canvas, f, issue_labels_every_third(s, start_row, periods), axis.labels);
    black_pen(canvas);
    coord_draw_frame(co, canvas, "");
    // Half of 10 * value_min + 10 * value_max, the middle of the axis in tenths.
    draw_middle_line(canvas, co, 5.0 * (static_cast<double>(value_min) + value_max));

    const int32_t half_width = canvas.text_extent("16").width / 2;
    std::array<tpoint, 6> previous{};
    const int32_t last = std::min(s.rows(), start_row + periods);
    for (int32_t r = start_row; r <= last; ++r) {
        s.table.set_rec_no(r);
        const moving_means_tenths m = moving_means(s, r);
        const int32_t v = s.value(r);
        const std::array<int32_t, 6> y{10 * v, m.m2, m.m3, m.m4, m.m5, m.m10};
        std::array<tpoint, 6> p{};
        // Points are worked out for hidden lines too; lines.shown is asked only when joining them.
        for (std::size_t c = 0; c < p.size(); ++c) p[c] = coord_draw_point(co, canvas, r, y[c], 0);
        // The first draw has nothing to be joined to, so it gets neither a line nor a written
        // value.
        if (r > start_row) {
            for (std::size_t c = 0; c < p.size(); ++c) {
                if (!lines.shown[c]) continue;
                canvas.pen = {mean_line_colors[c], 1, pen_solid};
                canvas.line(previous[c], p[c]);
                const std::string text = c == 0 ? std::to_string(v) : tenths_text(y[c]);
                canvas.font.color = mean_line_colors[c];
                canvas.brush.clear = true;
                // Every text is shifted by half the width of "16", so only texts of about that
                // width sit centred on their point.
                canvas.text_out(p[c].x - half_width, p[c].y - canvas.text_extent(text).height, text);
                canvas.brush.set_color(clr_white);
                canvas.font.color = clr_black;
            }
        }
        previous = p;
    }
    black_pen(canvas);
}
