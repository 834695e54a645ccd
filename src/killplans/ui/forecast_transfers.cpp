#include "killplans/ui/forecast_transfers.h"

#include "combination/zh_inbox.h"
#include "killplans/kill_transfers.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/messages.h"
#include "store/lottery_types.h"

namespace {

void hand_over(const extra_zone_transfer& t) {
    zh_inbox zh = combination_inbox();
    switch (t.target) {
    case extra_zone_target::none: return;
    case extra_zone_target::optional_numbers:
    case extra_zone_target::fixed_numbers:
        zh.set_extra_numbers(t.target == extra_zone_target::fixed_numbers, t.lo, t.hi, t.numbers, t.memo);
        zh.switch_pages("ts_fqgl");
        break;
    case extra_zone_target::results:
        if (!zh.replace_extra_results(t.numbers)) return;
        zh.switch_pages("ts_lhgl");
        break;
    }
    if (!t.message.empty()) show_message(t.message);
}

}  // namespace

std::optional<std::vector<int32_t>> shown_forecast_cells(Tf_tdsh& window, plan_kind kind) {
    // Formula k's forecast is in column k + 2 of the number grids, k + 3 of the style grids.
    const int first_formula = kind == plan_kind::selfsh || kind == plan_kind::xtjs || kind == plan_kind::ddtj ? 4 : 3;
    return forecast_cells(window.panel(kind)->shown_grid(), first_formula, window.model().formula_count(kind));
}

bool forecast_has_values(std::span<const int32_t> forecast, int lo, int hi) {
    if (!flagged_values(forecast, lo, hi).empty()) return true;
    show_message(no_forecast_values_text(lo, hi));
    return false;
}

void extra_kills_to_second_zone(Tf_tdsh& window) {
    // A cell that is not a number stops here, before the combination window changes.
    const std::optional<std::vector<int32_t>> forecast = shown_forecast_cells(window, plan_kind::lmsh);
    if (!forecast || cur_lottery_type >= lottery_types.size()) return;
    // Without a kill every number would be handed over as left: the user's list would be replaced by nothing.
    if (work_extra_count > 0 && !forecast_has_values(*forecast, type_extra_min, type_extra_max)) return;
    hand_over(extra_kill_transfer(*forecast, type_extra_min, type_extra_max, work_extra_count,
                                  lottery_types[cur_lottery_type].extra_label));
}

void extra_fixed_to_second_zone(Tf_tdsh& window) {
    const std::optional<std::vector<int32_t>> forecast = shown_forecast_cells(window, plan_kind::fqtd);
    // Without a fixed number the transfer would only clear the fixed numbers set by hand.
    if (!forecast || !forecast_has_values(*forecast, 1, type_extra_max)) return;
    hand_over(extra_fixed_transfer(*forecast, type_extra_max));
}

const char* forecast_transfer_button(plan_kind kind) { return plan_traits(kind).transfer_button; }

void wait_for_evaluation(Tf_tdsh& window, plan_kind kind) {
    for (const char* name : plan_traits(kind).after_evaluation) window.panel(kind)->enable_button(name, false);
}

void show_transfer_buttons(Tf_tdsh& window, plan_kind kind) {
    bool ready = false;
    if (kind == plan_kind::selfsh) {
        ready = window.model().selfsh_file().has_value();
    } else {
        const plan_evaluation_result* shown = window.shown_result(kind);
        if (!shown || !shown->ran) return;  // a failed or cancelled run leaves the buttons as they were
        ready = true;
    }
    for (const char* name : plan_traits(kind).after_evaluation) window.panel(kind)->enable_button(name, ready);
}

void enable_ddtj_transfers(Tf_tdsh& window) {
    for (const char* name : {"b_ddtj_convtocond", "b_ddtj_zztz"})
        window.panel(plan_kind::ddtj)->enable_button(name, true);
}
