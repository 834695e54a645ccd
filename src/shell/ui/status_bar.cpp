#include "shell/ui/status_bar.h"

#include <QMouseEvent>
#include <QPainter>

hover_label::hover_label(const char* object_name, const QString& normal, const QString& hover, QWidget* parent)
    : QLabel(parent), normal_(normal), hover_(hover) {
    setObjectName(QString::fromLatin1(object_name));
    setTextFormat(Qt::PlainText);  // texts from files and servers are never markup
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    set_colour(normal_);
}

void hover_label::set_colour(const QString& colour) { setStyleSheet(QStringLiteral("color: %1").arg(colour)); }

void hover_label::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    hovered_ = true;
    set_colour(hover_);
    setCursor(Qt::PointingHandCursor);
}

void hover_label::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    hovered_ = false;
    set_colour(normal_);
    setCursor(Qt::ArrowCursor);
}

void hover_label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void ticker_label::show_at(const QString& text, int x, int y) {
    if (text != this->text()) setText(text);
    x_ = x;
    y_ = y;
    update();
}

void ticker_label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(x_, y_ + fontMetrics().ascent(), text());
}
