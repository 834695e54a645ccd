/*
 * Counts the values in the selected row of a kill-number tab and shows the result box.
 * show_row_frequency picks the bounds and labels for the tab, then hands them to row_frequency
 * with the panel's grid, current row and choices; the texts that come back go to Tf_resultjq. The
 * buttons and menu entries all reach it through the commands registered at the end.
 */
#include "killplans/ui/row_frequency_view.h"

#include <QPushButton>

#include "killplans/row_frequency.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_resultjq.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/errors.h"
#include "platform/ui/qt_text.h"
#include "platform/messages.h"
#include "store/lottery_types.h"

namespace {

// The range and labels of the 形态 tab from its chosen style; none when the style cannot be had.
std::optional<row_frequency_range> xtjs_frequency_range(const kill_plans_model& model) {
    const std::optional<xtjs_style> style = model.xtjs_style_now();
    if (!style) return std::nullopt;
    row_frequency_range r = row_frequency_range_of(plan_kind::xtjs, model.ddtj());
    // The style replaces only the bounds; a choice that meets neither condition below also keeps
    // the general label.
    r.lo = style->lo, r.hi = style->hi;
    const xtjs_choice& choice = model.xtjs();
    if (choice.button == xtjs_two_digit_button) {
        r.label = [](int32_t v) { return format_ball_number(v); };
    } else if (choice.button < xtjs_pattern_buttons) {
        const std::vector<std::string> labels = fill_xtjs_labels(choice);
        // Labels are indexed by value from 0: with three labels, 2 gives the last one, while 3 or
        // -1 appears as a plain number. The lambda holds its own copy because it outlives this
        // function's locals.
        r.label = [labels](int32_t v) {
            return v >= 0 && static_cast<std::size_t>(v) < labels.size() ? labels[static_cast<std::size_t>(v)]
                                                                         : std::to_string(v);
        };
        r.cells_hold_labels = true;
    }
    return r;
}

}  // namespace

void show_row_frequency(Tf_tdsh& page, plan_kind kind) {
    const plan_tab_panel* p = page.panel(kind);
    kill_plans_model& model = page.model();
    try {
        row_frequency_range range = row_frequency_range_of(kind, model.ddtj());
        if (kind == plan_kind::xtjs) {
            const std::optional<row_frequency_range> style = xtjs_frequency_range(model);
            if (!style) return;
            range = *style;
        } else if (kind == plan_kind::selfsh) {
            // The tab's own bounds replace the general ones; the labels stay.
            range.lo = model.selfsh().from, range.hi = model.selfsh().to;
        }
        const plan_tab_choices c = p->choices();
        const row_frequency_result result =
            row_frequency(kind, p->shown_grid(), p->current_row(), c.rows_from_start, c.formula_count, range);
        // An orvanta_error from the count skips this call, so its message appears instead of a
        // box.
        Tf_resultjq::run({result.by_number, result.by_count, result.caption});
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void register_row_frequency_commands() {
    // Each command captures its kind by value, since it runs long after the loop has ended.
    for (plan_kind kind : page_order_kinds)
        tdsh_commands().set(tdsh_statistics_command(kind), [kind](Tf_tdsh& page) { show_row_frequency(page, kind); });
    // "当前行频率统计" of pm: the statistics of the tab in front, also while its button is disabled;
    // the 形态 tab has its own menu.
    tdsh_commands().set(tdsh_command_id::n_currow_pltj, [](Tf_tdsh& page) {
        // The tab in front is read at the click, not at registration.
        const plan_kind kind = page.active_kind();
        if (kind != plan_kind::xtjs) show_row_frequency(page, kind);
    });
    tdsh_commands().set(tdsh_command_id::N14, [](Tf_tdsh& page) { show_row_frequency(page, plan_kind::xtjs); });
}
