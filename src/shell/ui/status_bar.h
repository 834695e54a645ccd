#pragma once
// The four live labels at the bottom of the main window: two status labels and two tickers. Each
// changes colour and cursor while the mouse is over it and reports a press of any button.
#include <QLabel>
#include <QString>

class hover_label : public QLabel {
    Q_OBJECT
public:
    // Colours as style-sheet colour names: the normal one and the one under the mouse.
    hover_label(const char* object_name, const QString& normal, const QString& hover, QWidget* parent);

    bool hovered() const { return hovered_; }

signals:
    void pressed();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void set_colour(const QString& colour);

    QString normal_;
    QString hover_;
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
