// The self-drawn grid's model: creation, bounds, layout, highlight and accent, column and row
// setters, merges, the row buffer, and the range checks that keep every index inside the cells.
#include <gtest/gtest.h>

#include <memory>

#include "store/paint/grid_on_first_use.h"
#include "store/paint/t_s_grid.h"
#include "platform/errors.h"

namespace {

// New cells have width 0, so each column gets one here, and cols_drawn is set so that the layout
// covers every column. The caller still has to call set_bounds before layout, as that decides how
// many rows are drawn.
std::unique_ptr<t_s_grid> make_grid(int32_t cols, int32_t rows, int32_t width = 30) {
    auto g = std::make_unique<t_s_grid>(cols, rows);
    for (int32_t c = 0; c < cols; ++c) g->set_col_width(c, width);
    g->cols_drawn = cols;
    return g;
}

}  // namespace

// A grid made empty gets its cells on first use, keeping where it was scrolled to; later uses
// leave the cells and what was drawn in them alone.
TEST(grid_model, create_once_sizes_an_empty_grid_and_then_keeps_its_cells) {
    t_s_grid g;
    // Scroll position and highlight are set while the grid has no cells yet; creating the cells
    // must not put them back to 0.
    g.top_row = 7;
    g.scroll_x = 40;
    g.hl_row = 3;
    // The result is true when this call made the cells and false when they were already there.
    ASSERT_TRUE(create_grid_once(g, 4, 5));
    EXPECT_EQ(g.col_count, 4);
    EXPECT_EQ(g.row_count, 5);
    EXPECT_EQ(g.top_row, 7);
    EXPECT_EQ(g.scroll_x, 40);
    EXPECT_EQ(g.hl_row, 3);
    EXPECT_EQ(g.palette1.count, 10);

    g.set_text(2, 1, "07");
    g.top_row = 2;
    // The 9 x 9 asked for here is ignored: the first size holds, along with the text and the new
    // top_row.
    EXPECT_FALSE(create_grid_once(g, 9, 9));
    EXPECT_EQ(g.col_count, 4);
    EXPECT_EQ(g.get_text(2, 1), "07");
    EXPECT_EQ(g.top_row, 2);
}

TEST(grid_model, create_gives_default_cells_flags_and_palettes) {
    t_s_grid g(3, 2);
    EXPECT_EQ(g.col_count, 3);
    EXPECT_EQ(g.row_count, 2);
    EXPECT_EQ(g.fixed_rows, 1);
    EXPECT_EQ(g.fixed_cols, 1);
    EXPECT_EQ(g.accent_col, -1);
    EXPECT_EQ(g.accent_row, -1);
    EXPECT_EQ(g.hl_row, 0);
    for (int32_t c = 0; c < 3; ++c) {
        for (int32_t r = 0; r < 2; ++r) {
            EXPECT_EQ(g.cell(c, r).height, 20);
            EXPECT_EQ(g.cell(c, r).width, 0);
            EXPECT_EQ(g.cell(c, r).back_color, rgb(255, 255, 255));
            EXPECT_EQ(g.cell(c, r).font.color, 0xFF000008u);
            EXPECT_EQ(g.cell(c, r).font.name, "MS Sans Serif");
        }
        // The row buffer has one cell per column, so its index is a column index.
        EXPECT_NO_THROW(g.row_buffer(c));
    }
    // Exactly 6 cells and 3 row-buffer cells exist.
    EXPECT_THROW(g.cell(3, 0), range_error);
    EXPECT_THROW(g.cell(0, 2), range_error);
    EXPECT_THROW(g.row_buffer(3), range_error);

    // Palettes 1 and 2 are filled on creation, with the last colour at count - 1. Palettes 3 and 4
    // start empty.
    EXPECT_EQ(g.palette1.count, 10);
    EXPECT_EQ(g.palette1.colors[0], rgb(166, 202, 240));
    EXPECT_EQ(g.palette1.colors[9], rgb(255, 0, 255));
    EXPECT_EQ(g.palette2.count, 7);
    EXPECT_EQ(g.palette2.colors[6], rgb(252, 235, 154));
    EXPECT_EQ(g.palette3.count, 0);
    EXPECT_EQ(g.palette4.count, 0);
}

TEST(grid_model, indexes_beyond_capacity_or_created_cells_raise_range_error) {
    // The capacity is 300 columns by 150 rows. A larger or negative size throws from the
    // constructor, so no grid object comes into being.
    EXPECT_THROW(t_s_grid(301, 10), range_error);
    EXPECT_THROW(t_s_grid(10, 151), range_error);
    EXPECT_THROW(t_s_grid(-1, 10), range_error);
    auto big = std::make_unique<t_s_grid>(300, 150);
    // Indexes start at 0, so (299, 149) is the last cell of a full grid, and 300 or 150 is one too
    // far.
    EXPECT_NO_THROW(big->cell(299, 149));
    EXPECT_THROW(big->cell(300, 0), range_error);
    EXPECT_THROW(big->cell(0, 150), range_error);
    EXPECT_THROW(big->cell(-1, 0), range_error);
    EXPECT_THROW(big->set_text(300, 1, "x"), range_error);
    EXPECT_THROW(big->set_col_width(300, 5), range_error);
    EXPECT_THROW(big->set_row_color(150, 0), range_error);
    EXPECT_THROW(big->save_row(150), range_error);

    t_s_grid small(5, 4);
    // The limit is the created size and not the capacity: column 5 is well below 300 but does not
    // exist in a grid of 5 columns.
    EXPECT_THROW(small.set_col_color(5, 0), range_error);
    EXPECT_THROW(small.get_text(0, 4), range_error);
    // Here the end cell is valid and the last column, 5, is what gets refused.
    EXPECT_THROW(small.merge_in_row(1, 2, 5, small.cell(4, 1)), range_error);
    // A merge end that is not a cell of this grid is refused.
    t_s_grid other(5, 4);
    // The end cell sits at the right position, (3, 1), but in another grid. Matching coordinates
    // are not enough; the cell itself has to belong to this grid.
    EXPECT_THROW(small.merge_in_row(1, 1, 3, other.cell(3, 1)), range_error);
    // More drawn columns than exist is refused before anything is laid out.
    small.cols_drawn = 6;
    EXPECT_THROW(small.layout(), range_error);
}

TEST(grid_model, reset_restores_flags_and_defaults_but_keeps_widths_and_borders) {
    t_s_grid g(4, 3);
    // Everything set from here on differs from its default, so the checks after reset show which
    // values were put back and which were kept.
    g.set_col_width(2, 44);
    g.set_col_border_widths(2, 3, 0, 0, 0);
    g.cell(2, 1).font.style = font_bold;
    g.cell(2, 1).text = "x";
    g.cell(2, 1).height = 33;
    g.cell(2, 1).back_color = rgb(1, 2, 3);
    g.cell(2, 1).visible = 0;
    g.fixed_rows = 3;
    g.fixed_cols = 2;
    g.scroll_x = 9;
    g.hl_row = 4;
    g.accent_col = 1;
    g.data_info.item_count = 7;
    g.row_buffer(2).text = "saved";
    g.reset();
    EXPECT_EQ(g.fixed_rows, 1);
    EXPECT_EQ(g.fixed_cols, 1);
    EXPECT_EQ(g.scroll_x, 0);
    EXPECT_EQ(g.hl_row, 0);
    EXPECT_EQ(g.accent_col, -1);
    EXPECT_EQ(g.data_info.item_count, 0);
    const t_s_cell& c = g.cell(2, 1);
    EXPECT_EQ(c.text, "");
    EXPECT_EQ(c.height, 20);
    EXPECT_EQ(c.back_color, clr_white);
    EXPECT_EQ(c.visible, 1);
    // Column width, border widths and font style outlive a reset, so an owner that reuses the grid
    // must overwrite them itself if it wants others.
    EXPECT_EQ(c.width, 44);
    EXPECT_EQ(c.border_top.width, 3);
    EXPECT_EQ(c.font.style, font_bold);
    // The saved row is emptied as well, so text from before the reset cannot be restored into the
    // new content.
    EXPECT_EQ(g.row_buffer(2).text, "");
}

TEST(grid_model, set_bounds_counts_the_rows_that_fit_below_the_header) {
    t_s_grid g(2, 10);
    g.cell(0, 0).height = 30;  // header row
    // The bounds are 30 + 80 + 19 = 129 high. Less the 30 px header that leaves 99, and 99 div 20
    // = 4 whole rows; the last 19 px do not count as a row.
    g.set_bounds({5, 7, 205, 7 + 30 + 20 * 4 + 19});
    EXPECT_EQ(g.visible_rows, 4);
    // The drawn rows are the fixed row plus the 4 visible ones.
    EXPECT_EQ(g.rows_drawn, 5);
    EXPECT_EQ(g.bounds, (trect{5, 7, 205, 7 + 30 + 80 + 19}));

    // More room than rows: everything that exists is drawn.
    g.set_bounds({0, 0, 100, 1000});
    // 970 px would hold 48 rows, but just 10 - 1 = 9 data rows exist.
    EXPECT_EQ(g.visible_rows, 9);
    EXPECT_EQ(g.rows_drawn, g.row_count);

    g.fixed_rows = 2;
    g.set_bounds({0, 0, 100, 30 + 20 + 20 * 3});
    // Two fixed rows take 30 + 20 = 50 px, and the remaining 60 px hold 3 rows, so 2 + 3 = 5 are
    // drawn.
    EXPECT_EQ(g.visible_rows, 3);
    EXPECT_EQ(g.rows_drawn, 5);

    // The first data row's height divides; a zero height is the division error owners must avoid.
    g.cell(0, 2).height = 0;
    EXPECT_THROW(g.set_bounds({0, 0, 100, 200}), division_error);
}

TEST(grid_model, layout_places_cells_by_column_widths_and_row_heights) {
    auto g = make_grid(4, 5);
    // With widths 30, 50, 30 and 30, the left edges are the running sums 0, 30, 80 and 110.
    g->set_col_width(1, 50);
    g->cell(0, 2).height = 35;  // row 2's height is its column-0 cell's
    g->set_bounds({0, 0, 400, 200});
    g->layout();
    EXPECT_EQ(g->total_width, 30 + 50 + 30 + 30);
    EXPECT_EQ(g->cell(0, 0).left, 0);
    EXPECT_EQ(g->cell(1, 3).left, 30);
    EXPECT_EQ(g->cell(2, 4).left, 80);
    EXPECT_EQ(g->cell(3, 1).left, 110);
    // The two rows above are 20 px each. Row 2 is 35 px high, so row 3 starts at 40 + 35 = 75 and
    // row 4 at 95.
    EXPECT_EQ(g->cell(3, 2).top, 40);
    EXPECT_EQ(g->cell(2, 3).top, 75);
    EXPECT_EQ(g->cell(1, 4).top, 95);
    // The header width is the width of the fixed columns, here column 0 alone.
    EXPECT_EQ(g->header_width(), 30);
}

TEST(grid_model, highlight_and_accent_follow_top_row) {
    // hl_row and top_row count data rows, and the grid row is hl_row - top_row + fixed_rows. With
    // hl_row 9 and top_row 7 that is 9 - 7 + 1 = 3.
    struct case_t {
        int32_t hl_row, top_row;
        int32_t highlighted_grid_row;  // -1: none
    };
    const case_t cases[] = {
        {0, 0, -1},   // 0 means no highlight even when top_row is 0
        {7, 7, 1},    // the first data row below the header
        {9, 7, 3},    //
        {6, 7, -1},   // above the shown rows
        {11, 7, -1},  // below: 4 visible rows show 7..10
    };
    for (const case_t& k : cases) {
        auto g = make_grid(3, 6);
        g->top_row = k.top_row;
        g->hl_row = k.hl_row;
        // Room for the header and 4 rows, so grid rows 0 to 4 are drawn. Row 5 exists but is not
        // drawn, and hl_row 11 would fall on it: 11 - 7 + 1 = 5.
        g->set_bounds({0, 0, 90, 20 + 4 * 20});
        ASSERT_EQ(g->visible_rows, 4);
        g->layout();
        for (int32_t r = 0; r < 6; ++r) {
            for (int32_t c = 0; c < 3; ++c) {
                const bool lit = r == k.highlighted_grid_row && r < g->rows_drawn;
                // The highlight changes both the background and the text colour across the whole
                // row, so both are checked in every cell, including those that must stay plain.
                EXPECT_EQ(g->cell(c, r).back_color, lit ? grid_highlight_color : clr_white)
                    << "hl " << k.hl_row << " top " << k.top_row << " cell " << c << "," << r;
                EXPECT_EQ(g->cell(c, r).font.color, lit ? clr_white : clr_window_text);
            }
        }
    }

    auto g = make_grid(3, 6);
    g->top_row = 10;
    g->accent_col = 2;
    // The accent is mapped like the highlight, 12 - 10 + 1 = grid row 3, but it colours the text
    // of a single cell.
    g->accent_row = 12;
    g->set_bounds({0, 0, 90, 100});
    g->layout();
    EXPECT_EQ(g->cell(2, 3).font.color, clr_red);
    EXPECT_EQ(g->cell(1, 3).font.color, clr_window_text);
    // The colours stay until the owner sets others.
    g->accent_row = -1;
    g->layout();
    EXPECT_EQ(g->cell(2, 3).font.color, clr_red);
}

TEST(grid_model, column_and_row_setters_touch_only_their_cells) {
    t_s_grid g(3, 4);
    g.set_col_color(1, rgb(9, 9, 9));
    // Cell (1, 2) lies in both the column and the row. Each setter writes straight into the cells,
    // so the later call wins there.
    g.set_row_color(2, rgb(7, 7, 7));
    EXPECT_EQ(g.cell(1, 0).back_color, rgb(9, 9, 9));
    EXPECT_EQ(g.cell(1, 2).back_color, rgb(7, 7, 7));
    EXPECT_EQ(g.cell(0, 2).back_color, rgb(7, 7, 7));
    EXPECT_EQ(g.cell(0, 1).back_color, clr_white);

    // The widths go in the order top, left, bottom, right. The 0 and -1 given here leave those
    // borders at their width of 0.
    g.set_row_border_widths(1, 0, 2, 0, -1);
    for (int32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(g.cell(c, 1).border_left.width, 2);
        EXPECT_EQ(g.cell(c, 1).border_top.width, 0);
        EXPECT_EQ(g.cell(c, 1).border_bottom.width, 0);
        EXPECT_EQ(g.cell(c, 1).border_right.width, 0);
        EXPECT_EQ(g.cell(c, 0).border_left.width, 0);
    }
    g.set_col_border_widths(2, 1, 0, 4, 3);
    EXPECT_EQ(g.cell(2, 3).border_top.width, 1);
    EXPECT_EQ(g.cell(2, 3).border_bottom.width, 4);
    EXPECT_EQ(g.cell(2, 3).border_right.width, 3);
    EXPECT_EQ(g.cell(2, 1).border_left.width, 2);  // kept from the row call

    const tcell_pen pen{rgb(1, 2, 3), 2, pen_dot};
    // This sets the whole pen, with colour, width and style, on the borders of a column, where the
    // calls above give widths alone.
    g.set_col_borders(0, pen);
    EXPECT_EQ(g.cell(0, 3).border_left, pen);
    EXPECT_EQ(g.cell(0, 3).border_bottom, pen);
    EXPECT_EQ(g.cell(1, 3).border_bottom, tcell_pen{});

    g.set_col_visible(1, 0);
    g.set_col_lines(2, 0);
    EXPECT_EQ(g.cell(1, 2).visible, 0);
    EXPECT_EQ(g.cell(2, 2).lines, 0);
    EXPECT_EQ(g.cell(0, 2).visible, 1);
}

TEST(grid_model, merges_span_the_extent_and_clear_cells_undoes_them) {
    auto g = make_grid(6, 4, 20);
    // The first cell carries the merge and the cells after it, up to the end cell, are hidden. The
    // merge may be made before the layout, because the extent is read from the placed cells
    // afterwards.
    g->merge_in_row(1, 2, 4, g->cell(4, 1));
    g->merge_in_col(0, 1, 3, g->cell(0, 3));
    g->set_bounds({0, 0, 200, 80});
    g->layout();
    EXPECT_EQ(g->cell(3, 1).visible, 0);
    EXPECT_EQ(g->cell(4, 1).visible, 0);
    EXPECT_EQ(g->cell(5, 1).visible, 1);
    // Columns 2 to 4 are 20 px each, so the merged cell runs from 40 to 100 and its centre is at x
    // 70.
    EXPECT_EQ(g->cell(2, 1).extent(), (tsize{60, 20}));
    EXPECT_EQ(g->cell(2, 1).centre(), (tpoint{40 + 30, 20 + 10}));
    // Rows 1 to 3 give a height of 60, so the centre is at y 20 + 30 = 50.
    EXPECT_EQ(g->cell(0, 1).extent(), (tsize{20, 60}));
    EXPECT_EQ(g->cell(0, 1).centre(), (tpoint{10, 50}));

    g->cell(2, 1).text = "t";
    // Clearing shows the covered cells again and drops the merge and the text, but keeps the
    // sizes, so the extent falls back to a single 20 x 20 cell.
    g->clear_cells();
    EXPECT_EQ(g->cell(3, 1).visible, 1);
    EXPECT_EQ(g->cell(2, 1).merged, 0);
    EXPECT_EQ(g->cell(2, 1).text, "");
    EXPECT_EQ(g->cell(2, 1).extent(), (tsize{20, 20}));
}

TEST(grid_model, saved_row_restores_text_tag_font_and_shape_but_not_colours_or_sizes) {
    t_s_grid g(2, 4);
    t_s_cell& src = g.cell(1, 1);
    // The source differs from the defaults in the fields that are carried over and also in those
    // that are not, so a field copied by mistake would show in row 3.
    src.text = "12";
    src.tag = 5;
    src.font.size = 14;
    src.font.color = rgb(1, 1, 1);
    src.shape_kind = 1;
    src.ball_set = 1;
    src.ball_index = 6;
    src.shape_brush_color = rgb(3, 3, 3);
    src.shape_pen = {rgb(4, 4, 4), 2, pen_solid};
    src.back_color = rgb(200, 0, 0);
    src.border_left.width = 3;
    src.height = 40;
    src.width = 77;
    // The row buffer is the way between the two rows: save_row fills it from row 1 and restore_row
    // writes it into row 3, column by column.
    g.save_row(1);
    g.restore_row(3);
    const t_s_cell& dst = g.cell(1, 3);
    EXPECT_EQ(dst.text, "12");
    EXPECT_EQ(dst.tag, 5);
    EXPECT_EQ(dst.font, src.font);
    EXPECT_EQ(dst.shape_kind, 1);
    EXPECT_EQ(dst.ball_set, 1);
    EXPECT_EQ(dst.ball_index, 6);
    EXPECT_EQ(dst.shape_brush_color, rgb(3, 3, 3));
    EXPECT_EQ(dst.shape_pen, src.shape_pen);
    // Background, borders and sizes belong to the place in the grid and not to the content that
    // moves, so row 3 keeps its own.
    EXPECT_EQ(dst.back_color, clr_white);
    EXPECT_EQ(dst.border_left.width, 0);
    EXPECT_EQ(dst.height, 20);
    EXPECT_EQ(dst.width, 0);

    g.clear_row_buffer();
    EXPECT_EQ(g.row_buffer(1).text, "");
    EXPECT_EQ(g.row_buffer(1).tag, 0);
    EXPECT_EQ(g.row_buffer(1).shape_kind, 0);
    EXPECT_EQ(g.row_buffer(1).font.size, 14);  // the buffer clear leaves the font
}

TEST(grid_model, cell_defaults_keep_width_borders_and_shape_colours) {
    t_s_cell c;
    c.width = 33;
    c.border_bottom = {rgb(5, 5, 5), 2, pen_dot};
    c.shape_brush_color = rgb(6, 6, 6);
    c.ball_index = 4;
    c.font.style = font_italic;
    c.align_left = 1;
    c.height = 50;
    c.link_on = 1;
    c.link_pen = {rgb(9, 9, 9), 3, pen_dot};
    // Text alignment, height and link go back to their defaults. Width, borders, shape brush, ball
    // index and font style have to be set anew by whoever reuses the cell.
    c.set_defaults();
    EXPECT_EQ(c.width, 33);
    EXPECT_EQ(c.border_bottom.width, 2);
    EXPECT_EQ(c.shape_brush_color, rgb(6, 6, 6));
    EXPECT_EQ(c.ball_index, 4);
    EXPECT_EQ(c.font.style, font_italic);
    EXPECT_EQ(c.align_left, 0);
    EXPECT_EQ(c.height, 20);
    EXPECT_EQ(c.link_on, 0);
    // The link pen is reset in full, unlike the border pen above.
    EXPECT_EQ(c.link_pen, (tcell_pen{clr_black, 1, pen_solid}));
}

TEST(grid_model, a_paint_refuses_merge_ends_and_link_targets_of_another_grid) {
    auto g = make_grid(3, 3);
    auto other = make_grid(3, 3);
    g->set_bounds({0, 0, 90, 60});
    g->cell(1, 1).link_on = 1;
    // The target has valid coordinates but belongs to the other grid. The field is a plain pointer
    // that can be set without a check, so the paint has to check it.
    g->cell(1, 1).link_target = &other->cell(2, 2);
    // The test is about exceptions, so this canvas records nothing and measures each text as 0 x
    // 0.
    struct null_canvas : tcanvas {
        void rectangle(const trect&) override {}
        void ellipse(const trect&) override {}
        void fill_rect(const trect&) override {}
        void line(tpoint, tpoint) override {}
        tsize text_extent(const std::string&) override { return {}; }
        void text_out(int32_t, int32_t, const std::string&) override {}
        void text_rect(const trect&, int32_t, int32_t, const std::string&) override {}
        void copy_picture(int, const trect&, const trect&) override {}
    } canvas;
    EXPECT_THROW(g->paint_cells(canvas, {90, 60}), range_error);
    // After the refused paint, cell (0, 0) holds no pointer to the canvas.
    EXPECT_EQ(g->cell(0, 0).canvas, nullptr);
    // The link is made valid first, so the next exception can come from the merge end alone.
    g->cell(1, 1).link_target = &g->cell(2, 2);
    g->cell(0, 2).merged = 1;
    // The merge is set by hand, because merge_in_row would itself refuse a cell of another grid.
    g->cell(0, 2).merge_last = &other->cell(1, 2);
    EXPECT_THROW(g->paint_cells(canvas, {90, 60}), range_error);
    g->cell(0, 2).merge_last = &g->cell(1, 2);
    EXPECT_NO_THROW(g->paint_cells(canvas, {90, 60}));
}
