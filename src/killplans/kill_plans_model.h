#pragma once
// The kill-number window without widgets: what each tab's plan, count, selector and formula
// controls show, the style controls of 大底推荐 and 形态及常用指标荐杀, the loaded custom-kill file,
// and the operations of the window on its plan tables (load, show a formula, save one formula,
// fill a tab's plans with random formulas). The page binds its controls to this state; the later
// pieces of the window (evaluations, dialogs, transfers) read and change the same state.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "killplans/plan_files.h"
#include "killplans/plan_tables.h"
#include "killplans/scs_file.h"
#include "killplans/xtjs_styles.h"

struct tcpstyle;

// The controls of one tab around its plan table.
struct plan_tab_state {
    plan_kind kind = plan_kind::hmsh;
    int plan = 0;                             // cb_<tab>_fa: "方案一" .. "方案十"
    std::vector<std::string> count_items;     // cb_<tab>_gsgs
    std::string formula_count;                // its text
    std::vector<std::string> selector_items;  // the formula-number combo
    std::string selector = "1";               // its text
    std::string formula;                      // the formula edit
    int list_order = 0;                       // cb_<tab>_lbxs
};

// Caption and visibility of one tab for the current lottery type.
struct tdsh_tab_look {
    plan_kind kind;
    std::string caption;
    bool visible = true;
};
// By the type's zone labels, its kind (lotto or digit game) and the extra numbers of the play way:
// 红码杀尾 for lotto games, 大底推荐 for digit games, 蓝码杀号 with one extra number or more,
// 副区定胆 with two or more.
std::array<tdsh_tab_look, plan_kind_count> tdsh_tab_looks(const tcpstyle& type, int extra_count);

// "1" .. "n".
std::vector<std::string> number_items(int n);

class kill_plans_model {
public:
    explicit kill_plans_model(kill_plan_tables& tables = kill_plans(), std::mt19937_64* random = nullptr);

    plan_tab_state& tab(plan_kind kind) { return tabs_[static_cast<std::size_t>(kind)]; }
    const plan_tab_state& tab(plan_kind kind) const { return tabs_[static_cast<std::size_t>(kind)]; }
    kill_plan_tables& tables() { return tables_; }
    const plan_table& table(plan_kind kind) const { return tables_.of(kind); }
    // The lottery type whose files the tables hold.
    int loaded_type() const { return loaded_type_; }

    // The window's creation: the 常用指标 list, the count and selector items with their defaults,
    // every plan table of the current type.
    void create();
    // Every table but selfsh_plans from the current type's files (creation, a profile load, and a
    // type or play-way change, so a later save writes the plans of the type it shows).
    void load_plan_files();

    // 大底推荐: "大底类型" chose another style: its file is loaded, the count set to "50".
    ddtj_style ddtj() const { return ddtj_; }
    void set_ddtj_style(ddtj_style style);
    // 形态及常用指标荐杀: the style controls changed: the style's file is loaded.
    const xtjs_choice& xtjs() const { return xtjs_; }
    void set_xtjs_choice(const xtjs_choice& choice);
    // The items of combo_xtjs_zb.
    const std::vector<std::string>& xtjs_items() const { return xtjs_items_; }
    // The style of the 形态 choice; a refused one is said why unless say_why is false.
    std::optional<xtjs_style> xtjs_style_now(bool say_why = true) const;

    // The plan or the selector changed: the formula edit shows that formula.
    void show_formula(plan_kind kind);
    // The count changed: the selector lists "1" .. count and shows "1".
    void count_changed(plan_kind kind);
    // The count and the selector as numbers (conversion_error for a text that is none).
    int formula_count(plan_kind kind) const;
    int selector(plan_kind kind) const;
    // Formula slots of a tab in use: N, for 大底推荐 that of its style.
    int slots_in_use(plan_kind kind) const;

    // "确认修改": the formula edit becomes formula (selector) of the chosen plan and the tab's file
    // is rewritten. False, with the table and the file as they were, when the file could not be
    // written (a message names it). A 形态 style without a file, or 自定义杀 before a file is
    // loaded, keeps the formula in the table only.
    bool save_formula(plan_kind kind);
    // A generated plan: formulas 1..n of the chosen plan become `formulas`, the file is rewritten
    // and the edit shows the selected formula. False, with nothing changed, as save_formula.
    bool save_plan_formulas(plan_kind kind, const std::vector<std::string>& formulas);
    // The 常用指标 list was edited: its items again from save/tdsh/xtjs_zb.txt, the first chosen.
    void reload_xtjs_items();
    // "随机所有方案": asks; Yes fills every plan of the tab with random formulas of its range and
    // saves them as a save does; No changes nothing. `caption` is the tab's caption.
    bool randomise_plans(plan_kind kind, const std::string& caption);
    // The value range of the random formulas of a tab.
    std::pair<int, int> random_range(plan_kind kind) const;

    // 自定义杀: the loaded ".scs" file (none until one is loaded).
    const std::optional<std::string>& selfsh_file() const { return selfsh_file_; }
    const scs_plans& selfsh() const { return selfsh_; }
    // Reads the file; a refused file changes nothing. True when loaded.
    bool load_selfsh_file(const std::string& path);

    // The kept choices of "save/control.ini" ([tdsh]) into the tabs, and one tab's back.
    void apply_control_file();
    void store_controls(plan_kind kind) const;

private:
    std::mt19937_64& random() const;
    bool commit(plan_kind kind, plan_table candidate);
    void load_ddtj();
    void load_xtjs();

    kill_plan_tables& tables_;
    std::mt19937_64* random_;
    std::array<plan_tab_state, plan_kind_count> tabs_{};
    int loaded_type_ = 0;
    ddtj_style ddtj_ = ddtj_style::single;
    xtjs_choice xtjs_{};
    std::vector<std::string> xtjs_items_;
    std::optional<std::string> selfsh_file_;
    scs_plans selfsh_;
};
