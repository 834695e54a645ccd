/*
 * Ranks the formulas of a tab's current plan by accuracy or by their frequency on one row, and
 * hands the new order to save_found_plans. The menu commands differ only in the tab and the key
 * they pass to rank_formulas.
 */
#include "killplans/ui/formula_ranking_commands.h"

#include "killplans/formula_ranking.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/messages.h"

namespace {

void rank_formulas(Tf_tdsh& window, plan_kind kind, bool by_frequency) {
    int row = 0;
    if (by_frequency) {
        // The row comes before the question: a draw row or the forecast row of what the grid shows.
        const plan_evaluation_result* shown = window.shown_result(kind);
        row = window.panel(kind)->current_row();
        if (!shown || row < 1 || row > shown->matrix.walked + 1) {
            show_message("请先在上面图表中选中排序要依据的那一期所在行。");
            return;
        }
    }
    const char* what = by_frequency ? "频率" : "准确率";
    const answer a = ask_yes_no_cancel(
        std::string("选择\"是\"则按") + what + "从高到低的顺序排列，选择\"否\"则按" + what + "从低到高的顺序排列",
        "选择");
    // Cancelling leaves before the evaluation, so the tab has not been touched.
    if (a == answer::cancel) return;
    // 自定义杀 has no start of its own: it ranks what its last evaluation showed.
    if (kind != plan_kind::selfsh) window.evaluate(kind);
    // Fetched anew, because evaluate may have replaced the result. The row chosen earlier is
    // tested again too, as the new evaluation may have walked fewer draws.
    const plan_evaluation_result* result = window.shown_result(kind);
    if (!result || (by_frequency && row > result->matrix.walked + 1)) return;
    // Grid rows start at 1 and matrix rows at 0, so grid row 5 is matrix row 4.
    const std::vector<double> keys = by_frequency ? frequency_keys(result->matrix, row - 1) : accuracy_keys(*result);
    const std::vector<int> order = ranked_order(keys, a == answer::yes);
    const kill_plans_model& model = window.model();
    window.save_found_plans(kind, ranked_formulas(model.table(kind).plan(model.tab(kind).plan), order));
}

void rank_active_tab(Tf_tdsh& window, bool by_frequency) {
    const plan_kind kind = window.active_kind();
    if (kind == plan_kind::xtjs) return;  // pm is not on the 形态 grid
    rank_formulas(window, kind, by_frequency);
}

}  // namespace

void register_formula_ranking_commands() {
    tdsh_commands().set(tdsh_command_id::n_gszqlsort, [](Tf_tdsh& w) { rank_active_tab(w, false); });
    tdsh_commands().set(tdsh_command_id::n_gsplsort, [](Tf_tdsh& w) { rank_active_tab(w, true); });
    // These two name the xtjs tab themselves, since rank_active_tab returns without ranking when
    // that tab is in front.
    tdsh_commands().set(tdsh_command_id::N16, [](Tf_tdsh& w) { rank_formulas(w, plan_kind::xtjs, false); });
    tdsh_commands().set(tdsh_command_id::N17, [](Tf_tdsh& w) { rank_formulas(w, plan_kind::xtjs, true); });
}
