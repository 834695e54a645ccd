#pragma once
// A chart the analysis window draws itself: the drawing goes into a picture of the widget's size
// (white, then the drawing routine on the core's canvas), and a dotted crosshair follows the mouse
// over it, drawn on top of the picture so that moving it never touches the chart. Every redraw
// forgets the crosshair.
#include <QImage>
#include <QWidget>
#include <functional>

#include "store/paint/t_s_grid_canvas.h"
#include "store/ui/qt_canvas.h"
#include "indicators/analysis_window_model.h"

class picture_chart : public QWidget {
    Q_OBJECT
public:
    using drawing = std::function<void(tcanvas& canvas, int32_t width, int32_t height)>;

    // crosshair: where the window notes the last crosshair, (-1, -1) for none.
    picture_chart(screen_point& crosshair, QWidget* parent = nullptr);

    void set_drawing(drawing d) { drawing_ = std::move(d); }
    // Draws the chart again with the current drawing.
    void redraw();
    const QImage& picture() const { return picture_; }

signals:
    // A right click: the chart's popup menu, at the global position.
    void menu_requested(QPoint global);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    screen_point& crosshair_;
    drawing drawing_;
    QImage picture_;
    qt_text_cache texts_;
};
