#pragma once
// One tab of the kill-number window: its result grid above, and below it the group box with the
// controls every tab has (start issue, plan, formula count, formula number and edit, list order,
// start, assist input and save) and a row for the tab's own controls. The controls stay inside:
// the window binds the tab's signals to the tab's state in kill_plans_model, the commands read
// the choices as values, and the evaluations hand the grid to show.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "killplans/kill_plans_model.h"
#include "killplans/plan_evaluation.h"
#include "killplans/plan_grid_look.h"
#include "killplans/ui/tdsh_command_ids.h"

class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class job_control;
class plan_grid_model;

// What the tab's controls show, as the user left them.
struct plan_tab_choices {
    std::optional<int32_t> start_issue;  // none while the box chooses no issue
    int32_t rows_from_start = 0;         // the draws from the start issue to the newest (all without one)
    std::string formula_count;           // as the box shows it, perhaps not a number
    int plan = 0;                        // 0 for "方案一"
};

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
    plan_tab_choices choices() const;

    // The issues the start-issue box offers, a list the tabs share (each box keeps its own choice).
    void use_issue_list(QAbstractItemModel* issues);
    // The start issue so that the last `rows` draws are shown (none when there are no draws).
    void show_last_draws(int rows);
    // The count as if typed into the box: the change handler keeps it, or refuses it and the box
    // shows the kept count again. True when the box shows `count` afterwards.
    bool enter_formula_count(const QString& count);
    QString formula_text() const;
    void set_formula(const QString& formula);
    QString memo_text() const;
    // The result grid with the column widths and current cell it asks for.
    void show_grid(plan_grid grid, plan_grid_style style);
    // The job runs with the tab's bar following it from empty; the result and errors are
    // run_long_job's. The bar stays where the job left it until fill_progress.
    bool run_job(const std::string& text, const std::function<void(job_control&)>& work);
    void fill_progress();
    // "确认修改", "单个公式搜索" and "优化当前方案" (自定义杀: off until a file is loaded).
    void set_edit_buttons_enabled(bool on);
    // The row under the common buttons that 大底推荐, 形态 and 自定义杀 fill with their own controls.
    void add_own_control(QWidget* control, int stretch = 0);
    void end_own_row();
    // The tab's button of that object name on or off; a name the tab has no button of changes
    // nothing.
    void enable_button(const char* name, bool on);

signals:
    void start_clicked();
    void start_issue_chosen();
    void plan_chosen(int plan);
    void formula_count_entered(const QString& count);
    void selector_entered(const QString& number);
    void formula_edited(const QString& formula);
    void list_order_chosen(int order);
    // A statistics or export button: the command it runs.
    void command_clicked(tdsh_command_id command);
    void confirm_clicked();
    // "单个公式搜索" or "优化当前方案": the command it runs (a tab without a search of its own
    // confirms instead).
    void search_clicked(tdsh_command_id command);
    void assist_clicked();
    void grid_menu_requested();
    void row_pressed(int row);

private:
    void make_grid();
    void make_controls();
    void lay_out_controls();
    void connect_controls();
    // A press on a row lists the row's values in the memo.
    void list_row(int row);

    plan_kind kind_;
    QTableView* grid_;  // sg_<tab>
    plan_grid_model* grid_model_;
    QComboBox* start_issue_;                    // cb_<tab>_qsq
    QComboBox* plan_;                           // cb_<tab>_fa
    QComboBox* formula_count_;                  // cb_<tab>_gsgs
    QComboBox* selector_;                       // cb_<tab>_shgs, _tdgs or _ddgs
    QLineEdit* formula_;                        // e_<tab>
    QComboBox* list_order_ = nullptr;           // cb_<tab>_lbxs; none on 大底推荐
    QPushButton* start_;                        // b_<tab>_start
    QPushButton* statistics_;                   // b_<tab>_jq "频率统计" or "交集统计"
    QPushButton* export_data_ = nullptr;        // "导出杀号数据" etc.; none on 形态 (its grid menu has it)
    QPushButton* period_statistics_ = nullptr;  // b_hmsh_tj "多期统计", on 不定位杀号 only
    QPushButton* random_statistics_ = nullptr;  // b_hmsh_dctj "随机统计演绎", on 不定位杀号 only
    QPushButton* assist_;                       // 辅助输入
    QPushButton* save_;                         // b_<tab>_save
    QPushButton* search_ = nullptr;    // b_<tab>_gsss "单个公式搜索"; none on 形态 (its grid menu has it)
    QPushButton* optimise_ = nullptr;  // b_<tab>_rebuildfa "优化当前方案"; likewise
    QPlainTextEdit* memo_;             // m_<tab>_hm
    QProgressBar* progress_;           // pb_<tab>
    QGroupBox* box_;                   // the controls under the grid
    QHBoxLayout* own_row_;             // the tab's own controls
};

// The lines the tab's memo starts with, until a row of the grid is pressed.
QString memo_hint(plan_kind kind);

// "方案一" .. "方案十".
const QStringList& plan_names();
