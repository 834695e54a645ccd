/*
 * Keeps a chart as a finished picture and lays a dotted crosshair over it. redraw runs the drawing
 * routine into picture_; paintEvent only copies that picture and adds the lines, so mouse moves
 * are cheap. The crosshair's position belongs to the caller and must outlive the widget.
 */
#include "indicators/ui/picture_chart.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/errors.h"
#include "platform/messages.h"

picture_chart::picture_chart(screen_point& crosshair, QWidget* parent) : QWidget(parent), crosshair_(crosshair) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void picture_chart::redraw() {
    // An empty widget still gets one pixel, since a null image cannot be painted on.
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    if (drawing_) {
        QPainter p(&picture_);
        qt_canvas canvas(p, &texts_);
        canvas.brush.set_color(clr_white);
        canvas.font.color = clr_black;
        try {
            drawing_(canvas, width(), height());
        } catch (const orvanta_error& e) {
            // A range that cannot be drawn (a value beyond every scale) leaves what was drawn so far.
            p.end();
            show_message(e.what());
        }
    }
    crosshair_ = {-1, -1};
    update();
}

void picture_chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    if (crosshair_.x >= 0 || crosshair_.y >= 0) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(crosshair_.x, 0, crosshair_.x, height());
        p.drawLine(0, crosshair_.y, width(), crosshair_.y);
    }
}

// The picture has the widget's size, so a resize needs a full redraw.
void picture_chart::resizeEvent(QResizeEvent*) { redraw(); }

void picture_chart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    crosshair_ = {at.x(), at.y()};
    update();
}

void picture_chart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit menu_requested(event->globalPosition().toPoint());
}
