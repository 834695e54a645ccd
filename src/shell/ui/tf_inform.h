#pragma once
// The new-draw notice: a small borderless window that floats above the others in the bottom right
// corner of the desktop without taking the focus, with the newest draw and a "快速更新" link. Its
// shape comes from "pic/inform_form.bmp" (pure blue pixels are cut away); without the picture it
// is a plain rectangle.
#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;
class hover_label;

class Tf_inform final : public QWidget {
    Q_OBJECT
public:
    explicit Tf_inform(QWidget* parent = nullptr);

    // "快速更新": the main window's quick update (the window is hidden afterwards).
    std::function<void()> quick_update;

    // Fills l_info (plain text) and shows the window in the corner without activating it.
    void show_notice(const QString& text);
    QString info_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1;
    QLabel* l_info;
    QToolButton* SpeedButton1;
    hover_label* l_status_info1;

    void fit_to_text();
    void shape_from_picture();
    void place_in_corner();
    void l_status_info1MouseDown();

    QImage picture_;        // the file as loaded
    QImage inform_bitmap_;  // the picture stretched to the window
};

// The one notice window, created on first use and kept.
Tf_inform* f_inform();
