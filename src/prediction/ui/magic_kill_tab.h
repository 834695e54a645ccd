#pragma once
// The tab "魔力定杀组合" (ts_mlszh) of the prediction page: the scheme-set list on the left
// ("方案编辑"), the picked set's plans as ticked lines and the analysis controls on the right
// ("方案分项及操作"), the result grid below. A widget of its own, so that the page docks it and
// tests create it alone.
#include <QWidget>
#include <cstdint>

#include "prediction/magic_kill_analysis.h"
#include "prediction/magic_kill_schemes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableView;
struct magic_grid_row;
template <class Row>
class value_table_model;

// "开始分析" without a set to analyse (none made yet, or the last one deleted).
inline constexpr const char* no_scheme_to_analyse_text =
    "没有可分析的方案，请先在方案列表中选择一个方案（或点击“增加”新建方案），再点击开始分析。";
// The two optimisers without a set to optimise.
inline constexpr const char* no_scheme_to_optimise_text =
    "没有可优化的方案，请先在方案列表中选择一个方案（或点击“增加”新建方案），再点击优化。";

class magic_kill_tab final : public QWidget {
    Q_OBJECT
public:
    explicit magic_kill_tab(QWidget* parent = nullptr);

    // The draws changed: the start issues are filled again (the last 100 draws by default).
    void draws_changed();
    // The sets were reloaded for another lottery type: the list anew, the first set's plans shown,
    // no line highlighted, nothing run.
    void lottery_changed();

    // 开始分析 on the picked set; the page runs it too as the tab shows.
    void b_mlszh_startClick();

    const magic_kill_scheme_list& schemes() const { return list_; }
    const magic_kill_result& last_result() const { return result_; }
    // The page's bar that follows the analysis; none (the default) when the tab stands alone.
    void set_progress_bar(QProgressBar* bar) { progress = bar; }

signals:
    // 形成条件组: the page turns the forecast predictions into conditions.
    void conditions_requested();
    // 当前魔力定杀形成条件: the plan under the last right click into a single condition.
    void condition_requested(int32_t col);

private:
    // What the controls do, connected to them when the window is built.
    void lb_mlszhClick();
    void clb_mlszhClickCheck();
    void b_mlszh_historyClick();
    void b_mlszh_addfaClick();
    void b_mlszh_modifyfaClick();
    void b_mlszh_upClick();
    void b_mlszh_downClick();
    void b_mlszh_deleteClick();
    void n_mlszh_clearClick();
    void N_mlszh_addacloneClick();
    void n_mlszh_cloneClick();
    void b_mlszh_yhfaClick();
    void b_mlsz_yhfa_gssClick();

    // The panels: the scheme sets with their buttons (left), the plans and the analysis controls
    // (right), the result grid with its menu (below).
    QGroupBox* make_schemes_panel();
    QGroupBox* make_operations_panel();
    QTableView* make_result_grid();
    void fill_scheme_names();
    void fill_plan_lines();
    void set_results_enabled(bool on);

    magic_kill_scheme_list list_;
    magic_kill_result result_;
    int32_t popup_col_ = -1;
    QListWidget* lb_mlszh;
    QListWidget* clb_mlszh;
    QComboBox* cb_mlszh_qsq;
    QPushButton* b_mlszh_start;
    QPushButton* b_mlszh_history;
    QPushButton* b_mlszh_tjz;
    QPushButton* b_mlszh_dtj;
    QPushButton* b_mlszh_yhfa;
    QPushButton* b_mlsz_yhfa_gss;
    QCheckBox* cb_mlszh_showzbz;
    QCheckBox* cb_show_total;
    QTableView* sg_mlszh;
    value_table_model<magic_grid_row>* grid_model;
    QProgressBar* progress = nullptr;
    QMenu* pm_mlszh_fa;
    QMenu* pm_mlszh;
    QAction* n_mlszh_tj;
};
