#pragma once
// The picture of the trend charts: an image painted by the tab, shown as it is, with the dotted
// crosshair under the mouse drawn over it on every repaint (nothing to erase).
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

class zsd_picture final : public QWidget {
public:
    explicit zsd_picture(QWidget* parent = nullptr);

    QImage image;
    // The crosshair's position, (-1, -1) for none; every new image clears it.
    QPoint crosshair{-1, -1};
    std::function<void()> clicked;
    std::function<void()> resized;
    std::function<void(QPoint global)> context_menu;

    void new_image(QImage picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
