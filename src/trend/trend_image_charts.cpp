/*
 * Builds omission series from a table of draws, and paints the interval and deviation charts from
 * the shared work_set. Both drawings set up a frame, turn it into a coordinate system, draw the
 * empty chart, then move the cursor of work_set from row to row while plotting. The omission
 * analysis goes further and fills work_set with the series itself while the request runs. Guard
 * objects put the cursor or the rows back, so they must be created before the first change to
 * work_set.
 */
#include "trend/trend_image_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/paint/trend_painter.h"
#include "store/t_s_dm.h"
#include "stats/stats_omission.h"
#include "shell/dialog_requests.h"
#include "platform/typed_requests.h"
#include "indicators/image_charts.h"

namespace {

constexpr int32_t chart_point_radius = 5;
constexpr std::size_t runs_per_page = 36;

template <class Holds>
value_runs runs_of(const t_s_dm& draws, Holds holds) {
    value_runs v;
    int32_t last_hit = 0;
    const int32_t count = draws.record_count();
    for (int32_t r = 1; r <= count; ++r) {
        if (!holds(draws.row(r))) continue;
        v.runs.push_back({draws.row(r).fields[0], r - 1 - last_hit});
        last_hit = r;
    }
    // The closing entry carries the issue of the last row, which need not hold the number. An
    // empty table adds nothing.
    if (count > 0 && last_hit != count) v.runs.push_back({draws.row(count).fields[0], count - last_hit});
    // The closing entry counts for the scale too, so that its point stays inside the chart.
    for (const tvalue_run& run : v.runs) v.largest = std::max(v.largest, run.omission);
    // Must follow the last push_back, since the first shown entry depends on the final number of
    // entries.
    v.first_shown = runs_first_shown(v);
    return v;
}

// Both ends are included; a range whose last lies before first, as for a type without extra
// numbers, never matches.
bool holds_in(const tdm_record& row, int first, int last, int32_t n) {
    for (int i = first; i <= last; ++i)
        if (row.fields[static_cast<std::size_t>(i)] == n) return true;
    return false;
}

// Puts the cursor of work_set back when a drawing ends, also when it raises.
struct cursor_back {
    t_s_dm::cursor_state saved = work_set.save_cursor();
    ~cursor_back() { work_set.restore_cursor(saved); }
};

int32_t field_of_row(int32_t row, int i) { return work_set.row(row).fields[static_cast<std::size_t>(i)]; }

void centred_text(tcanvas& canvas, int32_t x, int32_t y, const std::string& text) {
    canvas.text_out(x - canvas.text_extent(text).width / 2, y, text);
}

}  // namespace

value_runs main_number_runs(const t_s_dm& draws, int32_t n) {
    return runs_of(draws, [n](const tdm_record& row) { return holds_in(row, 1, work_main_count, n); });
}

// The extra numbers follow the main ones in the row: with six main and one extra number only field
// 7 is tested.
value_runs extra_number_runs(const t_s_dm& draws, int32_t n) {
    return runs_of(draws, [n](const tdm_record& row) {
        return holds_in(row, work_main_count + 1, work_main_count + work_extra_count, n);
    });
}

// 50 entries give 14, leaving 36 from that index on; 36 or fewer give 0.
std::size_t runs_first_shown(const value_runs& runs) {
    return runs.runs.size() > runs_per_page ? runs.runs.size() - runs_per_page : 0;
}

// Start row 10 with 36 periods reads rows 10, 13 up to 43, at most 12 labels.
std::vector<std::string> every_third_issue(int32_t start_row, int32_t periods) {
    std::vector<std::string> labels;
    for (int32_t k = 0; k < periods / 3; ++k) {
        const int32_t row = start_row + 3 * k;
        // Ends the list rather than skipping a row, so a start row below 1 yields no labels at
        // all.
        if (row < 1 || row > work_set.record_count()) break;
        const int32_t issue = work_set.row(row).fields[0];
        labels.push_back(issue == forecast_issue ? forecast_zone_label : std::to_string(issue));
    }
    return labels;
}

// "3_2显示" gives 3 and 2. The style for all positions has no underscore as its second byte and
// gives 0 and 0, which draw_interval_chart takes as "all".
interval_pair interval_pair_of(const std::string& style) {
    if (style.size() < 3 || style[1] != '_') return {};
    return {style[0] - '0', style[2] - '0'};
}

tcolor interval_position_color(int32_t position) {
    static constexpr tcolor colors[] = {clr_white,        rgb(255, 0, 0),  rgb(51, 138, 140), rgb(128, 0, 128),
                                        rgb(0, 128, 0),   rgb(0, 0, 255),  rgb(255, 128, 0),  rgb(128, 64, 0),
                                        rgb(0, 160, 160), rgb(160, 160, 0)};
    // Positions outside 1..10 take the nearest end of the table, so the index stays within its ten
    // entries.
    const int32_t i = std::clamp(position, 1, 10) - 1;
    return colors[i];
}

void draw_interval_chart(tcanvas& canvas, int32_t width, int32_t height, const interval_chart_options& o) {
    // Lives until the function ends, so the early return for an empty work_set restores the cursor
    // too.
    const cursor_back back;
    chart_frame f = draws_frame(width, height, o.start_row, o.periods);
    f.y_from = 1;
    f.y_to = main_max;
    f.y_minor = 1;
    f.y_major = 2;
    std::vector<std::string> y_labels;
    // The first label belongs one major step above y_from, 1 + 2 = 3, so these numbers must change
    // together with y_from and y_major.
    for (int32_t v = 3; v <= main_max; v += 2) y_labels.push_back(std::to_string(v));
    tcoordinate co = chart_coordinate(canvas, f, every_third_issue(o.start_row, o.periods), y_labels);
    canvas.pen = {clr_black, 1, pen_solid};
    coord_draw_frame(co, canvas, "");
    if (work_set.is_empty()) return;

    const interval_pair pair = interval_pair_of(o.style);
    const int32_t k_count = work_main_count;
    const int32_t half_text = canvas.text_extent("1").height / 2;
    const auto y_of = [&](int32_t v) { return coord_point_of(co, o.start_row, v).y; };
    // Writes the gap halfway between two values: for 12 and 5 it starts at the height of 12 and
    // goes down 3.5 units, less half the text height. It leaves a black font and a white brush
    // behind, so callers set their own brush before the next shape.
    const auto gap_text = [&](int32_t x, int32_t upper, int32_t lower) {
        const int32_t gap = std::abs(upper - lower);
        canvas.brush.clear = true;
        canvas.font.color = clr_white;
        const int32_t y = y_of(std::max(upper, lower)) - half_text + coord_near(gap * co.y_scale / 2.0);
        centred_text(canvas, x, y, std::to_string(gap));
        canvas.font.color = clr_black;
        canvas.brush.set_color(clr_white);
    };
    // Reads the values from the cursor row, so the loop must call set_rec_no before using it. The
    // line comes first and the circles then cover its ends.
    const auto joined = [&](int32_t x, int32_t a, int32_t b, tcolor line) {
        const int32_t va = field_of_row(work_set.rec_no(), a), vb = field_of_row(work_set.rec_no(), b);
        const tpoint pa{x, y_of(va)}, pb{x, y_of(vb)};
        canvas.pen = {line, 2, pen_solid};
        canvas.line(pa, pb);
        canvas.pen = {clr_blue, 1, pen_clear};
        canvas.brush.set_color(clr_blue);
        for (const tpoint& p : {pa, pb}) canvas.ellipse({p.x - 5, p.y - 5, p.x + 5, p.y + 5});
        canvas.brush.clear = true;
        canvas.font.color = clr_black;
        for (const auto& [p, v] : {std::pair{pa, va}, std::pair{pb, vb}})
            canvas.text_out(x + 5, p.y - half_text, format_ball_number(v));
        canvas.brush.set_color(clr_white);
    };

    for (int32_t row = o.start_row; row <= o.start_row + o.periods && row <= work_set.record_count(); ++row) {
        if (row < 1) continue;
        work_set.set_rec_no(row);
        const int32_t x = coord_point_of(co, row, 1).x;
        if (pair.a == 0) {
            if (o.gap_marks) {
                // Every bar reaches down to the origin, so the order matters: with 3, 8 and 15 the
                // bar to 15 is painted first and the shorter ones over it, leaving one coloured
                // band per position. The gap is written before the next bar and lies in the band
                // above it.
                for (int32_t k = k_count; k >= 1; --k) {
                    canvas.pen = {clr_white, 1, pen_solid};
                    canvas.brush.set_color(interval_position_color(k));
                    canvas.rectangle({x - 8, y_of(field_of_row(row, k)), x + 8, co.origin_y});
                    if (k > 1) gap_text(x, field_of_row(row, k), field_of_row(row, k - 1));
                }
            } else {
                for (int32_t k = k_count; k >= 2; --k) joined(x, k, k - 1, interval_position_color(k));
            }
        } else if (pair.a <= k_count && pair.b <= k_count) {
            if (o.gap_marks) {
                const int32_t va = field_of_row(row, pair.a), vb = field_of_row(row, pair.b);
                canvas.pen = {clr_white, 1, pen_solid};
                canvas.brush.set_color(clr_red);
                // The smaller pixel y is the upper edge, so min and max give a proper rectangle
                // whichever value is larger.
                canvas.rectangle({x - 8, std::min(y_of(va), y_of(vb)), x + 8, std::max(y_of(va), y_of(vb))});
                gap_text(x, va, vb);
            } else {
                joined(x, pair.a, pair.b, clr_red);
            }
        }
    }
    canvas.pen = {clr_black, 1, pen_solid};
    canvas.brush.set_color(clr_white);
}

// The results are in the axis units of draw_deviation_chart: a deviation of 9.4 plots as 94 on the
// axis from 10 to 210. Mean 16 with deviation 8 gives a variation of 50; a mean of 0 gives 0
// instead of dividing by it.
int32_t deviation_value(deviation_mode mode, float mean, float stddev) {
    switch (mode) {
    case deviation_mode::mean: return coord_near(mean);
    case deviation_mode::stddev: return coord_near(static_cast<double>(stddev) * 10);
    case deviation_mode::variation: return mean == 0 ? 0 : coord_near(static_cast<double>(stddev) / mean * 100);
    }
    return 0;
}

std::string deviation_text(deviation_mode mode, float mean, float stddev) {
    double v = mode == deviation_mode::mean     ? mean
               : mode == deviation_mode::stddev ? stddev
               : mean == 0                      ? 0.0
                                                : static_cast<double>(stddev) / mean * 100;
    // Rounding before the whole-number test lets 17.04 print as "17", while 17.25 prints as
    // "17.3".
    v = std::round(v * 10) / 10;
    char text[32];
    if (v == std::floor(v))
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%.1f", v);
    return std::string(text) + (mode == deviation_mode::variation ? "%" : "");
}

void draw_deviation_chart(tcanvas& canvas, int32_t width, int32_t height, int32_t start_row, int32_t periods,
                          deviation_mode mode) {
    const cursor_back back;
    chart_frame f = draws_frame(width, height, start_row, periods);
    std::vector<std::string> y_labels;
    // A negative value means no reference line; the stddev mode leaves it so.
    double reference = -1;
    switch (mode) {
    case deviation_mode::mean:
        f.y_from = 4, f.y_to = 32, f.y_minor = 1, f.y_major = 4;
        for (int k = 1; k <= 7; ++k) y_labels.push_back(std::to_string(4 * k + 4));
        reference = 17.5;
        break;
    case deviation_mode::stddev:
        f.y_from = 10, f.y_to = 210, f.y_minor = 5, f.y_major = 20;
        // The axis is in tenths, so the labels are a tenth of the plotted value: the first major
        // step, 10 + 20 = 30, reads "3", and the last, 210, reads "21".
        for (int k = 1; k <= 10; ++k) y_labels.push_back(std::to_string(2 * k + 1));
        break;
    case deviation_mode::variation:
        f.y_from = 0, f.y_to = 100, f.y_minor = 2, f.y_major = 10;
        for (int k = 1; k <= 10; ++k) y_labels.push_back(std::to_string(10 * k));
        reference = 50;
        break;
    }
    tcoordinate co = chart_coordinate(canvas, f, every_third_issue(start_row, periods), y_labels);
    canvas.pen = {clr_black, 1, pen_solid};
    coord_draw_frame(co, canvas, "");
    if (reference >= 0) {
        // 17.5 falls between two axis units, so the pixel is worked out from the scale directly:
        // from 4 at 10 pixels per unit it lies 135 pixels above the origin.
        const int32_t py = co.origin_y - coord_near((reference - co.y_min) * co.y_scale);
        canvas.pen = {clr_red, 1, pen_dash};
        canvas.line({co.origin_x, py}, {co.origin_x + coord_near(co.plot_width), py});
    }
    canvas.pen = {clr_black, 1, pen_solid};
    // Types with more than seven main numbers show the bare frame: the deviation reads seven at most.
    if (work_set.is_empty() || work_main_count < 1 || work_main_count > 7) return;

    const int32_t k = work_main_count;
    const int32_t text_height = canvas.text_extent("100").height;
    const std::string widest = mode == deviation_mode::variation ? "100%" : "100";
    // Measured once on the widest expected text, so shorter texts are shifted by the same amount.
    const int32_t half_width = canvas.text_extent(widest).width / 2;
    tpoint previous{};
    bool first = true;
    for (int32_t row = std::max(start_row, 1); row <= start_row + periods && row <= work_set.record_count(); ++row) {
        work_set.set_rec_no(row);
        // Numbers go into entries 1..k; the entries not filled stay 0.
        draw_number_bytes numbers{};
        for (int i = 1; i <= k; ++i) numbers[static_cast<std::size_t>(i)] = static_cast<uint8_t>(field_of_row(row, i));
        float mean = 0, stddev = 0;
        draw_mean_stddev(mean, stddev, numbers);
        const tpoint p = coord_draw_point(co, canvas, row, deviation_value(mode, mean, stddev), chart_point_radius);
        canvas.pen = {clr_black, 1, pen_solid};
        // The first plotted draw has no predecessor to join and also gets no text; both begin with
        // the second.
        if (!first) {
            canvas.line(previous, p);
            canvas.brush.clear = true;
            canvas.text_out(p.x - half_width, p.y - 5 - text_height, deviation_text(mode, mean, stddev));
            canvas.brush.set_color(clr_white);
        }
        previous = p;
        first = false;
    }
}

void analyse_omission_series(const value_runs& runs, const std::string& name) {
    // The constructor copies the rows out before they are cleared below, and the destructor copies
    // them back after ask has returned or thrown.
    struct rows_back {
        t_s_dm saved;
        rows_back() { work_set.copy_rows_to(saved); }
        ~rows_back() { saved.copy_rows_to(work_set); }
    } back;
    std::vector<int32_t> values;
    work_set.set_record_count(0);
    const auto add_row = [&](int32_t issue, int32_t value) {
        work_set.append();
        tdm_record& row = work_set.row(work_set.record_count());
        // Clears the whole row first, so that only the issue and the value in field 10 are set.
        // values receives the same numbers in the same order as the rows.
        row.fields = {};
        row.fields[0] = issue;
        row.fields[10] = value;
        values.push_back(value);
    };
    for (const tvalue_run& r : runs.runs) add_row(r.issue, r.omission);
    // Keeps at least one row and one value for the request; runs_of returns an empty series only
    // for a table without draws.
    if (runs.runs.empty()) add_row(0, 0);
    const std::string code = "数字" + name + "的遗漏";
    ask(series_analysis_request{.values = values,
                                .caption = code,
                                .series_code = code,
                                .formula_text = std::string(),
                                .range = series_range{0, runs.largest}});
}
