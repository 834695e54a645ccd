#pragma once
// The tabs "形态走势" (ts_zbzhxt) and "形态图表" (ts_zhxtdb): the joint pattern of two or three
// indicators charted draw by draw and listed in a table, with the shared indicator group, the
// common combinations of "save/zbzhxt_N.txt" and the pattern filters "过滤设置".
#include <array>
#include <map>

#include "trend/pattern_series.h"
#include "trend/ui/series_chart_tab.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableView;
template <class Row>
class value_table_model;

class ts_zbzhxt final : public series_chart_tab {
    Q_OBJECT
public:
    explicit ts_zbzhxt(QWidget* parent = nullptr);
    std::string build_formula() const override;
    void fill_chart() override;
    void tab_shown() override;
    void lottery_changed() override;

    // The checked pattern kind (22 + index for "更多组合指标").
    int32_t pattern_kind() const;
    bool three() const;
    std::vector<std::string> codes() const;

private:
    // What the controls do, connected to them when the window is built.
    void rb_zbzhxt_2Click();
    void rb_zbzhxt_3Click();
    void cb_zbzhxt_styleChange();
    void b_zbzhxt_filtersetClick();
    void pick_indicator(int index);

    void show_group();
    QRadioButton* rb_zbzhxt_2;
    QRadioButton* rb_zbzhxt_3;
    std::array<QLineEdit*, 3> edits_{};
    QComboBox* cb_zbzhxt_style;
    std::vector<QRadioButton*> kinds_;
    QRadioButton* rb_morezhzb;
    QComboBox* cb_morezhzb;
    QPlainTextEdit* m_zbzhxt;
};

class ts_zhxtdb final : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit ts_zhxtdb(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void tab_shown() override;
    void lottery_changed() override;

    bool three() const;
    void fill_pattern_table();
    const pattern_table& table() const { return table_; }

private:
    // What the controls do, connected to them when the window is built.
    void cb_zhxtdb_styleChange();
    // "过滤设置" of the right-clicked column.
    void n_xtdb_filterClick(int column);

    void show_group();
    value_table_model<std::vector<std::string>>* table_model_;
    QTableView* sg_zhxtdb;
    QComboBox* cb_zhxtdb_startfrom;
    QComboBox* cb_zhxtdb_to;
    QRadioButton* rb_zhxtdb_2zb;
    QRadioButton* rb_zhxtdb_3zb;
    std::array<QLineEdit*, 3> edits_{};
    QComboBox* cb_zhxtdb_style;
    pattern_table table_;
};

// The pattern filter of both tabs: picker over the kind's values, then the custom condition; the
// further kinds through the combination window's own add-condition.
void pattern_filter(int32_t kind, bool three, const std::vector<std::string>& codes);
