#pragma once
// The tab "指标走势" of the trend page: the indicator tree, the indicator chart and the chart of a
// feature of it, scrolling (by bar, wheel or timer) and zoom, the run statistics, the chart
// properties and the hand-over to the combination window.
#include <QTimer>
#include <QWidget>

#include "indicators/auto_scroll.h"
#include "store/ui/qt_canvas.h"
#include "trend/indicator_trend.h"
#include "trend/ui/indicator_tree_tab.h"
#include "trend/ui/trend_tab.h"

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QTreeWidget;
class zsd_picture;

class ts_zbzs final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit ts_zbzs(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void tab_shown() override { ts_zbzsShow(); }
    void refresh_after_draws() override { b_zbzs_refreshClick(); }
    void draws_changed() override;
    void settings_loaded() override { tree_.fill(); }
    void indicators_changed() override { tree_.fill(); }
    void wheel_step(int direction) override;

    const indicator_trend_model& model() const { return model_; }
    // What the picture shows now (for tests and screenshots).
    const QImage& picture() const;

    void refresh();
    void draw();

private:
    // What the controls do, connected to them when the window is built.
    void ts_zbzsShow();
    void b_zbzs_refreshClick();

    void make_control_panel();
    QGroupBox* make_feature_box();
    QWidget* make_main_panel();
    void make_menu();
    void show_statistics();
    bool read_choice(trend_feature_choice& choice);
    void sync_scroll_bar();
    void Button6Click();
    void b_zbzs_smallClick();
    void b_zbzs_extendtoClick();
    void cb_zbzs_showzbtzChange(int index);
    void sb_zbzs_hChange(int position);
    void p_zbzs_ifshowClick();
    void m_zbzs_db_propertyClick();
    void m_zbzs_zbtozqClick();
    void m_zbzs_tztozqClick();
    void b_zbzs_pxClick();
    void t_zbzs_scrollTimer();
    void set_scroll_running(bool running);
    void set_scroll_speed(scroll_speed speed);
    bool tab_active() const;

    indicator_trend_model model_;
    bool series_stale_ = true;  // the indicator is evaluated again at the next refresh
    QWidget* p_zbzs_control;
    QToolButton* p_zbzs_ifshow;
    QTreeWidget* tv_zbzs;
    indicator_tree_choice tree_;
    QComboBox* cb_zbzs_showzbtz;
    QGroupBox* gb_zbzs_tzxx;
    QRadioButton* rb_zbzs_tz;
    QRadioButton* rb_zbzs_dx;
    QRadioButton* rb_zbzs_ys;
    QComboBox* cb_zbzs_tz;
    QComboBox* cb_zbzs_zjz;
    QComboBox* cb_zbzs_ys;
    zsd_picture* i_zbzs;
    QScrollBar* sb_zbzs_h;
    QPlainTextEdit* m_zbzs_tj;
    QMenu* pm4;
    QAction* n_zbzs_start;
    QAction* n_zbzs_stop;
    QAction* n_zbzs_scroll_down;
    QAction* n_zbzs_scroll_up;
    std::array<QAction*, 4> speed_items_{};
    QTimer t_zbzs_scroll;
    scroll_menu_state scroll_;
};

void register_indicator_trend_tab();
