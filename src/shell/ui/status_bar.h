#pragma once
// The four live labels at the bottom of the main window: two status labels and two tickers. Each
// changes colour and cursor while the mouse is over it and reports a press of any button. The
// colours come from style-sheet rules by object name and the "hovered" property: the skin's, so that
// every skin can keep them readable, or in the plain look the label's own (wear_live_colours).
#include <QLabel>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <string>

class hover_label : public QLabel {
    Q_OBJECT
public:
    hover_label(const char* object_name, QWidget* parent);
    // A label with fixed colours of its own (style-sheet colour names, normal and under the mouse),
    // whatever the skin: for a label on a picture of its window.
    hover_label(const char* object_name, const QString& normal, const QString& hover, QWidget* parent);

    bool hovered() const { return hovered_; }

signals:
    void pressed();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void set_hovered(bool hovered);

    bool hovered_ = false;
};

// A ticker label: filled and drawn on its own canvas at the offset the ticker logic gives, one
// fill and one text output a tick. text() holds the notice on show. The ticker runs every 30 ms,
// so a tick costs little: it repaints only where the text stood and where it stands now (nothing
// when it stays), the label fills what it repaints so nothing under it is drawn again, and the
// text is laid out and measured once, not on every tick.
class ticker_label final : public hover_label {
    Q_OBJECT
public:
    ticker_label(const char* object_name, QWidget* parent);

    // The notice on show and where its top-left corner stands (label coordinates).
    void show_at(const QString& text, int x, int y);
    // The size of a text in the label's font; the text measured last is kept.
    QSize text_size(const std::string& text);
    int text_x() const { return x_; }
    int text_y() const { return y_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the text stands, with a pixel around it for the glyphs' overhang.
    QRect text_rect() const;
    // The layout and width of text() in the label's font, after the text or the font changed.
    void lay_text_out();

    int x_ = 1;
    int y_ = 1;
    QStaticText layout_;
    int text_width_ = 0;
    std::string measured_;  // the text text_size() measured last, and its size
    QSize measured_size_;
};
