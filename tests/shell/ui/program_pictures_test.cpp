// The program's pictures loaded from the program folder: what the main window loads is what the
// ball painter copies from, and a file that is missing or unreadable gives the drawn strip.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "store/paint/ball_painter.h"
#include "store/ui/ball_pictures.h"
#include "store/ui/qt_canvas.h"
#include "platform/files.h"
#include "shell/ui/program_pictures.h"
#include "support/platform/test_folder.h"

namespace {

QImage grey_canvas() {
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    return img;
}

void paint_ball(QImage& img, const trect& r, int style, int index) {
    QPainter p(&img);
    qt_canvas canvas(p);
    draw_ball(canvas, r, style, index);
}

}  // namespace

class ball_picture_files : public program_folder_test {
protected:
    void TearDown() override {
        free_program_pictures();
        program_folder_test::TearDown();
    }
};

TEST_F(ball_picture_files, pictures_in_the_pic_folder_are_used_and_missing_ones_are_drawn) {
    ASSERT_TRUE(make_folders(path("pic")));
    QImage own(18 * 3, 18, QImage::Format_Indexed8);
    own.setColorTable({qRgb(1, 2, 3)});
    own.fill(0);
    ASSERT_TRUE(own.save(QString::fromStdString(path("pic/pic1.bmp")), "BMP"));
    write_file_atomic(path("pic/pic2.bmp"), "not a picture");
    load_program_pictures();
    // A palette bitmap is taken as it is, in 32-bit pixels.
    EXPECT_EQ(ball_picture(1).size(), QSize(54, 18));
    EXPECT_EQ(ball_picture(1).format(), QImage::Format_RGB32);
    EXPECT_EQ(ball_picture(1).pixel(30, 5), qRgb(1, 2, 3));
    // Unreadable and missing files give the drawn strips.
    EXPECT_EQ(ball_picture(2).size(), make_ball_strip(2).size());
    EXPECT_EQ(ball_picture(5), make_ball_strip(5));
    // The loaded picture is what a ball is copied from.
    QImage img = grey_canvas();
    paint_ball(img, {0, 0, 18, 18}, 1, 1);
    EXPECT_EQ(img.pixel(9, 9), qRgb(1, 2, 3));
}
