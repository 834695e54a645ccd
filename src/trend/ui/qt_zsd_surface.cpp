#include "trend/ui/qt_zsd_surface.h"

tcanvas& qt_zsd_surface::canvas() {
    if (!canvas_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->translate(area_.left, area_.top);
        painter_->setClipRect(0, 0, area_.width(), area_.height());
        canvas_ = std::make_unique<qt_canvas>(*painter_, cache_);
    }
    return *canvas_;
}

void qt_zsd_surface::end() {
    canvas_.reset();
    if (painter_) painter_->end();
    painter_.reset();
}

tcolor qt_zsd_surface::pixel(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= area_.width() || y >= area_.height()) return clr_white;
    x += area_.left;
    y += area_.top;
    if (x >= image_.width() || y >= image_.height()) return clr_white;
    const QRgb p = image_.pixel(x, y);
    return rgb(static_cast<uint32_t>(qRed(p)), static_cast<uint32_t>(qGreen(p)), static_cast<uint32_t>(qBlue(p)));
}

void qt_zsd_surface::set_pixel(int32_t x, int32_t y, tcolor c) {
    if (x < 0 || y < 0 || x >= area_.width() || y >= area_.height()) return;
    x += area_.left;
    y += area_.top;
    if (x >= image_.width() || y >= image_.height()) return;
    image_.setPixel(x, y, qRgb(red_of(c), green_of(c), blue_of(c)));
}

void paint_zsd(const t_s_zsd& chart, QImage& image, qt_text_cache* cache) {
    qt_zsd_surface surface(image, chart.area_rect, cache);
    chart.paint(surface);
}
