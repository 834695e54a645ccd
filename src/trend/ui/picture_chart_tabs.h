#pragma once
// The picture chart tabs of the trend page: "间隔分析" (ts_jgd), "离中量" (ts_average), "号码遗漏走势"
// (ts_dgqzylzs) and "副号遗漏走势" (ts_fhylzs). The four pictures share one crosshair.
#include <QWidget>

#include "indicators/series_statistics.h"
#include "trend/ui/trend_tab.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class picture_chart;

class interval_chart_tab final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit interval_chart_tab(QWidget* parent);
    QWidget* widget() override { return this; }
    // The start 36 draws before the newest, then the chart.
    void tab_shown() override;
    void wheel_step(int direction) override;
    int32_t start_row() const { return start_row_; }

private:
    void draw();
    int32_t start_row_ = 1;
    picture_chart* i_jgd;
    QComboBox* cb_jgfxqs;
    QRadioButton* rb_hmjgd;
    QRadioButton* rb_zhflag;
    QComboBox* cb_jjfx_showstyle;
    QScrollBar* sb_jgd_h;
};

class deviation_chart_tab final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit deviation_chart_tab(QWidget* parent);
    QWidget* widget() override { return this; }
    // The chart from where work_set stands.
    void tab_shown() override;
    void wheel_step(int direction) override;

private:
    void draw();
    int32_t start_row_ = 1;
    picture_chart* i_average;
    QRadioButton* rb_average;
    QRadioButton* rb_bzc;
    QRadioButton* rb_lsxs;
    QComboBox* cb_averageqs;
    QScrollBar* sb_average_h;
};

class omission_trend_tab final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    // extra: "副号遗漏走势" (the extra numbers, page buttons), else "号码遗漏走势".
    omission_trend_tab(bool extra, QWidget* parent);
    QWidget* widget() override { return this; }
    void tab_shown() override;
    void wheel_step(int direction) override;
    const value_runs& runs() const { return runs_; }

private:
    // build_main_omission_series / build_extra_omission_series for the chosen number, then the chart.
    void build_and_draw();
    void show_from(std::size_t first);
    bool extra_;
    value_runs runs_;
    picture_chart* picture_;
    QComboBox* number_;
    QScrollBar* scroll_ = nullptr;
};
