// The chart frame and points on a recording canvas: grid and label lines, the labels with the
// forecast zone, the axes, the dot, and the forecast column frame on the placeholder row.
#include <gtest/gtest.h>

#include <algorithm>

#include "store/draw_tables.h"
#include "store/paint/trend_painter.h"
#include "grid_test_canvas.h"
#include "platform/errors.h"

namespace {

// x 0..10 over 200 px, y 0..10 over 100 px; plain grid lines every unit, labelled every unit.
tcoordinate frame_chart() {
    tcoordinate co;
    co.origin_x = 50;
    co.origin_y = 150;
    co.x_min = 0;
    co.x_max = 10;
    co.y_min = 0;
    co.y_max = 10;
    co.plot_width = 200;
    co.plot_height = 100;
    co.x_grid_step = 1;
    co.x_label_step = 1;
    co.y_grid_step = 5;
    co.y_label_step = 5;
    co.grid_line_len = 100;
    co.label_line_len = 4;
    co.x_label_width = 12;
    co.y_label_width = 18;
    co.y_label_height = 10;
    return co;
}

std::vector<canvas_call> lines_from(const recording_canvas& c, tpoint from_below) {
    std::vector<canvas_call> out;
    for (const canvas_call& k : c.of_kind(canvas_call::kind_t::line))
        if (k.from == from_below) out.push_back(k);
    return out;
}

// A working set of issues, the last one optionally the placeholder.
void fill_work_set(t_s_dm& t, bool with_placeholder) {
    t.clear(false);
    for (int32_t issue : {2024001, 2024002, 2024003}) {
        t.append();
        t.set_field(0, issue);
    }
    if (with_placeholder) {
        t.append();
        t.set_field(0, forecast_issue);
    }
    t.post();
}

}  // namespace

TEST(coordinate_frame, ten_label_lines_with_three_labels_draw_four_lines_and_three_labels) {
    tcoordinate co = frame_chart();
    co.x_label_count = 3;
    co.x_labels[1] = "001";
    co.x_labels[2] = "2111111111";
    co.x_labels[3] = "003";
    co.x_labels[4] = "never";
    co.y_label_count = 2;
    co.y_labels[1] = "5";
    co.y_labels[2] = "10";
    recording_canvas canvas;
    canvas.pen = {rgb(9, 9, 9), 1, pen_dash};
    coord_draw_frame(co, canvas, "和值走势");

    // Labelled x lines are label_line_len (4) long; plain ones grid_line_len (100).
    int labelled = 0;
    for (const canvas_call& k : canvas.of_kind(canvas_call::kind_t::line))
        if (k.from.y == 150 && k.to.y == 146) {
            ++labelled;
            EXPECT_EQ(k.from.x, 50 + 20 * labelled);
            EXPECT_EQ(k.pen.style, pen_dash);  // the canvas's own pen
        }
    EXPECT_EQ(labelled, 4);

    const auto texts = canvas.of_kind(canvas_call::kind_t::text);
    ASSERT_EQ(texts.size(), 1u + 3u + 2u);  // caption, 3 x labels, y labels of lines 1 and 2
    EXPECT_EQ(texts[0].text, "和值走势");
    // Caption centred over the plot, 20 px above it: 12 bytes of text are 72 px wide here.
    EXPECT_EQ(texts[0].from, (tpoint{50 + 100 - 36, 150 - 100 - 20}));
    EXPECT_EQ(texts[1].text, "001");
    EXPECT_EQ(texts[1].from, (tpoint{70 - 6, 155}));
    EXPECT_EQ(texts[2].text, "预测区");
    EXPECT_EQ(texts[3].text, "003");
    EXPECT_EQ(texts[3].from.x, 110 - 6);
    // y labels right-aligned left of the axis, centred on their line.
    EXPECT_EQ(texts[4].text, "5");
    EXPECT_EQ(texts[4].from, (tpoint{50 - 18 - 7, 100 - 5}));
    EXPECT_EQ(texts[5].text, "10");
    EXPECT_EQ(texts[5].from, (tpoint{50 - 18 - 7, 50 - 5}));
}

TEST(coordinate_frame, grid_lines_axes_and_ascending_flags) {
    tcoordinate co = frame_chart();
    recording_canvas canvas;
    coord_draw_frame(co, canvas, "");
    const auto lines = canvas.of_kind(canvas_call::kind_t::line);
    // 10 plain x lines, 2 plain y lines, 10 labelled x lines cut after the first (count 0),
    // 1 labelled y line likewise, and the two axes.
    EXPECT_EQ(lines.size(), 10u + 2u + 1u + 1u + 2u);
    EXPECT_EQ(lines[0].from, (tpoint{70, 150}));
    EXPECT_EQ(lines[0].to, (tpoint{70, 50}));
    EXPECT_EQ(lines[10].from, (tpoint{50, 100}));
    EXPECT_EQ(lines[10].to, (tpoint{150, 100}));
    EXPECT_EQ(lines[lines.size() - 2].to, (tpoint{50, 50}));
    EXPECT_EQ(lines.back().to, (tpoint{250, 150}));
    EXPECT_EQ(co.x_ascending, -1);
    EXPECT_EQ(co.y_ascending, -1);

    tcoordinate down = frame_chart();
    down.y_min = 10;
    down.y_max = 0;
    recording_canvas c2;
    coord_draw_frame(down, c2, "");
    EXPECT_EQ(down.y_ascending, 0);
    EXPECT_EQ(lines_from(c2, {50, 150}).size(), 2u);  // the two axes start at the origin
}

TEST(coordinate_frame, label_count_beyond_the_label_array_is_a_range_error) {
    tcoordinate co = frame_chart();
    co.x_max = 200;
    co.x_label_count = 150;
    recording_canvas canvas;
    EXPECT_THROW(coord_draw_frame(co, canvas, ""), range_error);
}

TEST(coordinate_frame, point_draws_a_blue_dot_and_returns_its_centre) {
    t_s_dm table;
    fill_work_set(table, false);
    scoped_work_set use(table);
    table.last();
    tcoordinate co = frame_chart();
    coord_calc_scales(co);
    recording_canvas canvas;
    canvas.pen = {rgb(9, 9, 9), 3, pen_dot};
    const tpoint p = coord_draw_point(co, canvas, 3, 5, 4);
    EXPECT_EQ(p, (tpoint{110, 100}));
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].kind, canvas_call::kind_t::ellipse);
    EXPECT_EQ(canvas.calls[0].rect, (trect{106, 96, 114, 104}));
    EXPECT_EQ(canvas.calls[0].brush.color, clr_blue);
    EXPECT_EQ(canvas.calls[0].pen.color, clr_black);
    EXPECT_EQ(canvas.calls[0].pen.style, pen_solid);
    EXPECT_EQ(canvas.brush.color, clr_white);
}

TEST(coordinate_frame, forecast_column_is_framed_only_on_the_last_placeholder_row_and_the_cursor_stays) {
    t_s_dm table;
    fill_work_set(table, true);
    scoped_work_set use(table);
    tcoordinate co = frame_chart();
    coord_calc_scales(co);

    struct case_t {
        int32_t rec_no;
        bool framed;
    };
    for (const case_t& k : {case_t{4, true}, case_t{3, false}, case_t{1, false}}) {
        table.set_rec_no(k.rec_no);
        recording_canvas canvas;
        coord_draw_point(co, canvas, 4, 2, 3);
        EXPECT_EQ(table.rec_no(), k.rec_no);
        const auto rects = canvas.of_kind(canvas_call::kind_t::rectangle);
        ASSERT_EQ(rects.size(), k.framed ? 1u : 0u) << k.rec_no;
        if (k.framed) {
            // Half a grid step (20 px) either side of the dot's x, from the plot's top to the axis.
            EXPECT_EQ(rects[0].rect, (trect{130 - 10, 50, 130 + 10, 150}));
            EXPECT_EQ(rects[0].pen.style, pen_dot);
            EXPECT_EQ(rects[0].pen.color, clr_red);
            EXPECT_TRUE(rects[0].brush.clear);
        }
    }

    // A placeholder that is not the last row is an ordinary draw.
    t_s_dm other;
    fill_work_set(other, false);
    other.append();
    other.set_field(0, 2024000);
    other.post();
    scoped_work_set use_other(other);
    other.set_rec_no(1);
    EXPECT_FALSE(on_forecast_row());
}
