// Ball pictures painted offscreen: the drawn default strips, stretch and mask copies, and the
// numbered ball of the trend grids. Loading the picture files is the shell's (shell/ui tests).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "store/paint/ball_painter.h"
#include "store/ui/ball_pictures.h"
#include "store/ui/qt_canvas.h"

namespace {

const QRgb grey = qRgb(128, 128, 128);

// The tolerance applies to each channel separately and defaults to an exact match. Alpha is
// ignored.
bool near_colour(QRgb a, QRgb b, int tolerance = 0) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QImage grey_canvas() {
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(grey);
    return img;
}

// The painter lives only inside this function, so it has finished with the image before a caller
// reads pixels from it.
void paint_ball(QImage& img, const trect& r, int style, int index) {
    QPainter p(&img);
    qt_canvas canvas(p);
    draw_ball(canvas, r, style, index);
}

// Styles 1 to 5 each get a null image, so a strip set by one test does not reach the next.
void reset_ball_pictures() {
    for (int n = 1; n <= 5; ++n) set_ball_picture(n, QImage());
}

struct ball_images : ::testing::Test {
    void TearDown() override { reset_ball_pictures(); }
};

}  // namespace

TEST_F(ball_images, drawn_strips_have_the_sprite_sizes_and_a_mask_for_the_masked_styles) {
    for (int n = 1; n <= 5; ++n) {
        const QImage& strip = ball_picture(n);
        const int s = ball_sprite_size(n);
        // Styles 2 and 4 carry ten sprites: nine balls, then the mask at index 9. The other styles
        // have balls only.
        const bool masked = n == 2 || n == 4;
        ASSERT_FALSE(strip.isNull()) << n;
        EXPECT_EQ(strip.height(), s);
        EXPECT_EQ(strip.width(), s * (masked ? 10 : drawn_ball_sprites));
        // Every ball sprite has a coloured centre and a white corner.
        for (int k = 0; k < (masked ? 9 : drawn_ball_sprites); ++k) {
            EXPECT_NE(strip.pixel(k * s + s / 2, s / 2), qRgb(255, 255, 255)) << n << "/" << k;
            EXPECT_EQ(strip.pixel(k * s, 0), qRgb(255, 255, 255)) << n << "/" << k;
        }
        if (masked) {
            // The mask is white inside the disc and black outside it, the reverse of a ball
            // sprite's white corner.
            EXPECT_EQ(strip.pixel(9 * s + s / 2, s / 2), qRgb(255, 255, 255));
            EXPECT_EQ(strip.pixel(9 * s, 0), qRgb(0, 0, 0));
        }
    }
    // Styles run from 1 to 5, and a number on either side gives a null image.
    EXPECT_TRUE(ball_picture(0).isNull());
    EXPECT_TRUE(ball_picture(6).isNull());
}

TEST_F(ball_images, masked_styles_leave_the_background_around_the_ball) {
    for (int style : {2, 4}) {
        QImage img = grey_canvas();
        const trect r{10, 10, 10 + 60, 10 + 46};
        paint_ball(img, r, style, 1);
        const trect sq = ball_target_rect(style, r);
        // Corner of the square: outside the disc, the background stays.
        EXPECT_EQ(img.pixel(sq.left, sq.top), grey) << style;
        // The right and bottom edges are exclusive, so the last pixel inside the square is one
        // less on both axes.
        EXPECT_EQ(img.pixel(sq.right - 1, sq.bottom - 1), grey) << style;
        // Centre: the ball's own colour from the strip (mask OR, then sprite AND).
        const int s = ball_sprite_size(style);
        // Index 1 starts at x = s. At the centre, grey 128 OR the white mask gives 255, and 255
        // AND the sprite leaves the sprite's colour. At a corner, 128 OR 0 stays 128, and AND with
        // the sprite's white keeps it.
        const QRgb sprite_centre = ball_picture(style).pixel(s + s / 2, s / 2);
        const int cx = (sq.left + sq.right) / 2;
        const int cy = (sq.top + sq.bottom) / 2;
        EXPECT_TRUE(near_colour(img.pixel(cx, cy), sprite_centre, 40)) << style;
        EXPECT_EQ(img.pixel(sq.left - 2, cy), grey) << style;
    }
}

TEST_F(ball_images, plain_styles_stretch_the_sprite_over_their_target) {
    // A strip whose sprite 2 is solid orange shows exactly where the copy lands.
    QImage strip(18 * 10, 18, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // Sprite 2 starts at 2 * 18 = 36. The temporary painter ends with this statement, before the
    // strip is handed over.
    QPainter(&strip).fillRect(QRect(36, 0, 18, 18), QColor(255, 128, 0));
    set_ball_picture(1, strip);
    set_ball_picture(5, strip);

    QImage img = grey_canvas();
    paint_ball(img, {0, 0, 40, 20}, 1, 2);  // 40 x 20: stretched, not squared
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 128, 0));
    EXPECT_EQ(img.pixel(39, 19), qRgb(255, 128, 0));
    EXPECT_EQ(img.pixel(40, 10), grey);
    EXPECT_EQ(img.pixel(20, 20), grey);

    QImage img5 = grey_canvas();
    paint_ball(img5, {0, 0, 40, 20}, 5, 2);  // square 10..29, shrunk to 11..28
    EXPECT_EQ(img5.pixel(10, 10), grey);
    EXPECT_EQ(img5.pixel(11, 1), qRgb(255, 128, 0));
    EXPECT_EQ(img5.pixel(28, 18), qRgb(255, 128, 0));
    EXPECT_EQ(img5.pixel(29, 10), grey);
    EXPECT_EQ(img5.pixel(20, 0), grey);

    // Style 6 draws nothing.
    QImage none = grey_canvas();
    paint_ball(none, {0, 0, 40, 20}, 6, 2);
    EXPECT_EQ(none, grey_canvas());
}

TEST_F(ball_images, numbered_ball_writes_the_number_in_the_text_colour) {
    // A blank white strip of four sprites, so a blue pixel found later can only come from the
    // number.
    set_ball_picture(3, [] {
        QImage s(25 * 4, 25, QImage::Format_RGB32);
        s.fill(qRgb(255, 255, 255));
        return s;
    }());
    const auto blue_pixels = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // White fails on red and grey on its blue of 128, while the blended edges of blue
                // digits can still count.
                if (qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120) ++n;
            }
        return n;
    };
    QImage with_number = grey_canvas();
    {
        QPainter p(&with_number);
        qt_canvas canvas(p);
        // A 25-pixel square at 10 covers 10 to 34, so x = 35 must still be background.
        draw_ball_cell(canvas, 0, 0, 7, 0, rgb(0, 0, 255), 10, 10, 25);
    }
    EXPECT_GT(blue_pixels(with_number), 0);
    EXPECT_EQ(with_number.pixel(10, 10), qRgb(255, 255, 255));  // the ball fills the square
    EXPECT_EQ(with_number.pixel(35, 10), grey);

    QImage red = grey_canvas();
    {
        QPainter p(&red);
        qt_canvas canvas(p);
        draw_ball_cell(canvas, 0, 1, 99, 0, rgb(0, 0, 255), 10, 10, 25);
    }
    EXPECT_EQ(blue_pixels(red), 0);
    // The centre is 10 + 25 / 2 = 22. A number drawn in blue would have shown up in the count
    // above.
    EXPECT_EQ(red.pixel(22, 22), qRgb(255, 0, 0));  // the red disc
}
