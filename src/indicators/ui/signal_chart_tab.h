#pragma once
// The first tab of the analysis window, "信号图" (ts_ftc): the view choices, the signal types, the
// chart with its paging and zoom, the signal grid, and the buttons "过滤设置" and "指标代码".
#include "indicators/signal_chart_model.h"
#include "indicators/ui/analysis_tab.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QScrollBar;
class signal_chart_view;
class signal_grid_view;

class signal_chart_tab final : public analysis_tab {
    Q_OBJECT
public:
    explicit signal_chart_tab(Tf_zbpxz& window);

    void series_reset(const analysis_window_model::reset_effects& effects) override;
    void shown() override;

    const signal_chart_model& chart_model() const { return model_; }

private:
    bool active() const;
    QHBoxLayout* make_choices_row();
    QHBoxLayout* make_tools_row();
    QHBoxLayout* make_signal_grid_row();
    void connect_controls();
    void view_clicked(signal_view view);
    void signal_clicked(signal_kind kind);
    void show_choices();
    void show_chart();
    void show_page();
    void show_grid();
    void sb_ftc_hScroll(int position);
    void bb_ftc_largerClick();
    void bb_ftc_smallerClick();
    void n_chart_setClick();

    signal_chart_model model_;
    QRadioButton* view_buttons_[6];
    QRadioButton* signal_buttons_[4];
    QComboBox* cb_ftc_ysd;
    QComboBox* cb_ftc_dxd;
    QComboBox* cb_ftc_showstyle;
    QCheckBox* cb_ftc_limit_y;
    QComboBox* cb_ftc_y_max;
    QPushButton* b_ftc_filter;
    QPushButton* b_zbcode;
    signal_chart_view* Chart_ftc;
    QScrollBar* sb_ftc_h;
    signal_grid_view* sg_ftc_signal;
};

// Makes the signal tab the content of the "信号图" page of analysis windows made from now on.
void register_signal_chart_tab();
