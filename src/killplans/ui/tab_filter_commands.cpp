/*
 * Connects the filter entries of the kill-number tabs to the combination window. The 形态 entry lets
 * the user pick values and turns them into a custom indicator condition itself, while the plain
 * buttons just call the inbox function for their kind of condition.
 */
#include "killplans/ui/tab_filter_commands.h"

#include <optional>
#include <utility>

#include "combination/zh_capacity.h"
#include "combination/zh_inbox.h"
#include "killplans/kill_transfers.h"
#include "killplans/ui/analysis_dialog.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/messages.h"
#include "shell/ui/tf_xtqz.h"
#include "store/condition_records.h"

void xtjs_picked_to_condition(Tf_tdsh& window) {
    const kill_plans_model& model = window.model();
    if (is_xtjs_group_pairs(model.xtjs())) {
        show_message(xtjs_group_pairs_text);
        return;
    }
    const std::optional<xtjs_style> style = model.xtjs_style_now();
    if (!style) return;
    // A full list is refused before the user ticks anything.
    if (custom_indicator_conds.count >= custom_indicator_conds.capacity) {
        show_message(custom_indicator_full_text());
        return;
    }
    // Closed only after the refusals above, so a refused request leaves the analysis dialog as it
    // is.
    close_analysis_dialog();
    const std::optional<value_pick_result> picked = Tf_xtqz::run(
        {.values = xtjs_pick_items(model.xtjs(), *style), .formula = style->formula, .name = style->caption});
    if (!picked) return;
    // The values, name and tolerance come from the picker, where the user may have changed the
    // offered caption; the style is passed along with them.
    kill_indicator_transfer t = xtjs_picked_condition(*style, picked->ticked, picked->name, picked->tolerance);
    // Only the condition is moved out, so t.message can still be shown below. When the entry is
    // not added, the function ends without that message.
    if (!combination_inbox().add_indicator_entry(zh_list::custom, std::move(t.condition), t.line)) return;
    show_message(t.message);
}

void register_tab_filter_commands() {
    using enum tdsh_command_id;
    tdsh_commands().set(n_glcond, [](Tf_tdsh& w) { xtjs_picked_to_condition(w); });
    // Both tabs ask for the same number group, so the handler needs neither the window nor the id.
    for (const tdsh_command_id id : {b_hmsh_filter, b_hmtd_filter})
        tdsh_commands().set(id, [](Tf_tdsh&) { combination_inbox().add_number_group(); });
    tdsh_commands().set(b_hmsw_filter, [](Tf_tdsh&) { combination_inbox().add_tail_group(); });
    // The loaded file's indicator, as formula and as caption; nothing loaded, nothing to pick.
    tdsh_commands().set(b_selfsh_filter, [](Tf_tdsh& w) {
        if (!w.model().selfsh_file()) {
            show_message(selfsh_no_file_text);
            return;
        }
        const std::string& code = w.model().selfsh().code;
        combination_inbox().add_indicator_condition(code, code);
    });
}
