/*
 * Shows a stored picture on a white ground and turns resizes and mouse events into signals, with
 * points in widget coordinates, measured from the corner where the picture is drawn.
 */
#include "trend/ui/vertical_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

vertical_chart_view::vertical_chart_view(QWidget* parent) : QWidget(parent) {
    setObjectName("i_ver_zsd");
    setMouseTracking(true);
    // Qt no longer clears the background with this attribute, so paintEvent must fill the whole
    // rectangle before drawing the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(100, 100);
}

void vertical_chart_view::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void vertical_chart_view::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void vertical_chart_view::mouseMoveEvent(QMouseEvent* event) { emit mouse_moved(event->position().toPoint()); }

void vertical_chart_view::mousePressEvent(QMouseEvent* event) { emit clicked(event->position().toPoint()); }

void vertical_chart_view::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position().toPoint(), event->button());
}
