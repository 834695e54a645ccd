#include "combination/ui/install.h"

#include "combination/condition_dialogs.h"
#include "combination/custom_conditions.h"
#include "combination/custom_groups.h"
#include "combination/group_conditions.h"
#include "combination/ui/custom_conditions_tab.h"
#include "combination/ui/group_conditions_tab.h"
#include "combination/ui/tf_getchoiceextend_plus.h"
#include "combination/ui/tf_group_choice.h"
#include "combination/ui/tf_tjfz.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "shell/dialog_slots.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/tf_zbchoose.h"

void install_combination() {
    register_page_factory("f_zh", [](QWidget* owner) {
        auto* window = new Tf_zh(owner);
        return page_window{window, window};
    });
    // The frame's own commands; the rest of the window's entries are provided by its later pieces.
    zh_commands().add("N4", [](Tf_zh& w) { w.resetallcond(); });
    zh_commands().add("n_zq_clearzh", [](Tf_zh& w) { w.n_zq_clearzhClick(); });
    // What the main window's data-view commands and transfers ask of the window.
    main_window_slots& steps = window_slots();
    steps.reset_combination_conditions.set([](Tf_main&) { zh_window_model().reset_every_zone(); });
    steps.clear_combination_results.set([](Tf_main&) { zh_window_model().clear_zh_results(); });
    steps.show_transferred_bets.set([](Tf_main&) { zh_window_model().bets_handed_over(); });
    steps.add_group_condition_line.set(
        [](Tf_main&, const std::string& line) { zh_window_model().add_line(zh_list::number_groups, line); });
    steps.refresh_condition_lists.set([](Tf_main&) { zh_window_model().refresh_condition_lists(); });
    value_choice_dialog().provide(Tf_getchoiceextend_plus::run);

    // The condition tabs: custom indicators with their groups, number groups, tail groups.
    zh_tab_widgets().add("ts_zh_selfzb", [](Tf_zh& w, QWidget* page) { return new custom_conditions_tab(w, page); });
    zh_tab_widgets().add("ts_zh_selfcond", [](Tf_zh& w, QWidget* page) {
        return new group_conditions_tab(w, group_kind::number_group, page);
    });
    zh_tab_widgets().add("ts_zh_selfcond_ws", [](Tf_zh& w, QWidget* page) {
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
    condition_group_dialog().provide(
        [](const condition_group_request& r) { return add_group_from_members(zh_window_model(), r); });
}
