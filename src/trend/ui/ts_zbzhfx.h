#pragma once
// The tab "指标组合" (ts_zbzhfx): up to seven indicators of each draw as one combination, a
// function of it charted over the working draws, the saved sets of "save/zbzhfx_N.txt" and the
// hand-overs to the analysis and the combination window.
#include <array>

#include "trend/indicator_combination.h"
#include "trend/ui/series_chart_tab.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

class ts_zbzhfx final : public series_chart_tab {
    Q_OBJECT
public:
    explicit ts_zbzhfx(QWidget* parent = nullptr);
    std::string build_formula() const override;
    std::string chart_title(const std::string& formula) const override;
    void fill_chart() override;
    void tab_shown() override;
    void lottery_changed() override;

    combination_params params() const;
    // "指标剖析": the formula goes to the indicator management page, which analyses it.
    void zbpx_click() override;

signals:
    void combination_list_changed();

private:
    // What the controls do, connected to them when the window is built.
    void lb_zbzhfx_styleClick();
    void e_ztjClick();
    void b_zbzhfx_setClick();
    // "指标组合设置": the list of database/zbzh.zbz in its editor; OK (the file written) is told.
    void b_zbzh_setClick();
    void pick_indicator(int index);

    void set_function(combination_function f);
    std::array<QLineEdit*, 7> edits_{};
    QListWidget* lb_zbzhfx_style;
    QComboBox* cb_zbzhfx_qs;
    QGroupBox* gb_zbzh_tz;
    QListWidget* lb_zbzhfx;
    std::array<QRadioButton*, 7> functions_{};
    QLineEdit* e_ztj;
    QGroupBox* gb_zbzh_param;
    std::array<QLabel*, 5> param_labels_{};
    std::array<QComboBox*, 5> param_boxes_{};
};
