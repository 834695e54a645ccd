#pragma once
// The page "定胆杀号" (f_tdsh, caption "提胆与杀号"): eight tabs, each a plan table with its
// controls around a result grid (plan_tab_panel), the style controls of 大底推荐 and 形态及常用指标
// 荐杀, and the two grid menus. The state of the tabs is kill_plans_model; the evaluations and the
// commands of later pieces plug in through tdsh_frame_registry.h.
#include <QWidget>
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/kill_plans_model.h"
#include "shell/page_broadcaster.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QStringListModel;
class QTabWidget;
class plan_tab_panel;
class xtjs_style_box;
struct plan_evaluation_result;
enum class tdsh_command_id;

class Tf_tdsh final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_tdsh(QWidget* owner = nullptr);
    ~Tf_tdsh() override;

    // The one page the main window made (none before it or after it closed).
    static Tf_tdsh* open_page();

    // msg_draws_changed: the start-issue lists, then the active tab again while the page shows.
    // msg_lottery_changed: the kept choices and the plan tables of the type now chosen, then the
    // captions and tabs of that type.
    void handle_message(int message) override;
    // After a profile was unpacked: every plan table again from its file.
    void reload_plan_files();

    kill_plans_model& model() { return model_; }
    // The tab of that kind for the page's commands, which use its typed calls; its controls stay
    // inside it.
    plan_tab_panel* panel(plan_kind kind) const { return panels_[static_cast<std::size_t>(kind)]; }
    // The caption the tab shows for the lottery type.
    std::string tab_caption(plan_kind kind) const;
    // The kind of the tab in front.
    plan_kind active_kind() const;
    // The plan as the user chooses it in the tab's plan box: kept, its formula shown, evaluated.
    void choose_plan(plan_kind kind, int plan);
    // Runs the tab's evaluation (its start button).
    void evaluate(plan_kind kind);
    // Whether the evaluation running now was started by showing the page or a tab, which shows no
    // message box.
    bool evaluating_on_show() const { return evaluating_on_show_; }
    // "随机所有方案" on the tab in front.
    void randomise_active_tab();
    // The start issue the tab's combo shows (0 when it shows none).
    int32_t start_issue(plan_kind kind) const;
    // A dialog found a formula for the tab: the edit shows it and it is saved as "确认修改" saves.
    void save_found_formula(plan_kind kind, const std::string& formula);
    // A dialog generated the first formulas of the chosen plan: stored, written, shown, evaluated.
    void save_found_plans(plan_kind kind, const std::vector<std::string>& formulas);
    // What the tab's grid shows (its grid moved out): kept by the evaluation, read by the rankings.
    void keep_shown_result(plan_kind kind, std::shared_ptr<const plan_evaluation_result> result) {
        shown_[static_cast<std::size_t>(kind)] = std::move(result);
    }
    const plan_evaluation_result* shown_result(plan_kind kind) const {
        return shown_[static_cast<std::size_t>(kind)].get();
    }
    // The 常用指标 list was edited: its combo refilled, the first item chosen and evaluated.
    void indicator_list_edited();

protected:
    // The captions and tabs of the lottery type, then the tab in front is evaluated.
    void showEvent(QShowEvent* event) override;

private:
    void form_show();
    // The tab in front is evaluated as its showing does.
    void evaluate_shown();
    void run_evaluation(plan_kind kind, bool on_show);
    void wm_draws_changed();
    void wm_lottery_changed();
    void show_tab(plan_kind kind);
    void show_all_tabs();
    void connect_panel(plan_tab_panel* panel);
    // "确认修改": the edit stored as the chosen formula, the file rewritten, the tab evaluated.
    void confirm_edit(plan_kind kind);
    // A search or optimisation button or menu entry: the dialog registered as its command, or
    // without one the edit stored as a confirm does.
    void run_or_confirm(tdsh_command_id command, plan_kind kind);
    void add_ddtj_controls(plan_tab_panel* panel);
    void add_xtjs_controls(plan_tab_panel* panel);
    void add_selfsh_controls(plan_tab_panel* panel);
    // The row of formula-set tools under a tab's controls (the 形态 tab has them in its menu and
    // only the button that opens it).
    void add_tool_buttons(plan_tab_panel* panel);
    void b_selfsh_loadClick();
    // "新建指标杀值": a picked indicator, its range over the history and the tab's plans written as
    // a new file of the user's naming, which is then loaded as "载入指标杀值" loads one.
    void b_selfsh_newClick();
    void open_selfsh_file(const std::string& path);
    void show_selfsh_fields();
    QMenu* make_menu(const char* name, bool xtjs);

    kill_plans_model model_;
    QTabWidget* pc_tdsh;
    std::array<plan_tab_panel*, plan_kind_count> panels_{};
    // The issues of the draws, one list for every tab's start-issue box (each box keeps its own choice).
    QStringListModel* issues_ = nullptr;
    QComboBox* cb_ddtj_style = nullptr;
    xtjs_style_box* xtjs_styles = nullptr;
    QLineEdit* e_selfsh_zb = nullptr;
    QLineEdit* e_selfsh_zb_caption = nullptr;
    QLineEdit* e_qzfrom = nullptr;
    QLineEdit* e_qzto = nullptr;
    QMenu* pm = nullptr;
    QMenu* pm1 = nullptr;
    std::array<std::shared_ptr<const plan_evaluation_result>, plan_kind_count> shown_{};
    bool evaluating_on_show_ = false;
};
