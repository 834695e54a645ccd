/*
 * Runs the page of kill and fix plans: one panel per plan kind in a tab widget, with the plans and
 * choices held in model_. A user action arrives as a panel signal, changes the model, is stored
 * where it should last, and is then shown by show_tab() and evaluated. Data flows from model to
 * widgets in show_tab(), while edits travel back through the signal handlers. Searches, statistics
 * and filters are reached through the command table, so their dialogs stay separate from the page.
 * Changes of draws or lottery type come in as messages and refresh the tabs.
 */
#include "killplans/ui/tf_tdsh.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "killplans/scs_new.h"
#include "killplans/ui/forecast_transfers.h"
#include "killplans/ui/formula_set_commands.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tf_collectgs.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/xtjs_style_box.h"
#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/menu_button.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "shell/text_numbers.h"
#include "shell/ui/tf_zbchoose.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// The page that open_page() hands out; null until a constructor has finished and again after that
// page is destroyed.
Tf_tdsh* the_page = nullptr;

constexpr const char* selfsh_file_filter = "自定义杀号(*.scs)|*.scs";

// The evaluation looks at 50 draws before the newest, or at every draw when there are fewer.
constexpr int default_shown_draws = 50;

}  // namespace

Tf_tdsh* Tf_tdsh::open_page() { return the_page; }

// The order matters. Menus come before the tool buttons that open them, the tabs' own controls
// come before show_all_tabs(), which fills them, and the model is created before anything is shown
// from it.
Tf_tdsh::Tf_tdsh(QWidget* owner) : QWidget(owner) {
    setObjectName("f_tdsh");
    setWindowTitle("提胆与杀号");
    pc_tdsh = named(new QTabWidget(this), "pc_tdsh");
    issues_ = new QStringListModel(this);
    for (plan_kind kind : page_order_kinds) {
        auto* panel = new plan_tab_panel(kind, pc_tdsh);
        panel->setObjectName(plan_traits(kind).sheet);
        // Stored by the value of the kind and not by tab position, so the page order can change
        // without disturbing panel(kind).
        panels_[static_cast<std::size_t>(kind)] = panel;
        // One list model serves all panels, so replacing its strings in wm_draws_changed() updates
        // the issue list of each tab.
        panel->use_issue_list(issues_);
        pc_tdsh->addTab(panel, QString());
        connect_panel(panel);
    }
    pm = make_menu("pm", false);
    pm1 = make_menu("pm1", true);
    add_ddtj_controls(panel(plan_kind::ddtj));
    add_xtjs_controls(panel(plan_kind::xtjs));
    add_selfsh_controls(panel(plan_kind::selfsh));
    for (plan_kind kind : page_order_kinds) add_tool_buttons(panel(kind));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_tdsh);

    // An error here is handled by guarded, and the page is still built and shown with whatever the
    // model holds.
    guarded([this] { model_.create(); });
    show_all_tabs();
    form_show();
    pc_tdsh->setCurrentIndex(0);
    // Connected after the tabs are added and the first is selected, as those steps also emit
    // currentChanged. While the page is hidden a tab change evaluates nothing; showEvent() does
    // that later.
    connect(pc_tdsh, &QTabWidget::currentChanged, this, [this] {
        if (isVisible()) evaluate_shown();
    });
    the_page = this;
}

Tf_tdsh::~Tf_tdsh() {
    // Compares first, so that destroying an older page does not clear the pointer to a newer one.
    if (the_page == this) the_page = nullptr;
}

// Builds one of the two grid menus from its table of entries and adds the random-plan entry at the
// end. Actions are named after their commands, so they can be found by object name.
QMenu* Tf_tdsh::make_menu(const char* name, bool xtjs) {
    auto* menu = named(new QMenu(this), name);
    const auto separator = [menu](const char* separator_name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(separator_name));
    };
    for (const tdsh_menu_entry& e : xtjs ? tdsh_pm1_entries() : tdsh_pm_entries()) {
        if (e.separator_before) separator(e.separator_before);
        QAction* a = menu->addAction(q(e.caption));
        a->setObjectName(QString::fromLatin1(tdsh_command_name(e.command)));
        // Copied for the handler below, which outlives the loop variable e.
        const tdsh_command_id command = e.command;
        connect(a, &QAction::triggered, this, [this, command] {
            // The pattern tab's search and optimisation are its buttons' counterparts.
            if (command == tdsh_search_command(plan_kind::xtjs) || command == tdsh_optimise_command(plan_kind::xtjs))
                run_or_confirm(command, plan_kind::xtjs);
            else
                guarded([&] { run_tdsh_command(*this, command); });
        });
    }
    separator(xtjs ? tdsh_random_separator_pm1 : tdsh_random_separator_pm);
    QAction* random = menu->addAction(q(tdsh_random_entry_caption));
    random->setObjectName(QString::fromLatin1(xtjs ? tdsh_random_entry_pm1 : tdsh_random_entry_pm));
    connect(random, &QAction::triggered, this, [this] { randomise_active_tab(); });
    return menu;
}

// Ties the panel's signals to the model. Handlers that change a lasting choice store the controls,
// show the tab again and evaluate; those that only change which formula is displayed or its text
// skip the evaluation.
void Tf_tdsh::connect_panel(plan_tab_panel* p) {
    const plan_kind kind = p->kind();
    // Looks the state up at each call, so the handlers hold no reference into the model.
    const auto tab = [this, kind]() -> plan_tab_state& { return model_.tab(kind); };
    connect(p, &plan_tab_panel::start_clicked, this, [this, kind] {
        evaluate(kind);
        if (kind != plan_kind::selfsh) return;
        // "产生指标杀值" then shows formula 1 of the chosen plan.
        model_.tab(kind).selector = "1";
        guarded([&] { model_.show_formula(kind); });
        show_tab(kind);
    });
    connect(p, &plan_tab_panel::start_issue_chosen, this, [this, kind] { evaluate(kind); });
    connect(p, &plan_tab_panel::plan_chosen, this, [this, kind](int index) { choose_plan(kind, index); });
    connect(p, &plan_tab_panel::formula_count_entered, this, [this, kind, tab](const QString& count) {
        const std::string typed = ss(count);
        // An unchanged count ends here and causes no new evaluation. The comparison is with the
        // raw text: if "10" is stored, "10 " passes this test, is found in the list after trimming
        // and is stored as "10" again.
        if (typed == tab().formula_count) return;
        // A count the list does not offer is refused before anything is kept: the control file
        // and the selector stay as they were and nothing runs.
        const std::vector<std::string>& offered = tab().count_items;
        if (std::find(offered.begin(), offered.end(), trimmed(typed)) == offered.end()) {
            show_message("可用公式个数越界：" + typed);
            // Puts the stored count back into the box, where the refused text is still standing.
            show_tab(kind);
            return;
        }
        tab().formula_count = trimmed(typed);
        model_.store_controls(kind);
        guarded([&] { model_.count_changed(kind); });
        show_tab(kind);
        evaluate(kind);
    });
    // Picks which formula of the plan is displayed. The plan itself does not change, so nothing is
    // stored or evaluated.
    connect(p, &plan_tab_panel::selector_entered, this, [this, kind, tab](const QString& number) {
        tab().selector = ss(number);
        guarded([&] { model_.show_formula(kind); });
        show_tab(kind);
    });
    // Mirrors typing into the model without saving it, so that a later show_tab() shows the edited
    // text and not an older formula. The file is written on confirmation.
    connect(p, &plan_tab_panel::formula_edited, this, [tab](const QString& text) { tab().formula = ss(text); });
    connect(p, &plan_tab_panel::list_order_chosen, this, [this, kind, tab](int index) {
        tab().list_order = index;
        model_.store_controls(kind);
        guarded([&] { model_.show_formula(kind); });
        show_tab(kind);
        evaluate(kind);
    });
    // The statistics and export buttons run their commands.
    connect(p, &plan_tab_panel::command_clicked, this,
            [this](tdsh_command_id command) { guarded([&] { run_tdsh_command(*this, command); }); });
    connect(p, &plan_tab_panel::confirm_clicked, this, [this, kind] { confirm_edit(kind); });
    // The formula search and the plan optimisation are dialogs of their own, registered as the
    // button's command; without one the button stores the edited formula as a confirm does.
    connect(p, &plan_tab_panel::search_clicked, this,
            [this, kind](tdsh_command_id command) { run_or_confirm(command, kind); });
    // A cancelled dialog returns nothing and leaves the edit alone. An accepted formula is only
    // placed in the edit; it still needs a confirm to be saved.
    connect(p, &plan_tab_panel::assist_clicked, this, [this, kind, tab] {
        if (const auto typed = ask(formula_input_request{})) {
            tab().formula = typed->formula;
            show_tab(kind);
        }
    });
    connect(p, &plan_tab_panel::grid_menu_requested, this,
            [this, kind] { (kind == plan_kind::xtjs ? pm1 : pm)->popup(QCursor::pos() + QPoint(5, 0)); });
}

// Takes the plan as an index from 0. It is also called from outside the page, and evaluates by
// itself, so a caller must not evaluate again. The three model steps share one guard: if one
// raises, those after it are skipped, but the tab is still shown and evaluated.
void Tf_tdsh::choose_plan(plan_kind kind, int plan) {
    guarded([&] {
        model_.tab(kind).plan = plan;
        model_.store_controls(kind);
        model_.show_formula(kind);
    });
    show_tab(kind);
    evaluate(kind);
}

// Takes the formula from the panel's edit, not from the model, so placing a text in the edit is
// enough to prepare a save; save_found_formula() relies on this.
void Tf_tdsh::confirm_edit(plan_kind kind) {
    model_.tab(kind).formula = ss(panel(kind)->formula_text());
    // Stays false when save_formula() raises inside the guard, so a failed save is treated like a
    // refused one and the old evaluation remains.
    bool saved = false;
    guarded([&] { saved = model_.save_formula(kind); });
    if (saved) evaluate(kind);
}

void Tf_tdsh::run_or_confirm(tdsh_command_id command, plan_kind kind) {
    if (tdsh_commands().has(command))
        guarded([&] { run_tdsh_command(*this, command); });
    else
        confirm_edit(kind);
}

// Gives 0 when no start issue is chosen.
int32_t Tf_tdsh::start_issue(plan_kind kind) const { return panel(kind)->choices().start_issue.value_or(0); }

// Sends a found formula through the edit, so it passes the same saving and evaluation as one the
// user typed.
void Tf_tdsh::save_found_formula(plan_kind kind, const std::string& formula) {
    panel(kind)->set_formula(q(formula));
    confirm_edit(kind);
}

void Tf_tdsh::save_found_plans(plan_kind kind, const std::vector<std::string>& formulas) {
    bool saved = false;
    guarded([&] { saved = model_.save_plan_formulas(kind, formulas); });
    // Runs after a failed save too, so that the tab shows what the model really holds; the
    // evaluation below needs a successful one.
    show_tab(kind);
    if (saved) evaluate(kind);
}

void Tf_tdsh::indicator_list_edited() {
    guarded([&] {
        model_.reload_xtjs_items();
        // Applies the current choice again, because it was made against the list of items that has
        // just been reloaded.
        model_.set_xtjs_choice(model_.xtjs());
    });
    show_tab(plan_kind::xtjs);
    evaluate(plan_kind::xtjs);
}

namespace {

// The object names of one tab's tool buttons. The first three are null together where a tab lacks
// those tools, while more is filled for all tabs.
struct tdsh_tool_names {
    const char* collect;
    const char* import;
    const char* save_group;
    const char* more;
};

// Indexed by plan_kind; the 形态 tab has its tools in its grid menu, which its "更多操作" opens.
constexpr std::array<tdsh_tool_names, plan_kind_count> tdsh_tool_buttons{{
    {"b_hmsh_collect", "b_hmsh_dr", "b_hmsh_savegsz", "b_hmsh_more"},
    {"b_lmsh_collectgs", "b_lmsh_dr", "b_lmsh_savegsz", "b_lmsh_sort_1"},
    {"b_hmtd_collectgs", "b_hmtd_dr", "b_hmtd_savegsz", "b_hmtd_more"},
    {"b_fqtd_collectgs", "b_fqtd_dr", "b_fqtd_savegsz", "b_fqtd_sort_1"},
    {"b_hmsw_collectgs", "b_hmsw_dr", "b_hmsw_savegsz", "b_hmsw_sort_1"},
    {"b_ddtj_collect", "Button16", "Button18", "b_ddtj_more"},
    {nullptr, nullptr, nullptr, "b_xtjs_more"},
    {"b_selfsh_collectgs", "b_selfsh_dr", "b_selfsh_savegsz", "b_selfsh_sort_1"},
}};

}  // namespace

// Adds a tab's row of tool buttons. The menus pm and pm1 must exist by now, because the button for
// further actions is tied to one of them here.
void Tf_tdsh::add_tool_buttons(plan_tab_panel* p) {
    const plan_kind kind = p->kind();
    const tdsh_tool_names& names = tdsh_tool_buttons[static_cast<std::size_t>(kind)];
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption) {
        auto* b = named(new QPushButton(caption, p), name);
        row->addWidget(b);
        return b;
    };
    // Testing collect stands for all three tools, so a row of the table must fill or leave out the
    // three names together.
    if (names.collect) {
        // Collects the text as it stands in the edit, including changes that have not been
        // confirmed.
        connect(button(names.collect, "收集当前公式"), &QPushButton::clicked, this,
                [p] { f_collectgs()->collect(ss(p->formula_text())); });
        connect(button(names.import, "导入公式文件"), &QPushButton::clicked, this,
                [this, kind] { guarded([&] { import_formula_set(*this, kind); }); });
        connect(button(names.save_group, "保存公式组"), &QPushButton::clicked, this,
                [this, kind] { guarded([&] { save_formula_set(*this, kind); }); });
    }
    pop_up_below(button(names.more, "更多操作"), kind == plan_kind::xtjs ? pm1 : pm);
    // "过滤条件": the combination window's own dialog, registered as the button's command.
    if (const std::optional<tdsh_command_id> filter = tdsh_filter_command(kind))
        connect(button(tdsh_command_name(*filter), "过滤条件"), &QPushButton::clicked, this,
                [this, filter] { guarded([&] { run_tdsh_command(*this, *filter); }); });
    // The transfers start disabled: their tab has nothing to hand over before it is evaluated.
    const auto transfer = [&](const char* name, const char* caption, auto handler) {
        QPushButton* b = button(name, caption);
        b->setEnabled(false);
        // The handler is copied into the connection. Calling it with the page as its one argument
        // lets plain functions and the lambda that carries a kind be used alike.
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([&] { handler(*this); }); });
    };
    if (kind == plan_kind::hmsh || kind == plan_kind::hmtd)
        transfer(forecast_transfer_button(kind), "预测转至过滤",
                 [kind](Tf_tdsh& w) { forecast_to_number_group(w, kind); });
    if (kind == plan_kind::lmsh) transfer(forecast_transfer_button(kind), "预测转至过滤", extra_kills_to_second_zone);
    if (kind == plan_kind::fqtd) transfer(forecast_transfer_button(kind), "预测转至过滤", extra_fixed_to_second_zone);
    if (kind == plan_kind::ddtj) {
        transfer("b_ddtj_convtocond", "形成条件", ddtj_codes_to_condition);
        transfer("b_ddtj_zztz", "转至投注", ddtj_codes_to_bets);
        // A press on any row of the grid lists its codes and lets them be handed over.
        connect(p, &plan_tab_panel::row_pressed, this, [this] { enable_ddtj_transfers(*this); });
    }
    if (kind == plan_kind::selfsh)
        transfer(forecast_transfer_button(kind), "预测转至过滤", selfsh_forecast_to_condition);
    row->addStretch();
    p->layout()->addItem(row);
    wait_for_evaluation(*this, kind);
}

void Tf_tdsh::add_ddtj_controls(plan_tab_panel* p) {
    cb_ddtj_style = named(new QComboBox(p), "cb_ddtj_style");
    // The index of an item is cast to ddtj_style below and back in show_tab(), so the names must
    // stand in the order of that enumeration.
    for (const char* name : ddtj_style_names) cb_ddtj_style->addItem(q(name));
    cb_ddtj_style->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cb_ddtj_style->setMinimumWidth(cb_ddtj_style->fontMetrics().horizontalAdvance("组选组选") + 24);
    p->add_own_control(new QLabel("大底类型：", p));
    p->add_own_control(cb_ddtj_style);
    p->end_own_row();
    // Uses activated, which Qt emits for a user's choice and not for setCurrentIndex(), so showing
    // the tab does not start another evaluation.
    connect(cb_ddtj_style, &QComboBox::activated, this, [this](int index) {
        guarded([&] { model_.set_ddtj_style(static_cast<ddtj_style>(index)); });
        show_tab(plan_kind::ddtj);
        evaluate(plan_kind::ddtj);
    });
}

void Tf_tdsh::add_xtjs_controls(plan_tab_panel* p) {
    xtjs_styles = new xtjs_style_box(p);
    p->add_own_control(xtjs_styles, 1);
    // The tab's tools are entries of its grid's menu, which this button opens too.
    xtjs_styles->on_change = [this](const xtjs_choice& choice) {
        guarded([&] { model_.set_xtjs_choice(choice); });
        show_tab(plan_kind::xtjs);
        evaluate(plan_kind::xtjs);
    };
    // "编辑": the indicator collection where one is registered; else the list starts again.
    xtjs_styles->on_edit = [this] {
        // The return value tells the box whether a command took over the edit. True means that one
        // was run, not that it changed the list.
        if (!tdsh_commands().has(tdsh_command_id::b_xtjs_zbchoose)) return false;
        guarded([&] { run_tdsh_command(*this, tdsh_command_id::b_xtjs_zbchoose); });
        return true;
    };
}

// Builds the file buttons and the read-only fields describing the loaded indicator. The fields are
// filled by show_selfsh_fields(); the user changes them by loading another file.
void Tf_tdsh::add_selfsh_controls(plan_tab_panel* p) {
    auto* load = button("载入指标杀值", "b_selfsh_load", p);
    const auto caption = [&](const char* text, const char* name) {
        auto* label = named(new QLabel(text, p), name);
        p->add_own_control(label);
        return label;
    };
    const auto field = [&](const char* name, int chars) {
        auto* e = named(new QLineEdit(p), name);
        e->setReadOnly(true);
        // Makes room for the given number of digits plus 12 pixels: with chars at 5, the width of
        // "00000" plus 12.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(chars, '0')) + 12);
        p->add_own_control(e);
        return e;
    };
    // The program writes a new file too: the tab's plans over an indicator the user picks.
    auto* create = button("新建指标杀值", "b_selfsh_new", p);
    p->add_own_control(load);
    p->add_own_control(create);
    QLabel* code_label = caption("指标代码", "l_selfsh_zb");
    e_selfsh_zb = field("e_selfsh_zb", 12);
    code_label->setBuddy(e_selfsh_zb);
    QLabel* name_label = caption("指标名称", "l_selfsh_zb_caption");
    e_selfsh_zb_caption = field("e_selfsh_zb_caption", 10);
    name_label->setBuddy(e_selfsh_zb_caption);
    // The multi-plan command looks up this edit and e_qzto by object name to get its value range,
    // so both names must stay as they are.
    e_qzfrom = field("e_qzfrom", 5);
    caption("<=指标取值范围<=", "l_selfsh_qzfw");
    e_qzto = field("e_qzto", 5);
    auto* multi_plan = button("多方案统计", tdsh_command_name(tdsh_command_id::b_selfsh_pltj), p);
    p->add_own_control(multi_plan);
    p->end_own_row();
    p->set_edit_buttons_enabled(false);  // until a file is loaded
    connect(load, &QPushButton::clicked, this, [this] { b_selfsh_loadClick(); });
    connect(create, &QPushButton::clicked, this, [this] { b_selfsh_newClick(); });
    connect(multi_plan, &QPushButton::clicked, this,
            [this] { guarded([&] { run_tdsh_command(*this, tdsh_command_id::b_selfsh_pltj); }); });
}

void Tf_tdsh::b_selfsh_loadClick() {
    const auto file = messages().choose_open_file(" 打开自定义杀号存储文件", selfsh_file_filter, tdsh_folder());
    if (file) open_selfsh_file(*file);
}

// Asks for an indicator, builds the plans, asks for a path and writes the file, in that order.
// Stopping at any of these steps leaves the loaded file and the tab as they were, and no file is
// written before a path has been chosen.
void Tf_tdsh::b_selfsh_newClick() {
    const std::optional<indicator_pick_result> picked = Tf_zbchoose::run({.caption = "指标选择"});
    if (!picked) return;
    const std::optional<scs_plans> scs = new_scs_plans(picked->code, picked->name, model_.table(plan_kind::selfsh));
    if (!scs) return;
    const auto file = messages().choose_save_file(" 新建自定义杀号存储文件", selfsh_file_filter, tdsh_folder());
    if (!file) return;
    const std::string path = with_extension(*file, ".scs");
    // Set after the write has returned, so an error handled by guarded keeps the new path from
    // being opened.
    bool written = false;
    guarded([&] {
        write_scs_file(path, *scs);
        written = true;
    });
    if (written) open_selfsh_file(path);
}

// The common end of loading and creating: a new file is read back from disk like any other. If
// loading fails, the fields and the tab stay unchanged and nothing is evaluated.
void Tf_tdsh::open_selfsh_file(const std::string& path) {
    bool loaded = false;
    guarded([&] { loaded = model_.load_selfsh_file(path); });
    if (!loaded) return;
    show_selfsh_fields();
    show_tab(plan_kind::selfsh);
    evaluate(plan_kind::selfsh);
}

void Tf_tdsh::show_selfsh_fields() {
    const scs_plans& scs = model_.selfsh();
    e_selfsh_zb->setText(q(scs.code));
    e_selfsh_zb_caption->setText(q(scs.caption));
    e_qzfrom->setText(QString::number(scs.from));
    e_qzto->setText(QString::number(scs.to));
    show_transfer_buttons(*this, plan_kind::selfsh);
}

// Copies the model's state into the widgets of one tab. Code that changes the model has to call it
// afterwards, as the widgets do not follow by themselves.
void Tf_tdsh::show_tab(plan_kind kind) {
    panel(kind)->show_state(model_.tab(kind));
    if (kind == plan_kind::ddtj) {
        // Keeps the combo quiet while it is set from the model; signals are allowed again when
        // this block ends.
        const QSignalBlocker block(cb_ddtj_style);
        cb_ddtj_style->setCurrentIndex(static_cast<int>(model_.ddtj()));
    }
    if (kind == plan_kind::xtjs) xtjs_styles->show_choice(model_.xtjs(), model_.xtjs_items());
}

void Tf_tdsh::show_all_tabs() {
    for (plan_kind kind : page_order_kinds) show_tab(kind);
}

std::string Tf_tdsh::tab_caption(plan_kind kind) const { return ss(pc_tdsh->tabText(pc_tdsh->indexOf(panel(kind)))); }

// Falls back to hmsh when the current widget is not a plan panel, which includes having no current
// tab.
plan_kind Tf_tdsh::active_kind() const {
    const auto* p = qobject_cast<const plan_tab_panel*>(pc_tdsh->currentWidget());
    return p ? p->kind() : plan_kind::hmsh;
}

// For evaluations the user asked for: errors are shown. Showing the page goes through
// evaluate_shown() instead, which keeps them quiet.
void Tf_tdsh::evaluate(plan_kind kind) { run_evaluation(kind, false); }

void Tf_tdsh::run_evaluation(plan_kind kind, bool on_show) {
    // A press that runs while a shown tab's evaluation lets events in is the user's own again.
    const bool before = std::exchange(evaluating_on_show_, on_show);
    // Puts the previous value back on every way out. If a press evaluates while a shown tab is
    // being evaluated, the flag goes from true to false for the press and returns to true for the
    // rest of the outer run.
    const auto restore = qScopeGuard([&] { evaluating_on_show_ = before; });
    if (on_show) {
        // Showing the page says nothing; the start button runs the same evaluation and says it.
        try {
            run_tdsh_evaluation(*this, kind);
        } catch (const orvanta_error&) {
        }
    } else {
        guarded([&] { run_tdsh_evaluation(*this, kind); });
    }
    // Reached after a failed evaluation as well, so the transfer buttons are brought up to date
    // with either outcome.
    show_transfer_buttons(*this, kind);
}

// Works on the current tab and passes its caption along. When randomise_plans() reports no change
// or raises, the tab is neither redrawn nor evaluated.
void Tf_tdsh::randomise_active_tab() {
    const plan_kind kind = active_kind();
    bool changed = false;
    guarded([&] { changed = model_.randomise_plans(kind, ss(pc_tdsh->tabText(pc_tdsh->currentIndex()))); });
    if (!changed) return;
    show_tab(kind);
    evaluate(kind);
}

void Tf_tdsh::form_show() {
    // An index outside the table of lottery types leaves captions and visibility as they are and
    // avoids reading past its end.
    if (cur_lottery_type >= lottery_types.size()) return;
    for (const tdsh_tab_look& look : tdsh_tab_looks(lottery_types[cur_lottery_type], work_extra_count)) {
        // Looks the tab up by its panel, as tab positions need not match the values of the kinds.
        // Hidden tabs keep their place and their state.
        const int index = pc_tdsh->indexOf(panel(look.kind));
        pc_tdsh->setTabText(index, q(look.caption));
        pc_tdsh->setTabVisible(index, look.visible);
    }
}

// The tabs are set up before the evaluation, because hiding the current tab makes Qt select
// another one and so changes which kind is active.
void Tf_tdsh::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    form_show();
    evaluate_shown();
}

void Tf_tdsh::evaluate_shown() {
    const plan_kind kind = active_kind();
    // 自定义杀 shows nothing until a file is loaded; its "产生指标杀值" runs the empty plans.
    if (kind == plan_kind::selfsh && !model_.selfsh_file()) return;
    run_evaluation(kind, true);
}

void Tf_tdsh::handle_message(int message) {
    if (message == msg_draws_changed) wm_draws_changed();
    if (message == msg_lottery_changed) wm_lottery_changed();
}

// Rebuilds the shared issue list and resets the shown range on all panels, but evaluates the
// active tab alone. The others are evaluated when the user turns to them, and a hidden page when
// it is shown.
void Tf_tdsh::wm_draws_changed() {
    QStringList issues;
    // Rows of work_set are numbered from 1, so the loop includes record_count(); with no records
    // the list becomes empty. The issue number is field 0 of a row.
    for (int32_t r = 1; r <= work_set.record_count(); ++r) issues << QString::number(work_set.row(r).fields[0]);
    issues_->setStringList(issues);
    for (plan_tab_panel* p : panels_) p->show_last_draws(default_shown_draws);
    if (isVisible()) evaluate_shown();
}

void Tf_tdsh::wm_lottery_changed() {
    // A later save writes the file of the type the table came from: reload before anything saves,
    // or the plans of the old type would land in the new type's file.
    guarded([this] {
        // The control settings come before the plan files, and both share one guard: if applying
        // the settings raises, the plan files are not loaded.
        model_.apply_control_file();
        model_.load_plan_files();
    });
    show_all_tabs();
    // Captions and visible tabs depend on the lottery type, so they are set again here.
    form_show();
}

// Reads the plan files again but leaves the control settings alone. All tabs are redrawn, also
// after a failed load; an evaluation follows at once only if the page is visible.
void Tf_tdsh::reload_plan_files() {
    guarded([this] { model_.load_plan_files(); });
    show_all_tabs();
    if (isVisible()) evaluate_shown();
}
