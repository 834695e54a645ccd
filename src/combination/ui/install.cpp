/*
 * Connects the combination window to the rest of the program. install_combination fills shared
 * tables with functions for commands, tab contents, model steps and dialogs, collects the page and
 * the answers to other windows' requests in a contract, and registers that contract at the end.
 * The stored functions run later and receive the window or model they work on, so none of them
 * keeps a window. Commands that open a dialog run it first and change data only when it returns a
 * result.
 */
#include "combination/ui/install.h"

#include <optional>
#include <string>
#include <utility>

#include "combination/bet_list_file.h"
#include "combination/condition_dialogs.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/group_conditions.h"
#include "combination/install.h"
#include "combination/advanced_panel.h"
#include "combination/ui/advanced_panel_view.h"
#include "combination/ui/bet_transforms_install.h"
#include "combination/ui/custom_conditions_tab.h"
#include "combination/ui/extra_zone_install.h"
#include "combination/ui/group_conditions_tab.h"
#include "combination/ui/loadzb_panel_view.h"
#include "combination/ui/tf_adv_2mgl.h"
#include "combination/ui/tf_adv_datastyle.h"
#include "combination/ui/tf_adv_dwpp.h"
#include "combination/ui/tf_adv_zypp.h"
#include "combination/ui/tf_getchoiceextend.h"
#include "combination/ui/tf_getchoiceextend_plus.h"
#include "combination/ui/tf_group_choice.h"
#include "combination/ui/tf_groupfilter.h"
#include "combination/ui/tf_tjfz.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_desktop_ui.h"
#include "combination/ui/zh_dialogs.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_condition_listing.h"
#include "combination/zh_filter.h"
#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "combination/zh_statistics.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "platform/messages.h"
#include "shell/dialog_requests.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"
#include "shell/ui/tf_qh.h"
#include "shell/ui/tf_xgzh.h"
#include "shell/ui/tf_zbchoose.h"

namespace {

// A number set through the chooser. The chooser reads no draw; the cursor of work_set is put back
// all the same, as every opener of a dialog does.
void edit_numbers(Tf_zh& w, zh_numbers which) {
    // The object needs its name: a nameless temporary would be destroyed, and the cursor restored,
    // before last() moves it. As a local it also covers a cancelled choice and an exception.
    const row_restore back(work_set);
    work_set.last();
    // The chooser starts from the model's present choice for this set; a cancelled dialog yields
    // no value and the numbers stay as they are.
    if (const auto chosen = Tf_getchoiceextend::run(w.model().number_choice(which)))
        w.model().set_numbers(which, *chosen);
}

void register_condition_panels() {
    zh_tab_widgets().set(zh_tab::loadzb,
                         [](Tf_zh& w, QWidget* page) { return new loadzb_panel_view(w.model(), page); });
    // The four commands differ just in the set they name, main or extra zone, optional or fixed
    // numbers, and share edit_numbers.
    zh_commands().set(zh_command_id::b_zqkxhm, [](Tf_zh& w) { edit_numbers(w, zh_numbers::main_optional); });
    zh_commands().set(zh_command_id::b_zqdm, [](Tf_zh& w) { edit_numbers(w, zh_numbers::main_fixed); });
    zh_commands().set(zh_command_id::b_fqkxhm, [](Tf_zh& w) { edit_numbers(w, zh_numbers::extra_optional); });
    zh_commands().set(zh_command_id::b_fqdm, [](Tf_zh& w) { edit_numbers(w, zh_numbers::extra_fixed); });
}

// The 高级条件 tab: its parts, its rows and the four builder dialogs behind "设置".
void register_advanced_conditions() {
    // steps() is reached without a model object, so this slot is not tied to one zh_model; the
    // model is passed in when the step runs.
    zh_model::steps().loadfuncpart.set([](zh_model& m) { loadfuncpart(m); });
    zh_tab_widgets().set(zh_tab::advance,
                         [](Tf_zh& w, QWidget* page) { return new advanced_panel_view(w.model(), page); });
    // The dialog functions are stored under their kind, not called, so a further builder kind
    // needs its own entry here.
    adv_builder_dialogs().set(adv_builder_kind::datastyle, Tf_adv_datastyle::run);
    adv_builder_dialogs().set(adv_builder_kind::dwpp, Tf_adv_dwpp::run);
    adv_builder_dialogs().set(adv_builder_kind::zypp, Tf_adv_zypp::run);
    adv_builder_dialogs().set(adv_builder_kind::twomgl, Tf_adv_2mgl::run);
}

void register_condition_sets() {
    zh_commands().set(zh_command_id::N8, [](Tf_zh& w) { w.model().N8Click(); });
    zh_commands().set(zh_command_id::N10, [](Tf_zh& w) { w.model().N10Click(); });
    zh_commands().set(zh_command_id::N14, [](Tf_zh& w) { w.model().N14Click(); });
    zh_commands().set(zh_command_id::N15, [](Tf_zh& w) { w.model().N15Click(); });
    zh_commands().set(zh_command_id::N17, [](Tf_zh& w) { w.model().N17Click(); });
    zh_commands().set(zh_command_id::N18, [](Tf_zh& w) { w.model().N18Click(); });
    zh_commands().set(zh_command_id::N3, [](Tf_zh& w) {
        if (const auto batch = Tf_groupfilter::run({})) w.model().batch_filter(batch->files);
    });
}

// The shared draw editor with only the main numbers, as adding and modifying a bet show it.
std::optional<draw_edit_result> edit_bet(const char* caption, const std::string& text) {
    draw_edit_request request;
    request.caption = caption;
    request.show_issue = false;
    request.show_extra = false;
    // The mask is built at each call from work_main_count, the count also used for the text of a
    // bet to modify, so both agree on how many numbers there are.
    request.main_mask = bet_entry_mask(work_main_count);
    request.texts.main = text;
    return Tf_xgzh::run(request);
}

void register_bet_list_commands() {
    // This must stay a reference: a copy of the table would take the handlers and lose them at the
    // end of the function.
    zh_command_handler_table& c = zh_commands();
    c.set(zh_command_id::n_savezh, [](Tf_zh& w) { save_bets(w.model()); });
    c.set(zh_command_id::n_loadzh, [](Tf_zh& w) { load_bets(w.model()); });
    c.set(zh_command_id::n_copyzh, [](Tf_zh& w) { copy_bets(w.model()); });
    c.set(zh_command_id::n_printzh, [](Tf_zh& w) {
        // Bets in digits style are printed at once with the separator for "无" (none); in other
        // styles the user picks it. The return keeps the second path from running after the first.
        if (current_bet_style() == bet_text_style::digits) {
            print_bets(w.model(), separator_of("无"));
            return;
        }
        if (const auto format = Tf_printzh::run({})) print_bets(w.model(), separator_of(format->between_numbers));
    });
    c.set(zh_command_id::n_zh_gs, [](Tf_zh&) {
        // The dialog starts with the present value, and the text is handed on as typed, so judging
        // it is left to set_bets_per_line.
        if (const auto format = Tf_zh_gs::run({bets_per_line()})) set_bets_per_line(format->text);
    });
    c.set(zh_command_id::N5, [](Tf_zh& w) { add_to_forecast(w.model(), w.selected_grid_row()); });
    c.set(zh_command_id::n_clearpredict, [](Tf_zh& w) { clear_forecast(w.model()); });
    c.set(zh_command_id::N6, [](Tf_zh& w) {
        if (const auto typed = edit_bet(bet_texts::add_caption, "")) add_bet(w.model(), typed->main);
    });
    c.set(zh_command_id::N7, [](Tf_zh& w) { delete_bet(w.model(), w.selected_grid_row()); });
    c.set(zh_command_id::n_xgzh, [](Tf_zh& w) {
        // The row is read once, before the dialog, and used again after it, so the change goes to
        // the row whose bet was shown.
        const int row = w.selected_grid_row();
        const int32_t bet = bet_of_grid_row(w.model(), row);
        // 0 means that no bet belongs to the row; returning here keeps combo_list from being read
        // at 0.
        if (bet == 0) {
            show_message(bet_texts::choose_to_modify);
            return;
        }
        if (const auto typed = edit_bet(bet_texts::modify_caption, bet_entry_text(combo_list[bet], work_main_count)))
            modify_bet(w.model(), row, typed->main);
    });
}

void register_condition_commands() {
    zh_command_handler_table& c = zh_commands();
    c.set(zh_command_id::N11, [](Tf_zh& w) { N11Click(w.model()); });
    // The logic gets the two dialogs as functions, so that it can decide itself whether and when
    // to ask.
    c.set(zh_command_id::N13, [](Tf_zh& w) {
        N13Click(
            w.model(),
            []() -> std::optional<std::string> {
                const auto chosen = Tf_qh::run({});
                // std::string and std::nullopt have no common type, so the conditional needs the
                // explicit optional in one branch.
                return chosen ? std::optional<std::string>(chosen->text) : std::nullopt;
            },
            []() -> int32_t {
                const auto choice = Tf_condchoice::run({});
                // Cancelling is reported as 0, so 0 must not become the mode of a real choice.
                return choice ? choice->mode : 0;
            });
    });
    c.set(zh_command_id::n_lcxd, [](Tf_zh& w) { n_lcxdClick(w.model()); });
    c.set(zh_command_id::N27, [](Tf_zh& w) { N27Click(w.model()); });
}

}  // namespace

void install_combination() {
    subsystem_contract c("combination");
    install_combination_logic(c);
    // The page is recorded as a factory: a call builds a new window under the owner given, and
    // that one object fills both fields of page_window.
    c.pages.push_back({"f_zh", [](QWidget* owner) {
                           auto* window = new Tf_zh(owner);
                           return page_window{window, window};
                       }});
    // The frame's own commands; the rest of the window's entries are provided by its later pieces.
    zh_commands().set(zh_command_id::N4, [](Tf_zh& w) { w.resetallcond(); });
    zh_commands().set(zh_command_id::n_zq_clearzh, [](Tf_zh& w) { w.n_zq_clearzhClick(); });
    register_condition_panels();
    register_advanced_conditions();
    register_condition_sets();
    register_bet_list_commands();
    register_condition_commands();
    register_bet_transforms();
    install_extra_zone_pages();
    zh_model::steps().filter_run.set(run_filter_step);
    provide_zh_desktop();
    // What the main window's data-view commands and transfers ask of the window.
    c.offer<combination_reset_request>(
        [](const combination_reset_request&) { combination_inbox().reset_conditions(); });
    // Like its neighbours, this handler captures nothing and asks combination_inbox() when a
    // request arrives, so it holds no window pointer that could outlive its window.
    c.offer<combination_clear_bets_request>(
        [](const combination_clear_bets_request&) { combination_inbox().clear_bets(); });
    c.offer<combination_bets_written_request>(
        [](const combination_bets_written_request&) { combination_inbox().bets_written(); });
    c.offer<combination_group_appended_request>(
        [](const combination_group_appended_request& r) { combination_inbox().number_group_appended(r.line); });
    c.offer<combination_lists_changed_request>(
        [](const combination_lists_changed_request&) { combination_inbox().condition_lists_changed(); });
    c.offer<value_choice_request>(Tf_getchoiceextend_plus::run);

    // The condition tabs: custom indicators with their groups, number groups, tail groups.
    zh_tab_widgets().set(zh_tab::zh_selfzb, [](Tf_zh& w, QWidget* page) { return new custom_conditions_tab(w, page); });
    // This tab and the next use the same class; the group_kind alone decides names, list and
    // actions.
    zh_tab_widgets().set(zh_tab::zh_selfcond, [](Tf_zh& w, QWidget* page) {
        return new group_conditions_tab(w, group_kind::number_group, page);
    });
    zh_tab_widgets().set(zh_tab::zh_selfcond_ws, [](Tf_zh& w, QWidget* page) {
        return new group_conditions_tab(w, group_kind::tail_group, page);
    });
    zh_model::step_slots& zh_steps = zh_model::steps();
    zh_steps.refresh_selfzb_list.set(refresh_selfzb_list);
    zh_steps.refresh_sub_selfzb_list.set(refresh_sub_selfzb_list);
    zh_steps.refresh_selfcond_list.set(refresh_selfcond_list);
    zh_steps.refresh_wsset_list.set(refresh_wsset_list);
    zh_condition_dialogs& dialogs = zh_dialogs();
    dialogs.indicator.provide(Tf_zbchoose::run);
    dialogs.group.provide(Tf_tjfz::run);
    dialogs.number_group.provide(Tf_selfcond::run);
    dialogs.tail_group.provide(Tf_wsset::run);
    // The alarm window's group of alarms.
    c.offer<condition_group_request>(
        [](const condition_group_request& r) { return combination_inbox().add_condition_group(r); });
    // The analysis window's filter export.
    c.offer<condition_export_request>(
        [](const condition_export_request& r) { return combination_inbox().add_exported_condition(r); });
    // This must come last: c is moved away, so pages and offers added afterwards would be missing
    // from what was registered.
    register_subsystem(std::move(c));
}
