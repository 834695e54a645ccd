// The ball painter's geometry and canvas use: which sprite goes where for each style, the mask pass
// of the masked styles, and the numbered ball of the trend grids.
#include <gtest/gtest.h>

#include "store/paint/ball_painter.h"
#include "grid_test_canvas.h"
#include "platform/errors.h"

TEST(ball_painter, sprite_sizes_and_source_rectangles) {
    EXPECT_EQ(ball_sprite_size(1), 18);
    EXPECT_EQ(ball_sprite_size(2), 46);
    EXPECT_EQ(ball_sprite_size(3), 25);
    EXPECT_EQ(ball_sprite_size(4), 18);
    EXPECT_EQ(ball_sprite_size(5), 18);
    // Styles outside 1 to 5 have size 0.
    EXPECT_EQ(ball_sprite_size(0), 0);
    EXPECT_EQ(ball_sprite_size(6), 0);
    // The sprites of a style lie side by side from the left, so index 3 of the 46 px style starts
    // at 3 * 46 = 138 and ends at 184.
    EXPECT_EQ(ball_sprite_rect(2, 3), (trect{138, 0, 184, 46}));
    EXPECT_EQ(ball_sprite_rect(3, 0), (trect{0, 0, 25, 25}));
}

TEST(ball_painter, fit_square_centres_along_the_longer_side) {
    EXPECT_EQ(ball_fit_square({0, 0, 40, 20}), (trect{10, 0, 30, 20}));
    // The side is the shorter edge, 20, and the spare 35 - 20 = 15 is halved by integer division
    // to 7, which puts the top at 5 + 7 = 12.
    EXPECT_EQ(ball_fit_square({5, 5, 25, 40}), (trect{5, 12, 25, 32}));
    EXPECT_EQ(ball_fit_square({0, 0, 21, 20}), (trect{0, 0, 20, 20}));  // (21 - 20) div 2 = 0
    EXPECT_EQ(ball_fit_square({0, 0, 20, 20}), (trect{0, 0, 20, 20}));
}

TEST(ball_painter, each_style_copies_its_sprite_to_its_target) {
    struct case_t {
        int style;
        trect dest;
        uint32_t mode;
    };
    const trect r{100, 50, 140, 70};  // 40 x 20
    const case_t cases[] = {
        {1, {100, 50, 140, 70}, copy_src},                                     // stretched over the whole rectangle
        {3, {100, 50, 140, 70}, copy_src}, {5, {111, 51, 129, 69}, copy_src},  // the square shrunk by a pixel
        {2, {110, 50, 130, 70}, copy_and},  // the square, left edge 10 px right of the rectangle's
        {4, {110, 50, 130, 70}, copy_and},
    };
    for (const case_t& k : cases) {
        recording_canvas canvas;
        draw_ball(canvas, r, k.style, 2);
        const auto pics = canvas.of_kind(canvas_call::kind_t::picture);
        // Styles 2 and 4 need two copies, a mask and then the ball, while the others need one. The
        // last picture is the ball in both cases, which is why back() is used below.
        const bool masked = k.style == 2 || k.style == 4;
        ASSERT_EQ(pics.size(), masked ? 2u : 1u) << k.style;
        EXPECT_EQ(pics.back().picture_no, k.style);
        EXPECT_EQ(pics.back().rect, k.dest);
        EXPECT_EQ(pics.back().source, ball_sprite_rect(k.style, 2));
        EXPECT_EQ(pics.back().copy_mode, k.mode);
        if (masked) {
            // The mask is the sprite at index 9 of the same strip. It has to be painted first and
            // into the same rectangle, because the ball is then combined with it by AND.
            EXPECT_EQ(pics[0].source, ball_sprite_rect(k.style, 9));
            EXPECT_EQ(pics[0].rect, k.dest);
            EXPECT_EQ(pics[0].copy_mode, copy_paint);
        }
        EXPECT_EQ(canvas.copy_mode, k.mode);  // the AND mode stays behind after a masked ball
    }
}

TEST(ball_painter, unknown_styles_draw_nothing_and_indexes_beyond_a_byte_are_refused) {
    // An unknown style returns without a single canvas call, even with a valid ball index.
    for (int style : {0, 6, -1, 255}) {
        recording_canvas canvas;
        draw_ball(canvas, {0, 0, 20, 20}, style, 1);
        EXPECT_TRUE(canvas.calls.empty()) << style;
    }
    recording_canvas canvas;
    // The index must fit 0 to 255. It is checked before any drawing, so the canvas stays empty
    // after the exception.
    EXPECT_THROW(draw_ball(canvas, {0, 0, 20, 20}, 1, 256), range_error);
    EXPECT_THROW(draw_ball(canvas, {0, 0, 20, 20}, 1, -1), range_error);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(ball_painter, ball_cell_texts) {
    // A first argument of 0 pads to two digits and 1 does not. Padding sets a minimum width, so
    // 100 keeps its three digits.
    EXPECT_EQ(ball_cell_text(0, 7), "07");
    EXPECT_EQ(ball_cell_text(1, 7), "7");
    EXPECT_EQ(ball_cell_text(0, 12), "12");
    EXPECT_EQ(ball_cell_text(0, 0), "00");
    // 99 and -1 both mean that there is no number and give an empty text.
    EXPECT_EQ(ball_cell_text(0, 99), "");
    EXPECT_EQ(ball_cell_text(0, -1), "");
    EXPECT_EQ(ball_cell_text(0, 100), "100");
}

TEST(ball_painter, ball_cell_draws_picture_three_red_disc_and_small_centred_number) {
    recording_canvas canvas;
    // This pen has a colour of its own, so the disc's outline shows whether the canvas's pen was
    // left in place.
    canvas.pen = {rgb(1, 2, 3), 1, pen_solid};
    draw_ball_cell(canvas, 0, 1, 7, 4, rgb(0, 0, 255), 10, 20, 25);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].kind, canvas_call::kind_t::picture);
    EXPECT_EQ(canvas.calls[0].picture_no, 3);
    EXPECT_EQ(canvas.calls[0].rect, (trect{10, 20, 35, 45}));
    // Sprite index 4 of the 25 px strip starts at 4 * 25 = 100.
    EXPECT_EQ(canvas.calls[0].source, (trect{100, 0, 125, 25}));
    EXPECT_EQ(canvas.calls[1].kind, canvas_call::kind_t::ellipse);
    // The disc is the 25 px cell drawn in by 2 px on each side: 10 + 2 = 12 and 35 - 2 = 33.
    EXPECT_EQ(canvas.calls[1].rect, (trect{12, 22, 33, 43}));
    EXPECT_EQ(canvas.calls[1].brush.color, clr_red);
    EXPECT_FALSE(canvas.calls[1].brush.clear);
    EXPECT_EQ(canvas.calls[1].pen.color, rgb(1, 2, 3));  // the canvas's own pen
    const canvas_call& t = canvas.calls[2];
    EXPECT_EQ(t.kind, canvas_call::kind_t::text);
    EXPECT_EQ(t.text, "07");
    EXPECT_EQ(t.font.size, 4);
    EXPECT_EQ(t.font.color, rgb(0, 0, 255));
    EXPECT_TRUE(t.brush.clear);
    // The two-character text measures 12 x 13 on this canvas, so it starts 6 px in from the left
    // and 6 px down, at (16, 26).
    EXPECT_EQ(t.from, (tpoint{10 + (25 - 12) / 2, 20 + (25 - 13) / 2}));
    // The canvas is not put back as it was: the font stays at 8, not at the 4 used for the number,
    // and the brush is solid again.
    EXPECT_EQ(canvas.font.size, 8);
    EXPECT_FALSE(canvas.brush.clear);
}

TEST(ball_painter, ball_cell_without_number_stops_with_a_clear_brush) {
    // Both values give an empty cell text, so the call ends after the picture, with neither disc
    // nor number. Whoever draws next on this canvas finds a clear brush.
    for (int32_t number : {99, -1}) {
        recording_canvas canvas;
        draw_ball_cell(canvas, 1, 0, number, 0, clr_black, 0, 0, 25);
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0].kind, canvas_call::kind_t::picture);
        EXPECT_EQ(canvas.font.size, 10);
        EXPECT_TRUE(canvas.brush.clear);
    }
    recording_canvas plain;
    draw_ball_cell(plain, 1, 0, 7, 0, clr_black, 0, 0, 25);
    EXPECT_EQ(plain.of_kind(canvas_call::kind_t::text).at(0).text, "7");
}
