#include "combination/install.h"

#include "combination/zh_condition_file.h"
#include "combination/zh_model.h"
#include "store/store_registry.h"
#include "platform/app_dir.h"

void install_combination_logic(logic_contract& c) {
    zh_model::step_slots& steps = zh_model::steps();
    steps.loadzbcollect.set([](zh_model& m) { m.loadzbcollect(); });
    // The panel's widget draws the grid whenever the conditions change.
    steps.drawloadzb.set([](zh_model& m) { m.notify(zh_changed::conditions); });
    // The conditions at close, for "载入上次退出前的过滤条件"; a window never made has none.
    c.steps.push_back({program_step::exit_conditions,
                       {[] {
                            zh_model& m = zh_window_model();
                            if (m.created()) m.savezhcond(app_path(zh_exit_file));
                        },
                        {.close = 100}}});
}
