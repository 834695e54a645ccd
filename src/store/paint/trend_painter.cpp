/*
 * Draws a chart's frame and its dots in pixels, where y grows downward, so heights are subtracted
 * from origin_y. The scales must be filled before a dot is placed; coord_draw_frame does that as
 * its first step. Each dot also asks the active work set whether its cursor stands on the
 * placeholder row, so the forecast frame depends on where the caller has left that cursor.
 */
#include "store/paint/trend_painter.h"

#include <cstdlib>

#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

namespace {

const std::string& label_at(const std::array<std::string, 101>& labels, int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(labels.size())) throw range_error("坐标标签序号超出范围");
    return labels[static_cast<std::size_t>(i)];
}

constexpr const char* forecast_issue_text = "2111111111";

}  // namespace

void coord_draw_frame(tcoordinate& co, tcanvas& canvas, const std::string& caption) {
    coord_calc_scales(co);
    const tsize cap = canvas.text_extent(caption);
    canvas.text_out(co.origin_x + coord_near(co.plot_width / 2.0) - cap.width / 2,
                    co.origin_y - coord_near(co.plot_height) - 20, caption);

    // Each position is computed from i instead of being added up, so rounding errors do not
    // accumulate: a step of 7.5 px puts the lines at 8, 15 and 22.
    for (int32_t i = 1; i <= co.x_grid_count; ++i) {
        const int32_t x = co.origin_x + coord_near(static_cast<double>(i) * co.x_grid_step_px);
        canvas.line({x, co.origin_y}, {x, co.origin_y - co.grid_line_len});
    }
    for (int32_t i = 1; i <= co.y_grid_count; ++i) {
        const int32_t y = co.origin_y - coord_near(static_cast<double>(i) * co.y_grid_step_px);
        canvas.line({co.origin_x, y}, {co.origin_x + co.grid_line_len, y});
    }

    co.x_ascending = co.x_min < co.x_max ? -1 : 0;
    for (int32_t i = 1; i <= co.x_label_lines; ++i) {
        const int32_t x = co.origin_x + coord_near(static_cast<double>(i) * co.x_label_step_px);
        canvas.line({x, co.origin_y}, {x, co.origin_y - co.label_line_len});
        // The line is drawn before this test, so one unlabelled line can follow the last label
        // before the loop ends. Labels are read from index 1, entry 0 is not shown, and a count
        // above 100 raises range_error if i reaches 101.
        if (i > co.x_label_count) break;
        const std::string& label = label_at(co.x_labels, i);
        canvas.text_out(x - co.x_label_width / 2, co.origin_y + 5,
                        label == forecast_issue_text ? std::string(forecast_zone_label) : label);
    }

    co.y_ascending = co.y_min < co.y_max ? -1 : 0;
    for (int32_t i = 1; i <= co.y_label_lines; ++i) {
        const int32_t y = co.origin_y - coord_near(static_cast<double>(i) * co.y_label_step_px);
        canvas.line({co.origin_x, y}, {co.origin_x + co.label_line_len, y});
        if (i > co.y_label_count) break;
        canvas.text_out(co.origin_x - co.y_label_width - 7, y - co.y_label_height / 2, label_at(co.y_labels, i));
    }

    canvas.line({co.origin_x, co.origin_y}, {co.origin_x, co.origin_y - coord_near(co.plot_height)});
    canvas.line({co.origin_x, co.origin_y}, {co.origin_x + coord_near(co.plot_width), co.origin_y});
}

// The distance from the minimum is absolute: with x_min 10, the values 7 and 13 land on the same
// pixel. After a zero range the scale is infinite and coord_near raises float_error here.
tpoint coord_point_of(const tcoordinate& co, int32_t x, int32_t y) {
    const double dx = static_cast<double>(std::llabs(static_cast<int64_t>(x) - co.x_min));
    const double dy = static_cast<double>(std::llabs(static_cast<int64_t>(y) - co.y_min));
    return {checked_add(co.origin_x, coord_near(dx * co.x_scale)),
            checked_sub(co.origin_y, coord_near(dy * co.y_scale))};
}

bool on_forecast_row() {
    // Read without moving the cursor, so it stays exactly where the caller left it.
    const t_s_dm& ws = active_work_set();
    // The test for at least 1 comes first, so a cursor at 0 in an empty set does not count as the
    // last row and no field is read.
    return ws.rec_no() >= 1 && ws.rec_no() == ws.record_count() && ws.get_field(0) == forecast_issue;
}

tpoint coord_draw_point(const tcoordinate& co, tcanvas& canvas, int32_t x, int32_t y, int32_t r) {
    const tpoint p = coord_point_of(co, x, y);
    // The frame is drawn before the dot so that the dot lies on top. It reaches half a grid step
    // to each side, and the clear brush leaves the grid inside it visible.
    if (on_forecast_row()) {
        const int32_t half = coord_near(co.x_grid_step_px / 2.0);
        canvas.pen.style = pen_dot;
        canvas.pen.color = clr_red;
        canvas.brush.clear = true;
        canvas.rectangle(
            {p.x - half, coord_near(co.origin_y - static_cast<double>(co.plot_height)), p.x + half, co.origin_y});
    }
    // Pen and brush are set for every dot because the frame may have changed them. The caller gets
    // the canvas back with a solid black pen and a white brush, not with its own settings.
    canvas.pen.style = pen_solid;
    canvas.pen.color = clr_black;
    canvas.brush.set_color(clr_blue);
    canvas.ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
    canvas.brush.set_color(clr_white);
    return p;
}
