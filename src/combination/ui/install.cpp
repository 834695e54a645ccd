#include "combination/ui/install.h"

#include "combination/ui/tf_getchoiceextend_plus.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "shell/dialog_slots.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"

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
}
