#pragma once
// The picture of the vertical trend chart: the tab draws the grid into it and the widget shows it.
// Mouse moves over the picture are passed on, so the tab can show the note of the column below.
#include <QImage>
#include <QWidget>

class vertical_chart_view : public QWidget {
    Q_OBJECT
public:
    explicit vertical_chart_view(QWidget* parent = nullptr);
    QImage& picture() { return picture_; }

signals:
    void resized();
    void mouse_moved(QPoint at);
    void clicked(QPoint at);
    // A button let go over the picture (picks, highlight, the popup menu).
    void released(QPoint at, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
