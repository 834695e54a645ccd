#pragma once
// One tab of the kill-number window: its result grid above, and below it the group box with the
// controls every tab has (start issue, plan, formula count, formula number and edit, list order,
// start, assist input and save) and a row for the tab's own controls. The window binds the
// controls to the tab's state in kill_plans_model; the evaluations fill the grid and the memo.
#include <QWidget>

#include "killplans/kill_plans_model.h"
#include "killplans/plan_evaluation.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class plan_grid_model;

class plan_tab_panel final : public QWidget {
    Q_OBJECT
public:
    plan_tab_panel(plan_kind kind, QWidget* parent);

    plan_kind kind() const { return kind_; }
    // The grid the tab shows (the last evaluation's) and its current cell, -1 when none.
    const plan_grid& shown_grid() const;
    int current_row() const;
    int current_column() const;
    // The controls show the state; no change handler runs.
    void show_state(const plan_tab_state& state);

    QTableView* grid;  // sg_<tab>
    plan_grid_model* grid_model;
    QComboBox* start_issue;          // cb_<tab>_qsq
    QComboBox* plan;                 // cb_<tab>_fa
    QComboBox* formula_count;        // cb_<tab>_gsgs
    QComboBox* selector;             // cb_<tab>_shgs, _tdgs or _ddgs
    QLineEdit* formula;              // e_<tab>
    QComboBox* list_order;           // cb_<tab>_lbxs; none on 大底推荐
    QPushButton* start;              // b_<tab>_start
    QPushButton* statistics;         // b_<tab>_jq "频率统计" or "交集统计"
    QPushButton* export_data;        // "导出杀号数据" etc.; none on 形态 (its grid menu has it)
    QPushButton* period_statistics;  // b_hmsh_tj "多期统计", on 不定位杀号 only
    QPushButton* random_statistics;  // b_hmsh_dctj "随机统计演绎", on 不定位杀号 only
    QPushButton* assist;             // 辅助输入
    QPushButton* save;               // b_<tab>_save
    QPushButton* search;             // b_<tab>_gsss "单个公式搜索"; none on 形态 (its grid menu has it)
    QPushButton* optimise;           // b_<tab>_rebuildfa "优化当前方案"; likewise
    QPlainTextEdit* memo;            // m_<tab>_hm
    QProgressBar* progress;          // pb_<tab>
    QGroupBox* box;                  // the controls under the grid
    QHBoxLayout* own_row;            // the tab's own controls

private:
    // A press on a row lists the row's values in the memo.
    void row_pressed(int row);

    plan_kind kind_;
};

// The lines the tab's memo starts with, until a row of the grid is pressed.
QString memo_hint(plan_kind kind);

// "方案一" .. "方案十".
const QStringList& plan_names();
