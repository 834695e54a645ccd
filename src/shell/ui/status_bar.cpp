#include "shell/ui/status_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

hover_label::hover_label(const char* object_name, QWidget* parent) : QLabel(parent) {
    setObjectName(QString::fromLatin1(object_name));
    setTextFormat(Qt::PlainText);  // texts from files and servers are never markup
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    setProperty("hovered", false);
}

hover_label::hover_label(const char* object_name, const QString& normal, const QString& hover, QWidget* parent)
    : hover_label(object_name, parent) {
    setStyleSheet(QStringLiteral("QLabel { color: %1; } QLabel[hovered=\"true\"] { color: %2; }").arg(normal, hover));
}

void hover_label::set_hovered(bool hovered) {
    hovered_ = hovered;
    setProperty("hovered", hovered);
    // The style sheet's rules for the property apply only when the label is polished again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void hover_label::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    set_hovered(true);
    setCursor(Qt::PointingHandCursor);
}

void hover_label::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    set_hovered(false);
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
