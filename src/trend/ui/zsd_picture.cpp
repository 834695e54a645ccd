/*
 * Stretches a finished image over the widget and overlays a crosshair that follows the mouse. The
 * mouse handlers store a position and request a repaint, while clicks, resizes and menu requests
 * go to callbacks that may be left unset.
 */
#include "trend/ui/zsd_picture.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

zsd_picture::zsd_picture(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and the crosshair would
    // not follow a free mouse.
    setMouseTracking(true);
    setMinimumSize(200, 150);
}

void zsd_picture::new_image(QImage picture) {
    image = std::move(picture);
    crosshair = {-1, -1};
    update();
}

void zsd_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image.isNull()) p.drawImage(rect(), image);
    if (crosshair.x() < 0 || crosshair.y() < 0) return;
    // Dotted black, the gaps inverted, as the chart's crosshair always looked.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // XOR with white inverts the colour below: white turns black, black turns white.
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawLine(crosshair.x(), 0, crosshair.x(), height());
    p.drawLine(0, crosshair.y(), width(), crosshair.y());
}

void zsd_picture::mouseMoveEvent(QMouseEvent* event) {
    crosshair = event->position().toPoint();
    update();
}

void zsd_picture::leaveEvent(QEvent*) {
    crosshair = {-1, -1};
    update();
}

void zsd_picture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

void zsd_picture::resizeEvent(QResizeEvent*) {
    if (resized) resized();
}

void zsd_picture::contextMenuEvent(QContextMenuEvent* event) {
    if (context_menu) context_menu(event->globalPos());
}
