#pragma once
// What the image tabs of the extra charts page share: the picture painted from the tab's grid, the
// vertical scroll bar over the draws and the horizontal one over the columns, the right-button
// menu of the page, the highlighted draw and the picks of the selection row, and the row of
// controls under the picture. A tab adds its controls and says how its picture is laid.
#include <QImage>
#include <QWidget>

#include "charts/image_chart.h"
#include "charts/ui/moredb_tab.h"
#include "store/ui/grid_painter.h"

class QHBoxLayout;
class QLabel;
class QScrollBar;

// The picture of an image tab; it reports presses and size changes.
class image_chart_view final : public QWidget {
    Q_OBJECT
public:
    explicit image_chart_view(QWidget* parent = nullptr);
    QImage& picture() { return picture_; }

signals:
    void pressed(QPoint at, Qt::MouseButton button, QPoint global);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// Object names of an image tab's picture and scroll bars.
struct image_tab_names {
    const char* image;
    const char* vertical;
    const char* horizontal;
};

class image_chart_tab : public QWidget, public moredb_tab {
    Q_OBJECT
public:
    image_chart_tab(QWidget* parent, moredb_tab_context& context, t_s_grid& grid, const image_tab_names& names);

    QWidget* widget() override { return this; }
    bool is_image() const override { return true; }
    // Showing rebuilds the picture and sets both scroll bars.
    void tab_shown() override;
    void scroll_by(int step) override;
    void clear_selection() override;

    // Lays and paints the picture again ("刷新").
    void refresh();
    // A new choice: the grid forgets its first draw, offset, highlight and picks, then refresh.
    void restart();

    // The tab's grid, its cells created on first use.
    t_s_grid& grid();
    const image_grid_place& place() const { return place_; }

protected:
    // Lays the picture into the grid for a picture of the size; answers where it stands.
    virtual image_grid_place lay(QSize size) = 0;
    virtual image_frame frame() const = 0;
    virtual image_pick_style pick_style() const = 0;
    // The row under the picture where the tab puts its controls.
    QHBoxLayout* controls() const { return controls_; }
    // What the tab says when its groups do not all fit; the tab places it among its controls.
    QLabel* note() const { return note_; }
    // The scroll bars after a rebuild: the draws from the first shown, the columns from the left.
    void set_bars();

    moredb_tab_context& context_;

private:
    // A press on the picture as the mouse gives it.
    void press_at(QPoint at, Qt::MouseButton button, QPoint global = {});

    t_s_grid& grid_;
    grid_painter painter_;
    image_grid_place place_;
    image_chart_view* view_;
    QScrollBar* v_bar_;
    QScrollBar* h_bar_;
    QHBoxLayout* controls_;
    QLabel* note_;
};
