#pragma once
// "分布图": the distribution chart of the trend page with its scroll bars, its two views, the
// pattern marking, the cold/hot settings, the selection-row menu and the auto-scroll.
#include <QTimer>
#include <QWidget>

#include "trend/distribution_chart.h"
#include "trend/ui/trend_tab.h"

class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class scroll_menu;
class trend_distribution_image;

class trend_distribution_tab final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit trend_distribution_tab(QWidget* parent);

    QWidget* widget() override { return this; }
    void page_shown() override;
    void tab_shown() override;
    void tab_hidden() override { active_ = false; }
    void wheel_step(int direction) override;

    // Builds the view of the checked radio button for the image's size and repaints it.
    void draw();
    distribution_chart& chart() const;
    // A mouse button at a point of the image.
    void image_pressed(QPoint at, Qt::MouseButton button, QPoint global);

private:
    void update_scroll_bars();
    void cold_hot_settings();
    void picks_to_forecast();
    void scroll_tick();

    bool active_ = false;
    trend_distribution_image* i_fbd;
    QScrollBar* sb_fbd_v;
    QScrollBar* sb_fbd_h;
    QRadioButton* rb_fbd_gl;
    QRadioButton* rb_fbd_lwr;
    QComboBox* cb_fbd;
    QPushButton* b_fbd_lwr;
    QPushButton* b_fbd_refresh;
    QTimer* t_redfbd_scroll;
    scroll_menu* pm1;
    QMenu* pm2;
};
