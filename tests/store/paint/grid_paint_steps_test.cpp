// What a paint draws, cell by cell, on a recording canvas: backgrounds and borders, link lines,
// shapes and ball pictures by style, centred and left-aligned texts, merged and covered cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "store/paint/t_s_grid.h"
#include "grid_test_canvas.h"

namespace {

// 6 columns of 40 px, 4 rows of 20 px, all drawn.
struct painted_grid : ::testing::Test {
    t_s_grid g{6, 4};
    recording_canvas canvas;
    // A height of 80 holds the 20 px header row and 60 div 20 = 3 more rows, so all four rows are
    // drawn. Cell (c, r) then starts at (40 * c, 20 * r), which the expected rectangles in these
    // tests rely on.
    void SetUp() override {
        for (int32_t c = 0; c < 6; ++c) g.set_col_width(c, 40);
        g.cols_drawn = 6;
        g.set_bounds({0, 0, 240, 80});
    }
    void paint() {
        // The record is emptied first, so a test that paints several times sees the calls of its
        // last paint alone.
        canvas.calls.clear();
        g.paint_cells(canvas, {240, 80});
    }
    // The centred texts come first and the clipped ones after them, so the order in this list is
    // not the order of drawing.
    std::vector<canvas_call> texts() const {
        auto out = canvas.of_kind(canvas_call::kind_t::text);
        auto clipped = canvas.of_kind(canvas_call::kind_t::text_clipped);
        out.insert(out.end(), clipped.begin(), clipped.end());
        return out;
    }
};

}  // namespace

TEST_F(painted_grid, background_fills_the_cell_and_draws_its_four_borders_with_their_pens) {
    t_s_cell& c = g.cell(2, 1);
    c.back_color = rgb(10, 20, 30);
    // Each border has a colour of its own, so a line drawn with another border's pen would not
    // match.
    c.border_left = {rgb(1, 0, 0), 0, pen_solid};
    c.border_right = {rgb(2, 0, 0), 2, pen_solid};
    c.border_top = {rgb(3, 0, 0), 1, pen_dot};
    c.border_bottom = {rgb(4, 0, 0), 0, pen_clear};
    g.cell(3, 1).lines = 0;
    paint();

    // Calls 0 is the white fill; then per column, per row: a rectangle and four lines (lines on).
    auto it = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const canvas_call& k) {
        return k.kind == canvas_call::kind_t::rectangle && k.rect.left == 80 && k.rect.top == 20;
    });
    ASSERT_NE(it, canvas.calls.end());
    // The fill goes one pixel past the 40 x 20 cell, to 121 and 41, so that it takes in x 120 and
    // y 40, where the right and bottom borders run.
    EXPECT_EQ(it->rect, (trect{80, 20, 121, 41}));
    EXPECT_EQ(it->pen.style, pen_clear);
    EXPECT_FALSE(it->brush.clear);
    EXPECT_EQ(it->brush.color, rgb(10, 20, 30));
    // The four lines are read through a plain pointer below, so the test must stop here if fewer
    // than four calls follow the rectangle.
    ASSERT_GE(std::distance(it, canvas.calls.end()), 5);
    const canvas_call* l = &*(it + 1);
    // The borders follow in the order left, right, top, bottom, each from edge to edge of the
    // cell.
    EXPECT_EQ(l[0].from, (tpoint{80, 20}));
    EXPECT_EQ(l[0].to, (tpoint{80, 40}));
    EXPECT_EQ(l[0].pen, c.border_left);
    EXPECT_EQ(l[1].from, (tpoint{120, 20}));
    EXPECT_EQ(l[1].to, (tpoint{120, 40}));
    EXPECT_EQ(l[1].pen, c.border_right);
    EXPECT_EQ(l[2].from, (tpoint{80, 20}));
    EXPECT_EQ(l[2].to, (tpoint{120, 20}));
    EXPECT_EQ(l[2].pen, c.border_top);
    EXPECT_EQ(l[3].from, (tpoint{80, 40}));
    EXPECT_EQ(l[3].to, (tpoint{120, 40}));
    EXPECT_EQ(l[3].pen, c.border_bottom);

    // A cell without lines draws its background and nothing else before the next cell.
    auto no_lines = std::find_if(canvas.calls.begin(), canvas.calls.end(), [](const canvas_call& k) {
        return k.kind == canvas_call::kind_t::rectangle && k.rect.left == 120 && k.rect.top == 20;
    });
    ASSERT_NE(no_lines, canvas.calls.end());
    // The walk goes down the column, so the next call is already the background of cell (3, 2).
    EXPECT_EQ((no_lines + 1)->kind, canvas_call::kind_t::rectangle);
}

TEST_F(painted_grid, walks_backgrounds_then_links_then_shapes_and_texts) {
    g.cell(1, 1).text = "a";
    g.cell(1, 1).link_on = 1;
    g.cell(1, 1).link_target = &g.cell(4, 3);
    // Shape 2 is drawn as an ellipse, so the rectangles in this paint are all backgrounds and the
    // last of them marks the end of that pass.
    g.cell(4, 2).shape_kind = 2;
    paint();
    const auto first_of = [&](canvas_call::kind_t k) {
        return std::find_if(canvas.calls.begin(), canvas.calls.end(),
                            [k](const canvas_call& c) { return c.kind == k; }) -
               canvas.calls.begin();
    };
    // base() of a reverse iterator points one past the element found, so last_rect - 1 is the
    // index of the last rectangle.
    const auto last_rect = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
                                        [](const canvas_call& c) { return c.kind == canvas_call::kind_t::rectangle; })
                               .base() -
                           canvas.calls.begin();
    const auto link = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                                   [](const canvas_call& c) {
                                       // (60, 30) is the centre of cell (1, 1), 40 + 20 and 20 +
                                       // 10. No border line starts there, so the starting point is
                                       // enough to tell the link.
                                       return c.kind == canvas_call::kind_t::line && c.from == tpoint{60, 30};
                                   }) -
                      canvas.calls.begin();
    EXPECT_GT(link, last_rect - 1);
    EXPECT_LT(link, first_of(canvas_call::kind_t::ellipse));
    EXPECT_LT(link, first_of(canvas_call::kind_t::text));
}

TEST_F(painted_grid, link_runs_between_centres_solid_with_the_link_pen_even_from_a_covered_cell) {
    g.merge_in_row(0, 1, 3, g.cell(3, 0));
    t_s_cell& covered = g.cell(2, 0);  // hidden by the merge
    covered.link_on = 1;
    covered.link_pen = {rgb(0, 200, 0), 3, pen_dot};
    // The target is itself the start of a merge: its own centre counts, not the merged one.
    g.merge_in_row(2, 3, 5, g.cell(5, 2));
    covered.link_target = &g.cell(3, 2);
    // A link flag without a target draws nothing.
    g.cell(0, 3).link_on = 1;
    paint();
    const auto lines = canvas.of_kind(canvas_call::kind_t::line);
    // The link pen is the one pen of width 3 in this grid, which sets the link apart from the
    // border lines.
    const auto link = std::find_if(lines.begin(), lines.end(), [](const canvas_call& c) { return c.pen.width == 3; });
    ASSERT_NE(link, lines.end());
    EXPECT_EQ(link->from, (tpoint{100, 10}));
    // Cell (3, 2) starts at (120, 40), so its own centre is (140, 50). The centre of the merge
    // over columns 3 to 5 would be at x 180.
    EXPECT_EQ(link->to, (tpoint{140, 50}));
    EXPECT_EQ(link->pen.color, rgb(0, 200, 0));
    // Colour and width come from link_pen, but its dotted style is replaced by a solid one.
    EXPECT_EQ(link->pen.style, pen_solid);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const canvas_call& c) { return c.pen.width == 3; }), 1);
}

TEST_F(painted_grid, merged_cell_draws_one_background_and_one_centred_text) {
    g.merge_in_row(1, 2, 4, g.cell(4, 1));
    g.cell(2, 1).text = "merged";
    // The covered cell gets both a text and a shape. Shape 3 would add a rectangle, so the counts
    // below would show it if it were drawn.
    g.cell(3, 1).text = "hidden";
    g.cell(3, 1).shape_kind = 3;
    paint();
    const auto rects = canvas.of_kind(canvas_call::kind_t::rectangle);
    // Of the 6 * 4 = 24 cells, the two covered ones draw no background.
    EXPECT_EQ(rects.size(), 24u - 2u);
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                            [](const canvas_call& c) {
                                // Columns 2 to 4 run from 80 to 200, and the background goes one
                                // pixel further, to 201.
                                return c.rect == trect{80, 20, 201, 41};
                            }),
              1);
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                            [](const canvas_call& c) { return c.rect.left == 120 && c.rect.top == 20; }),
              0);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].kind, canvas_call::kind_t::text);
    // Centre (140, 30); the text is 36 x 13.
    EXPECT_EQ(t[0].from, (tpoint{140 - 18, 30 - 6}));
    EXPECT_TRUE(t[0].brush.clear);
}

TEST_F(painted_grid, left_aligned_text_is_clipped_to_the_cell_and_centred_text_is_not) {
    g.cell(1, 2).align_left = 1;
    g.cell(1, 2).text = "a long text that does not fit";
    g.cell(2, 2).text = "also wider than forty pixels";
    g.cell(2, 2).font.size = 12;
    g.cell(2, 2).font.style = font_bold;
    paint();
    const auto clipped = canvas.of_kind(canvas_call::kind_t::text_clipped);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].rect, (trect{40, 40, 80, 60}));
    // The text starts 2 px inside the left edge, 40 + 2, and is centred vertically: 50 less 13 div
    // 2 = 6.
    EXPECT_EQ(clipped[0].from, (tpoint{42, 50 - 6}));
    const auto centred = canvas.of_kind(canvas_call::kind_t::text);
    ASSERT_EQ(centred.size(), 1u);
    // 28 characters of 6 px are 168 px wide, so the text starts at 100 - 84 = 16, well left of its
    // cell's edge at 80. Centred text may run over its neighbours.
    EXPECT_EQ(centred[0].from.x, 100 - (6 * 28) / 2);
    EXPECT_EQ(centred[0].font.size, 12);
    EXPECT_EQ(centred[0].font.style, font_bold);
}

TEST_F(painted_grid, shapes_fill_the_cell_with_their_pen_and_brush) {
    t_s_cell& e = g.cell(1, 1);
    e.shape_kind = 2;
    e.shape_pen = {rgb(5, 6, 7), 2, pen_solid};
    e.shape_brush_color = rgb(200, 100, 0);
    g.cell(2, 1).shape_kind = 3;
    g.cell(2, 1).shape_brush_color = rgb(0, 0, 99);
    g.cell(3, 1).shape_kind = 7;  // unknown kinds draw nothing
    paint();
    const auto ellipses = canvas.of_kind(canvas_call::kind_t::ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // A shape takes the exact cell, without the extra pixel that the background has on the right
    // and at the bottom.
    EXPECT_EQ(ellipses[0].rect, (trect{40, 20, 80, 40}));
    EXPECT_EQ(ellipses[0].pen, e.shape_pen);
    EXPECT_EQ(ellipses[0].brush.color, rgb(200, 100, 0));
    EXPECT_FALSE(ellipses[0].brush.clear);
    const auto rects = canvas.of_kind(canvas_call::kind_t::rectangle);
    // Backgrounds are rectangles too, so the shape is picked out by its exact edges, 120 and 40
    // instead of 121 and 41, together with its brush colour.
    EXPECT_EQ(std::count_if(rects.begin(), rects.end(),
                            [](const canvas_call& c) {
                                return c.rect == trect{80, 20, 120, 40} && c.brush.color == rgb(0, 0, 99);
                            }),
              1);
}

TEST_F(painted_grid, ball_shapes_pick_the_picture_by_ball_set) {
    struct case_t {
        uint8_t ball_set;
        int picture;
        trect dest;
    };
    // Cell (1,1) is 40 x 20 at (40, 20): style 1 stretches, 4 uses the centred square, 5 the square
    // shrunk by one pixel.
    const case_t cases[] = {
        {0, 1, {40, 20, 80, 40}},
        {1, 4, {50, 20, 70, 40}},
        {2, 5, {51, 21, 69, 39}},
        {200, 5, {51, 21, 69, 39}},
    };
    for (const case_t& k : cases) {
        g.cell(1, 1).shape_kind = 1;
        g.cell(1, 1).ball_set = k.ball_set;
        g.cell(1, 1).ball_index = 3;
        paint();
        const auto pics = canvas.of_kind(canvas_call::kind_t::picture);
        ASSERT_FALSE(pics.empty()) << int(k.ball_set);
        // Picture 4 is painted in two passes, mask first, so the last picture is the ball itself.
        EXPECT_EQ(pics.back().picture_no, k.picture);
        EXPECT_EQ(pics.back().rect, k.dest);
        // Pictures 1, 4 and 5 all have 18 px sprites, so index 3 starts at 3 * 18 = 54 whichever
        // is chosen.
        EXPECT_EQ(pics.back().source, (trect{54, 0, 72, 18}));
    }
}
