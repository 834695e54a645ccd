#pragma once
// The trend chart's surface on a QImage: shapes and texts through the store's Qt canvas, line
// pixels straight into the image. A painter is open only while shapes are drawn, so the pixel
// writes never meet an active painter. Coordinates are moved by the chart's area origin.
#include <QImage>
#include <QPainter>
#include <memory>

#include "store/ui/qt_canvas.h"
#include "trend/aa_line.h"
#include "trend/t_s_zsd.h"

class qt_zsd_surface final : public zsd_surface, public pixel_plane {
public:
    // Draws inside area of the image, with area's top left as (0, 0).
    qt_zsd_surface(QImage& image, const trect& area, qt_text_cache* cache = nullptr)
        : image_(image), area_(area), cache_(cache) {}
    ~qt_zsd_surface() override { end(); }

    tcanvas& canvas() override;
    pixel_plane& plane() override {
        end();
        return *this;
    }
    tcolor pixel(int32_t x, int32_t y) override;
    void set_pixel(int32_t x, int32_t y, tcolor c) override;

private:
    void end();
    QImage& image_;
    trect area_;
    qt_text_cache* cache_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<qt_canvas> canvas_;
};

// Paints the chart onto the image at its area.
void paint_zsd(const t_s_zsd& chart, QImage& image, qt_text_cache* cache = nullptr);
