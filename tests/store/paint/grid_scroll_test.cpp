// Frozen header columns with sideways scrolling: which bitmap blocks a paint copies where, and which
// cell a point of the target hits.
#include <gtest/gtest.h>

#include "store/paint/t_s_grid.h"
#include "grid_test_canvas.h"

namespace {

// 10 columns: two header columns 40 and 30 wide, then 50 each; 6 rows of 20, the header row 24.
struct scroll_grid : ::testing::Test {
    t_s_grid g{10, 6};
    void SetUp() override {
        g.set_col_width(0, 40);
        g.set_col_width(1, 30);
        for (int32_t c = 2; c < 10; ++c) g.set_col_width(c, 50);
        g.cell(0, 0).height = 24;
        g.fixed_cols = 2;
        g.cols_drawn = 10;
        g.set_bounds({100, 50, 100 + 300, 50 + 24 + 20 * 5});
        g.layout();
    }
};

}  // namespace

TEST_F(scroll_grid, header_block_stays_and_scrolled_block_starts_one_pixel_left) {
    g.scroll_x = 50;
    g.layout();
    EXPECT_EQ(g.header_width(), 70);
    EXPECT_EQ(g.total_width, 70 + 8 * 50);
    const auto blocks = g.copy_blocks();
    EXPECT_EQ(blocks[0].source, (trect{0, 0, 70, 124}));
    EXPECT_EQ(blocks[0].dest, (trect{100, 50, 170, 174}));
    // Bitmap x 119 (= 50 + 70 - 1) lands on target x 170: the first scrolled column, whose left
    // edge is bitmap x 70, is shown cut by 49 pixels.
    EXPECT_EQ(blocks[1].source, (trect{119, 0, 349, 124}));
    EXPECT_EQ(blocks[1].dest, (trect{170, 50, 400, 174}));
}

TEST_F(scroll_grid, cell_at_maps_points_through_the_scroll_offset) {
    struct case_t {
        int32_t scroll_x;
        tpoint p;
        tgrid_hit hit;
    };
    const case_t cases[] = {
        {0, {100, 50}, {0, 0}},
        {0, {139, 73}, {0, 0}},
        {0, {140, 74}, {1, 1}},
        {0, {170, 94}, {2, 2}},
        {0, {399, 173}, {6, 5}},   // x 299: column 2 + (299 - 70) div 50
        {0, {99, 60}, {-1, 0}},    // left of the grid
        {0, {150, 49}, {1, -1}},   // above it
        {0, {150, 174}, {1, -1}},  // below the last drawn row
        // Scrolled by 50: every column, the header ones too, answers what lies 50 px to the right.
        {50, {100, 60}, {1, 0}},    // x 50 in the layout: column 1
        {50, {125, 60}, {2, 0}},    // x 75: column 2
        {50, {170, 60}, {3, 0}},    // x 120: column 3
        {600, {120, 60}, {-1, 0}},  // x 620 is past the last column (ends at 470)
    };
    for (const case_t& k : cases) {
        g.scroll_x = k.scroll_x;
        EXPECT_EQ(g.cell_at(k.p), k.hit) << "scroll " << k.scroll_x << " point " << k.p.x << "," << k.p.y;
    }
}

TEST_F(scroll_grid, paint_cells_fills_white_then_draws_only_the_drawn_cells) {
    recording_canvas canvas;
    g.cols_drawn = 3;
    g.paint_cells(canvas, {500, 200});
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls[0].kind, canvas_call::kind_t::fill);
    EXPECT_EQ(canvas.calls[0].rect, (trect{0, 0, 500, 200}));
    EXPECT_EQ(canvas.calls[0].brush.color, clr_white);
    // 3 columns x 6 rows of backgrounds, one rectangle each.
    EXPECT_EQ(canvas.of_kind(canvas_call::kind_t::rectangle).size(), 18u);
    EXPECT_EQ(g.total_width, 120);
    // No cell keeps the bitmap's canvas after the paint.
    EXPECT_EQ(g.cell(0, 0).canvas, nullptr);
}
