#pragma once
// "分项统计": the draws of the last N or of an issue range counted by parity, prime/composite,
// zones or remainders, as a bar chart beside a pie chart.
#include "indicators/ui/analysis_tab.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class count_chart_view;
class draw_range_choice;

class itemised_tab final : public analysis_tab {
    Q_OBJECT
public:
    explicit itemised_tab(Tf_zbpxz& window);
    void series_reset(const analysis_window_model::reset_effects& effects) override;
    void shown() override;

private:
    // Counts the draws by class and shows the pair.
    void build_itemised_stats();
    void b_fxtj_fqfwClick();

    QRadioButton* rb_jo;
    QRadioButton* rb_zh;
    QRadioButton* rb_fq;
    QComboBox* combo_fq;
    QRadioButton* rb_ys;
    QComboBox* combo_ys;
    QPushButton* b_fxtj_cxtj;
    QPushButton* b_fxtj_fqfw;
    QRadioButton* rb_fxtj_xscs;
    QRadioButton* rb_fxtj_xsbfb;
    QCheckBox* cb_fxtj_3d;
    draw_range_choice* range_;
    count_chart_view* charts_;
};
