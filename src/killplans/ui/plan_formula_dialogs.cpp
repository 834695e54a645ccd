#include "killplans/ui/plan_formula_dialogs.h"

#include <algorithm>
#include <string>

#include "killplans/plan_evaluation.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_scfa.h"
#include "killplans/ui/tf_searchgs.h"
#include "killplans/ui/tf_tdsh.h"
#include "killplans/ui/tf_zbcollect.h"

std::optional<plan_optimise_request> plan_optimise_request_for(Tf_tdsh& window, plan_kind kind, bool whole_plan) {
    kill_plans_model& model = window.model();
    std::optional<plan_evaluation_input> base = tab_evaluation_input(model, kind, window.start_issue(kind));
    if (!base) return std::nullopt;
    plan_optimise_request r;
    r.whole_plan = whole_plan;
    r.formula_count = model.slots_in_use(kind);
    r.default_count = model.formula_count(kind);
    r.base = std::move(*base);
    const auto [lo, hi] = model.random_range(kind);
    r.value_from = std::to_string(lo);
    r.value_to = std::to_string(hi);
    // 大底推荐 sets the lower end of the target accuracy to 1; the other tabs keep the default.
    if (kind == plan_kind::ddtj) r.accuracy_from = "1";
    r.formulas = model.table(kind).plan(model.tab(kind).plan);
    return r;
}

namespace {

void run_plan_generator(Tf_tdsh& window, plan_kind kind, bool whole_plan) {
    const std::optional<plan_optimise_request> request = plan_optimise_request_for(window, kind, whole_plan);
    if (!request) return;
    const std::optional<plan_optimise_result> result = Tf_scfa::run(*request);
    if (!result || result->formulas.empty()) return;  // cancelled: nothing changes
    if (!whole_plan) {
        window.save_found_formula(kind, result->formulas.front());
        return;
    }
    std::vector<std::string> formulas(
        result->formulas.begin(),
        result->formulas.begin() +
            std::min<std::ptrdiff_t>(result->formula_count, static_cast<std::ptrdiff_t>(result->formulas.size())));
    window.save_found_plans(kind, formulas);
}

void search_one_formula(Tf_tdsh& window, plan_kind kind) {
    formula_search_request request{.kind = kind};
    if (kind == plan_kind::selfsh) request.selfsh_code = window.model().selfsh().code;
    // "应用" before a formula was found leaves the plan as it is.
    const std::optional<std::string> found = Tf_searchgs::run(request);
    if (found && !found->empty()) window.save_found_formula(kind, *found);
}

}  // namespace

void register_plan_formula_dialogs() {
    tdsh_commands().set(tdsh_command_id::b_ddtj_gsss,
                        [](Tf_tdsh& w) { run_plan_generator(w, plan_kind::ddtj, false); });
    tdsh_commands().set(tdsh_command_id::b_ddtj_rebuildfa,
                        [](Tf_tdsh& w) { run_plan_generator(w, plan_kind::ddtj, true); });
    // The 形态 grid's menu: the formula search has no rule for a style's values, so both entries
    // open the generator, which judges by the tab's own evaluation.
    tdsh_commands().set(tdsh_command_id::n_gsss, [](Tf_tdsh& w) { run_plan_generator(w, plan_kind::xtjs, false); });
    tdsh_commands().set(tdsh_command_id::n_yhfa, [](Tf_tdsh& w) { run_plan_generator(w, plan_kind::xtjs, true); });
    // The tabs whose rows the search can judge: kill or fix a number of either zone, 自定义杀.
    for (const plan_kind kind : {plan_kind::hmsh, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd, plan_kind::selfsh})
        tdsh_commands().set(*tdsh_search_command(kind), [kind](Tf_tdsh& w) { search_one_formula(w, kind); });
    // "优化当前方案" of the other tabs: the generator over the tab's whole plan, as on 大底推荐.
    for (const plan_kind kind :
         {plan_kind::hmsh, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd, plan_kind::hmsw, plan_kind::selfsh})
        tdsh_commands().set(tdsh_optimise_command(kind), [kind](Tf_tdsh& w) { run_plan_generator(w, kind, true); });
    tdsh_commands().set(tdsh_command_id::b_xtjs_zbchoose, [](Tf_tdsh& w) {
        if (Tf_zbcollect::run({w.model().xtjs_items(), w.model().loaded_type()})) w.indicator_list_edited();
    });
}
