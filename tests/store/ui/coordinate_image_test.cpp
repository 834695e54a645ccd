// A chart drawn offscreen through the coordinate system: axes and grid lines where the scales put
// them, the forecast zone label and frame on the placeholder row, and the dots.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "store/draw_tables.h"
#include "store/paint/trend_painter.h"
#include "store/ui/qt_canvas.h"

namespace {

tcoordinate chart() {
    tcoordinate co;
    co.origin_x = 40;
    co.origin_y = 180;
    co.x_min = 1;
    co.x_max = 5;
    co.y_min = 0;
    co.y_max = 10;
    co.plot_width = 200;
    co.plot_height = 150;
    co.x_grid_step = 1;
    co.x_label_step = 1;
    co.y_grid_step = 5;
    co.y_label_step = 5;
    co.grid_line_len = 150;
    co.label_line_len = 6;
    co.x_label_width = 30;
    co.y_label_width = 12;
    co.y_label_height = 12;
    co.x_label_count = 4;
    co.x_labels[1] = "002";
    co.x_labels[2] = "003";
    co.x_labels[3] = "004";
    co.x_labels[4] = "2111111111";
    return co;
}

int dark_in(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

}  // namespace

TEST(coordinate_image, frame_points_and_forecast_zone) {
    t_s_dm table;
    for (int32_t issue : {1, 2, 3, 4, forecast_issue}) {
        table.append();
        table.set_field(0, issue);
    }
    table.post();
    scoped_work_set use(table);

    QImage img(300, 220, QImage::Format_RGB32);
    img.fill(Qt::white);
    tcoordinate co = chart();
    {
        QPainter p(&img);
        qt_canvas canvas(p);
        canvas.pen = {clr_black, 1, pen_solid};
        coord_draw_frame(co, canvas, "走势");
        tpoint previous{};
        for (int32_t row = 1; row <= 5; ++row) {
            table.set_rec_no(row);
            const tpoint pt = coord_draw_point(co, canvas, row, 2 * row, 6);
            if (row > 1) {
                canvas.pen = {clr_black, 1, pen_solid};
                canvas.line(previous, pt);
            }
            previous = pt;
        }
    }
    EXPECT_EQ(table.rec_no(), 5);
    // Axes: the bottom one along y 180 from x 40 to 240, the left one up to y 30.
    EXPECT_EQ(img.pixel(100, 180), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(40, 100), qRgb(0, 0, 0));
    // Plain x grid lines every 50 px, full height; y grid line at 5 units = 75 px up.
    EXPECT_EQ(img.pixel(90, 60), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(140, 60), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(150, 105), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(115, 60), qRgb(255, 255, 255));
    // The dot of row 2 (x 2, y 4) is centred at (90, 120); beside the joining lines it is blue.
    EXPECT_EQ(img.pixel(92, 123), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(70, 100), qRgb(255, 255, 255));
    // The forecast row 5 (x 5) is framed in red dots from the top of the plot to the axis,
    // 25 px either side of its x (240).
    int red = 0;
    for (int y = 31; y < 179; ++y)
        if (img.pixel(215, y) == qRgb(255, 0, 0)) ++red;
    EXPECT_GT(red, 20);
    EXPECT_LT(red, 148);  // dotted, not solid
    // Labels under the axis; the last is the forecast zone's.
    EXPECT_GT(dark_in(img, QRect(75, 185, 30, 16)), 0);
    EXPECT_GT(dark_in(img, QRect(225, 185, 40, 16)), 10);
}
