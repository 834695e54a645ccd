#pragma once
// The common frame of the trend page's series-chart tabs ("扩展系列一", "扩展系列二" and the
// pattern trend): the chart with its scroll bar above a group box of the tab's own parameters, the
// boxes "走势图" and "振幅条形图", "放大"/"缩小", and the hand-overs "指标剖析" and "转至过滤".
// A tab builds its formula; the frame fills the chart from it and keeps the window in step.
#include <QColor>
#include <QWidget>
#include <string>

#include "trend/series_chart_model.h"
#include "trend/ui/trend_tab.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollBar;
class series_chart_view;

class series_chart_tab : public QWidget, public trend_tab {
    Q_OBJECT
public:
    QWidget* widget() override { return this; }
    void tab_shown() override { fill_chart(); }
    void chart_options_changed() override;

    // The tab's formula from its controls; empty when no kind is chosen.
    virtual std::string build_formula() const = 0;
    // The chart's title for the formula: the tab's prefix, the formula and "的走势图".
    virtual std::string chart_title(const std::string& formula) const;
    // The series-chart fill with the tab's formula.
    virtual void fill_chart();

    const series_chart_model& model() const { return model_; }

    void larger_click();
    void smaller_click();
    // "指标剖析": the analysis window on the tab's formula.
    virtual void zbpx_click();
    void tofilter_click();

protected:
    // prefix: the tab's control names ("extend", "extend2", "zbzhxt"); title: the title's start.
    series_chart_tab(const QString& prefix, const std::string& title, QColor top, bool diagonal, QWidget* parent);
    void add_tool_buttons(QHBoxLayout* row, bool filter_button);
    void sync_scroll_bar();
    // No series: the tab before any indicator is chosen.
    void show_empty_chart();

    series_chart_model model_;
    std::string title_prefix_;
    series_chart_view* chart_;
    QScrollBar* scroll_;
    QGroupBox* group_;
    QCheckBox* cb_zsd_;
    QCheckBox* cb_bar_;
    QPushButton* bb_larger_;
    QPushButton* bb_smaller_;
    QPushButton* b_zbpx_;
    QPushButton* b_tofilter_ = nullptr;
};
