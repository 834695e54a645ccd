/*
 * Plugs the kill-number plans into the shell. One subsystem_contract collects the logic part, the
 * page factory and the handler for unpacked profiles, while the register calls fill the evaluation
 * and command tables through which the page finds its actions. The finished contract is handed
 * over last.
 */
#include "killplans/ui/install.h"

#include <utility>

#include "killplans/install.h"
#include "killplans/ui/formula_ranking_commands.h"
#include "killplans/ui/formula_set_commands.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_formula_dialogs.h"
#include "killplans/ui/plan_grid_export_view.h"
#include "killplans/ui/row_frequency_view.h"
#include "killplans/ui/tab_filter_commands.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_collectgs.h"
#include "killplans/ui/tf_fazh.h"
#include "killplans/ui/tf_tdsh.h"
#include "killplans/ui/tf_sh_pltj.h"
#include "killplans/ui/tf_tdsh_dctj.h"
#include "killplans/ui/tf_tdsh_tj.h"
#include "shell/shell_events.h"
#include "shell/ui/subsystem_contract.h"

void install_killplans() {
    subsystem_contract c("killplans");
    install_killplans_logic(c);
    // The one Tf_tdsh object fills both fields of page_window.
    c.pages.push_back({"f_tdsh", [](QWidget* owner) {
                           auto* page = new Tf_tdsh(owner);
                           return page_window{page, page};
                       }});
    // A profile brings its own plan files: the tables are read again from them.
    c.handle<profile_unpacked>([](const profile_unpacked&) {
        // open_page gives null while no page is there, and then this handler has nothing to
        // reload.
        if (Tf_tdsh* page = Tf_tdsh::open_page()) page->reload_plan_files();
    });
    register_tab_evaluations();
    register_plan_formula_dialogs();
    register_formula_ranking_commands();
    register_formula_set_commands();
    register_tab_filter_commands();
    // "收集当前公式" of the 形态 grid's menu: the tab's formula edit into the collector.
    tdsh_commands().set(tdsh_command_id::n_collectgs,
                        [](Tf_tdsh& window) { f_collectgs()->collect(window.model().tab(plan_kind::xtjs).formula); });
    // A command gets the page it was started from as its argument, so these handlers capture
    // nothing.
    tdsh_commands().set(tdsh_command_id::n_fazh, [](Tf_tdsh& page) { Tf_fazh::open_from(page); });
    register_row_frequency_commands();
    register_plan_grid_exports();
    register_period_statistics();
    register_multi_plan_statistics();
    register_random_pass_statistics();
    // The contract is moved away here, so whatever belongs in c has to be added before this line.
    register_subsystem(std::move(c));
}
