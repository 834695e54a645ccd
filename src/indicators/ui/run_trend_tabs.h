#pragma once
// The two picture tabs over the series statistics: "按期数分段走势" (one figure per segment of draws)
// and "单个取值遗漏走势" (the omissions between the appearances of one value).
#include <vector>

#include "indicators/series_statistics.h"
#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/picture_chart.h"

class QComboBox;
class QScrollBar;

class segment_trend_tab final : public analysis_tab {
    Q_OBJECT
public:
    explicit segment_trend_tab(Tf_zbpxz& window);
    void shown() override;

    const std::vector<tsegment>& segments() const { return segments_; }
    int32_t view_end() const { return view_end_; }

private:
    void build_segments();
    void set_scroll_bar();

    std::vector<tsegment> segments_;
    int32_t view_end_ = 0;
    QComboBox* cb_qdcd;
    QComboBox* cb_wztj;
    QComboBox* cb_xslr;
    picture_chart* i_sjzfdzs;
    QScrollBar* sb_sjzfdzs_h;
};

class single_value_tab final : public analysis_tab {
    Q_OBJECT
public:
    explicit single_value_tab(Tf_zbpxz& window);
    void series_reset(const analysis_window_model::reset_effects& effects) override;
    void shown() override;

    const value_runs& runs() const { return runs_; }

private:
    value_runs runs_;
    QComboBox* cb_dgqzylzs;
    picture_chart* i_dgqzylzs;
    QScrollBar* sb_dgqzylzzs_h;
};
