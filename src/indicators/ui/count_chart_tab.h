#pragma once
// "出现次数统计图": how often each value occurred over the last N draws or an issue range, as a bar
// chart beside a pie chart, in value order or ordered by count.
#include "indicators/ui/analysis_tab.h"

class QCheckBox;
class QRadioButton;
class count_chart_view;
class draw_range_choice;

class count_chart_tab final : public analysis_tab {
    Q_OBJECT
public:
    explicit count_chart_tab(Tf_zbpxz& window);
    void series_reset(const analysis_window_model::reset_effects& effects) override;
    void shown() override;

private:
    // Counts with the tab's choices and shows the pair.
    void recount();
    void redraw();

    std::vector<tvalue_count> counts_;
    draw_range_choice* range_;
    QRadioButton* rb_appcs_xscs;
    QRadioButton* rb_appcs_xsbfb;
    QRadioButton* rb_appcs_regular;
    QRadioButton* rb_appcs_sx;
    QRadioButton* rb_appcs_jx;
    QCheckBox* cb_appcs_3d;
    QCheckBox* cb_appcs_showall;
    count_chart_view* charts_;
};
