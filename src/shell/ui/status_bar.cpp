/*
 * Gives labels a hover look and a press signal, and draws moving text cheaply. Mouse events set
 * the "hovered" property, which the style sheet turns into a colour; the ticker reads that colour
 * back from its palette when it paints. Position, prepared layout and text width are shared
 * between show_at, which changes them, and paintEvent, which only draws them.
 */
#include "shell/ui/status_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QTransform>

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

ticker_label::ticker_label(const char* object_name, QWidget* parent) : hover_label(object_name, parent) {
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The two extra units of width on each side cover slanted or wide glyphs: text 50 wide and 16 high
// at (1, 1) gives a rectangle from (-1, 0), 54 wide and 18 high.
QRect ticker_label::text_rect() const {
    return QRect(x_, y_, text_width_, fontMetrics().height()).adjusted(-2, -1, 2, 1);
}

void ticker_label::lay_text_out() {
    layout_.setTextFormat(Qt::PlainText);
    layout_.setText(text());
    layout_.prepare(QTransform(), font());
    text_width_ = fontMetrics().horizontalAdvance(text());
}

QSize ticker_label::text_size(const std::string& text) {
    // The validity test is needed besides the comparison: an empty text equals the initial
    // measured_ although nothing has been measured yet.
    if (!measured_size_.isValid() || text != measured_) {
        const QFontMetrics fm = fontMetrics();
        measured_ = text;
        measured_size_ = QSize(fm.horizontalAdvance(QString::fromStdString(text)), fm.height());
    }
    return measured_size_;
}

void ticker_label::changeEvent(QEvent* event) {
    hover_label::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // An invalid size forces the next text_size() to measure again, even for the same text.
        measured_size_ = QSize();
        lay_text_out();
    }
}

void ticker_label::show_at(const QString& text, int x, int y) {
    if (text != this->text()) {
        setText(text);
        lay_text_out();
        x_ = x;
        y_ = y;
        update();
        return;
    }
    if (x == x_ && y == y_) return;
    // Taken before the offset changes; otherwise the old place would not be repainted and would
    // leave a trail.
    const QRect before = text_rect();
    x_ = x;
    y_ = y;
    update(QRegion(before).united(text_rect()));
}

void ticker_label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painting is clipped to the region given to update(), so filling the full rectangle costs
    // only the part that changed.
    p.fillRect(rect(), palette().color(backgroundRole()));
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawStaticText(x_, y_, layout_);
}
