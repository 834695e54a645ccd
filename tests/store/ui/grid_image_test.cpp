// The grid painted offscreen: pixels at computed spots show cell sizes and borders, merged cells,
// frozen header columns with sideways scrolling, ball placement by style, highlight, text clipping
// and link lines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "store/paint/t_s_grid.h"
#include "store/ui/ball_pictures.h"
#include "store/ui/grid_painter.h"
#include "store/ui/qt_canvas.h"

namespace {

const QRgb outside = qRgb(255, 0, 255);  // target colour around the grid

bool same(QRgb pixel, tcolor c) {
    return qRed(pixel) == red_of(c) && qGreen(pixel) == green_of(c) && qBlue(pixel) == blue_of(c);
}

bool dark(QRgb pixel) { return qGray(pixel) < 128; }

::testing::AssertionResult pixel_is(const QImage& img, int x, int y, tcolor c) {
    const QRgb p = img.pixel(x, y);
    if (same(p, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << qRed(p) << "," << qGreen(p) << ","
                                         << qBlue(p) << ", expected " << int(red_of(c)) << "," << int(green_of(c))
                                         << "," << int(blue_of(c));
}

int dark_pixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(img.pixel(x, y))) ++n;
    return n;
}

// A synthetic picture: sprite k solid in colour sprite_color(k), mask sprite 9 all white.
tcolor sprite_color(int k) { return rgb(20 * k + 10, 200 - 10 * k, 60); }

QImage solid_strip(int style) {
    const int s = style == 2 ? 46 : style == 3 ? 25 : 18;
    QImage img(s * 10, s, QImage::Format_RGB32);
    for (int k = 0; k < 10; ++k) {
        const tcolor c = k == 9 ? clr_white : sprite_color(k);
        QPainter(&img).fillRect(QRect(k * s, 0, s, s), QColor(red_of(c), green_of(c), blue_of(c)));
    }
    return img;
}

struct grid_image : ::testing::Test {
    std::unique_ptr<t_s_grid> g;
    QImage target{600, 300, QImage::Format_RGB32};
    grid_painter painter;

    void SetUp() override {
        target.fill(outside);
        painter.set_screen_height(1000);
    }
    void TearDown() override {
        for (int n = 1; n <= 5; ++n) set_ball_picture(n, QImage());
    }

    void make(int32_t cols, int32_t rows) {
        g = std::make_unique<t_s_grid>(cols, rows);
        g->cols_drawn = cols;
    }
    void paint(const trect& bounds) {
        g->set_bounds(bounds);
        QPainter p(&target);
        painter.paint(*g, p);
    }
};

}  // namespace

TEST_F(grid_image, cells_take_their_column_widths_row_heights_colours_and_borders) {
    make(4, 4);
    const int32_t widths[] = {30, 40, 50, 60};
    const tcolor colours[] = {rgb(200, 200, 200), rgb(255, 220, 180), rgb(180, 255, 180), rgb(180, 200, 255)};
    for (int32_t c = 0; c < 4; ++c) {
        g->set_col_width(c, widths[c]);
        g->set_col_color(c, colours[c]);
    }
    g->cell(0, 2).height = 30;
    g->set_col_border_widths(3, 0, 0, 0, 3);  // thick right border of the last column
    paint({10, 5, 10 + 200, 5 + 20 + 30 + 40});
    ASSERT_EQ(g->rows_drawn, 4);

    // Header column 0 sits in place: bitmap x = target x - 10.
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 10, colours[0]));
    EXPECT_TRUE(pixel_is(target, 10, 5 + 10, clr_black));        // left border
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5, clr_black));        // top border
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 20, clr_black));   // row 1's top border
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 40, clr_black));   // row 2's top
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 39, colours[0]));  // last pixel of row 1
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 69, colours[0]));  // row 2 is 30 high
    EXPECT_TRUE(pixel_is(target, 10 + 15, 5 + 70, clr_black));

    // The scrolled block starts one bitmap pixel left of column 1: bitmap x = target x - 10 - 1.
    const int shift = 10 + 1;
    EXPECT_TRUE(pixel_is(target, 30 + 10, 5 + 10, colours[0]));  // the repeated last header pixel
    EXPECT_TRUE(pixel_is(target, shift + 30, 5 + 10, clr_black));
    EXPECT_TRUE(pixel_is(target, shift + 31, 5 + 10, colours[1]));
    EXPECT_TRUE(pixel_is(target, shift + 69, 5 + 10, colours[1]));
    EXPECT_TRUE(pixel_is(target, shift + 70, 5 + 10, clr_black));
    EXPECT_TRUE(pixel_is(target, shift + 71, 5 + 50, colours[2]));
    EXPECT_TRUE(pixel_is(target, shift + 121, 5 + 80, colours[3]));
    // Column 3 ends at bitmap 180; its 3-pixel right border is there, past it the bitmap is white.
    EXPECT_TRUE(pixel_is(target, shift + 180, 5 + 80, clr_black));
    EXPECT_TRUE(pixel_is(target, shift + 185, 5 + 80, clr_white));
    // Nothing is painted outside the bounds.
    EXPECT_EQ(target.pixel(9, 20), outside);
    EXPECT_EQ(target.pixel(210, 20), outside);
    EXPECT_EQ(target.pixel(100, 5 + 90), outside);
}

TEST_F(grid_image, one_pixel_borders_reach_every_cell_corner) {
    make(3, 3);
    for (int c = 0; c < 3; ++c) g->set_col_width(c, 30);
    paint({10, 5, 200, 65});
    // Down the left border of the header column and along the top border of row 1, every pixel of
    // the line is drawn; only the end point of each border line is left to the next cell.
    for (int y = 5; y < 5 + 60; ++y) EXPECT_TRUE(pixel_is(target, 10, y, clr_black)) << y;
    for (int x = 10; x < 10 + 30; ++x) EXPECT_TRUE(pixel_is(target, x, 5 + 20, clr_black)) << x;
    EXPECT_TRUE(pixel_is(target, 11, 5 + 19, clr_white));  // inside the cell
}

TEST_F(grid_image, merged_cells_show_one_background_and_one_centred_text) {
    make(6, 3);
    for (int32_t c = 0; c < 6; ++c) g->set_col_width(c, 40);
    g->set_row_color(1, rgb(255, 255, 200));
    g->merge_in_row(1, 1, 3, g->cell(3, 1));
    g->cell(1, 1).text = "合并单元格";
    paint({0, 0, 240, 60});
    // Row 2 shows the borders at bitmap x 80 and 120 (target +1); row 1 does not.
    EXPECT_TRUE(pixel_is(target, 81, 50, clr_black));
    EXPECT_TRUE(pixel_is(target, 121, 50, clr_black));
    EXPECT_TRUE(pixel_is(target, 81, 22, rgb(255, 255, 200)));
    EXPECT_TRUE(pixel_is(target, 121, 22, rgb(255, 255, 200)));
    EXPECT_TRUE(pixel_is(target, 161, 22, clr_black));  // the merge ends at column 4
    // The text sits about the merged centre (bitmap 100, target 101), not in one covered cell.
    int min_x = 1000, max_x = -1;
    for (int y = 21; y < 40; ++y)
        for (int x = 42; x < 161; ++x)
            if (dark(target.pixel(x, y))) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
            }
    ASSERT_GE(max_x, 0) << "no text drawn";
    EXPECT_LT(min_x, 81);
    EXPECT_GT(max_x, 121);
    EXPECT_NEAR((min_x + max_x) / 2.0, 101, 3);
}

TEST_F(grid_image, frozen_columns_stay_while_the_others_scroll_and_hits_follow) {
    make(8, 2);
    g->set_col_width(0, 60);
    g->set_col_color(0, rgb(220, 220, 220));
    for (int32_t c = 1; c < 8; ++c) {
        g->set_col_width(c, 50);
        g->set_col_color(c, rgb(30 * c, 255 - 30 * c, 128));
    }
    g->scroll_x = 50;
    paint({20, 10, 20 + 260, 10 + 40});
    EXPECT_TRUE(pixel_is(target, 20 + 30, 35, rgb(220, 220, 220)));
    EXPECT_TRUE(pixel_is(target, 20, 35, clr_black));
    // Target x = 20 + 60 + k shows bitmap x 59 + k + 50: column 1 (bitmap 60..109) is cut by 49
    // pixels, so its last pixel comes first, then column 2's border and body.
    EXPECT_TRUE(pixel_is(target, 80, 35, rgb(30, 225, 128)));
    EXPECT_TRUE(pixel_is(target, 81, 35, clr_black));
    EXPECT_TRUE(pixel_is(target, 82, 35, rgb(60, 195, 128)));
    EXPECT_TRUE(pixel_is(target, 131, 35, clr_black));
    EXPECT_TRUE(pixel_is(target, 132, 35, rgb(90, 165, 128)));
    // Hits are computed on the unscrolled layout shifted by scroll_x, header columns included.
    EXPECT_EQ(g->cell_at({90, 30}), (tgrid_hit{2, 1}));
    EXPECT_EQ(g->cell_at({75, 15}), (tgrid_hit{1, 0}));  // on screen this is the header column
}

TEST_F(grid_image, ball_shapes_are_placed_by_style) {
    set_ball_picture(1, solid_strip(1));
    set_ball_picture(4, solid_strip(4));
    set_ball_picture(5, solid_strip(5));
    make(4, 2);
    for (int32_t c = 0; c < 4; ++c) g->set_col_width(c, 40);
    g->set_row_color(1, rgb(250, 250, 250));
    const uint8_t sets[] = {0, 1, 2};
    for (int32_t c = 1; c <= 3; ++c) {
        t_s_cell& cell = g->cell(c, 1);
        cell.shape_kind = 1;
        cell.ball_set = sets[c - 1];
        cell.ball_index = static_cast<uint8_t>(c + 1);
    }
    paint({0, 0, 160, 40});
    // Target x = bitmap x + 1 for the scrolled block. Row 1 spans y 20..39.
    // Style 1 (set 0) stretches sprite 2 over the whole 40 x 20 cell, borders included.
    EXPECT_TRUE(pixel_is(target, 41 + 1, 21, sprite_color(2)));
    EXPECT_TRUE(pixel_is(target, 41 + 38, 38, sprite_color(2)));
    // Style 4 (set 1): a 20 x 20 square whose left edge is 10 px right of the cell's.
    EXPECT_TRUE(pixel_is(target, 81 + 9, 30, rgb(250, 250, 250)));
    EXPECT_TRUE(pixel_is(target, 81 + 10, 30, sprite_color(3)));
    EXPECT_TRUE(pixel_is(target, 81 + 29, 30, sprite_color(3)));
    EXPECT_TRUE(pixel_is(target, 81 + 30, 30, rgb(250, 250, 250)));
    // Style 5 (set 2): the square shrunk by a pixel on every side.
    EXPECT_TRUE(pixel_is(target, 121 + 10, 30, rgb(250, 250, 250)));
    EXPECT_TRUE(pixel_is(target, 121 + 11, 30, sprite_color(4)));
    EXPECT_TRUE(pixel_is(target, 121 + 28, 30, sprite_color(4)));
    EXPECT_TRUE(pixel_is(target, 121 + 29, 30, rgb(250, 250, 250)));
    EXPECT_TRUE(pixel_is(target, 121 + 20, 20, clr_black));  // top border untouched
}

TEST_F(grid_image, highlighted_row_and_accented_cell) {
    make(3, 5);
    for (int32_t c = 0; c < 3; ++c) g->set_col_width(c, 60);
    g->top_row = 100;
    g->hl_row = 101;
    g->accent_col = 1;
    g->accent_row = 103;
    g->cell(1, 4).text = "88";
    paint({0, 0, 180, 100});
    EXPECT_TRUE(pixel_is(target, 30, 50, grid_highlight_color));  // grid row 2
    EXPECT_TRUE(pixel_is(target, 91, 50, grid_highlight_color));
    EXPECT_TRUE(pixel_is(target, 30, 30, clr_white));
    EXPECT_TRUE(pixel_is(target, 30, 70, clr_white));
    // The accented cell's text is red.
    int red = 0;
    for (int y = 80; y < 100; ++y)
        for (int x = 62; x < 120; ++x) {
            const QRgb p = target.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90) ++red;
        }
    EXPECT_GT(red, 5);
}

TEST_F(grid_image, left_aligned_text_is_clipped_and_centred_text_overflows) {
    make(5, 3);
    for (int32_t c = 0; c < 5; ++c) g->set_col_width(c, 40);
    g->set_col_lines(2, 0);
    g->set_col_lines(4, 0);
    g->cell(1, 1).align_left = 1;
    g->cell(1, 1).text = "WWWWWWWWWWWW";
    g->cell(3, 2).text = "WWWWWWWWWWWW";
    paint({0, 0, 200, 60});
    // Column 2 (bitmap 80..119, target 81..120) stays clean in row 1; column 2 and 4 get the overflow
    // of the centred text in row 2.
    EXPECT_GT(dark_pixels(target, QRect(43, 22, 36, 16)), 10);
    EXPECT_EQ(dark_pixels(target, QRect(84, 22, 34, 16)), 0);
    EXPECT_GT(dark_pixels(target, QRect(84, 42, 34, 16)), 0);
    EXPECT_GT(dark_pixels(target, QRect(164, 42, 34, 16)), 0);
}

TEST_F(grid_image, link_line_joins_the_two_centres) {
    make(6, 6);
    for (int32_t c = 0; c < 6; ++c) g->set_col_width(c, 20);
    t_s_cell& from = g->cell(1, 1);
    from.link_on = 1;
    from.link_target = &g->cell(5, 1);
    from.link_pen = {rgb(0, 160, 0), 2, pen_solid};
    paint({0, 0, 120, 120});
    // Centres (30, 30) and (110, 30) in the bitmap: a horizontal line through the row's middle.
    for (int x : {45, 70, 95}) {
        const bool on_line = same(target.pixel(x + 1, 29), rgb(0, 160, 0)) ||
                             same(target.pixel(x + 1, 30), rgb(0, 160, 0)) ||
                             same(target.pixel(x + 1, 31), rgb(0, 160, 0));
        EXPECT_TRUE(on_line) << x;
    }
    EXPECT_TRUE(pixel_is(target, 71, 35, clr_white));
}

TEST_F(grid_image, painting_twice_reuses_the_bitmap_and_gives_the_same_picture) {
    make(10, 10);
    for (int32_t c = 0; c < 10; ++c) g->set_col_width(c, 30);
    g->cell(4, 4).text = "12";
    paint({0, 0, 250, 200});
    const QImage first = target.copy();
    const uchar* bits = painter.bitmap().constBits();
    paint({0, 0, 250, 200});
    EXPECT_EQ(painter.bitmap().constBits(), bits);
    EXPECT_EQ(first, target);
}

TEST_F(grid_image, without_header_columns_everything_scrolls_and_the_uncovered_edge_is_white) {
    make(4, 2);
    for (int32_t c = 0; c < 4; ++c) {
        g->set_col_width(c, 30);
        g->set_col_color(c, rgb(100 + 40 * c, 100, 100));
    }
    g->fixed_cols = 0;
    g->scroll_x = 0;
    paint({0, 0, 120, 40});
    // With no header block, target x shows bitmap x - 1; target 0 has no bitmap pixel to show.
    EXPECT_TRUE(pixel_is(target, 0, 30, clr_white));
    EXPECT_TRUE(pixel_is(target, 1, 30, clr_black));
    EXPECT_TRUE(pixel_is(target, 2, 30, rgb(100, 100, 100)));
    EXPECT_TRUE(pixel_is(target, 32, 30, rgb(140, 100, 100)));
    g->scroll_x = 31;
    paint({0, 0, 120, 40});
    EXPECT_TRUE(pixel_is(target, 0, 30, clr_black));  // bitmap 30: column 1's left border
    EXPECT_TRUE(pixel_is(target, 1, 30, rgb(140, 100, 100)));
}
