#pragma once
// The four live labels at the bottom of the main window: two status labels and two tickers. Each
// changes colour and cursor while the mouse is over it and reports a press of any button. The
// colours come from style-sheet rules by object name and the "hovered" property: the skin's, so that
// every skin can keep them readable, or in the plain look the label's own (wear_live_colours).
#include <QLabel>
#include <QString>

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
// fill and one text output a tick. text() holds the notice on show.
class ticker_label final : public hover_label {
    Q_OBJECT
public:
    using hover_label::hover_label;

    // The notice on show and where its top-left corner stands (label coordinates).
    void show_at(const QString& text, int x, int y);
    int text_x() const { return x_; }
    int text_y() const { return y_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x_ = 1;
    int y_ = 1;
};
