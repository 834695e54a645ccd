/*
 * Keeps the page's shared state in one object built on first use, and writes the picked numbers
 * into the forecast row or deletes that row, then notifies the chart pages.
 */
#include "trend/trend_grid_state.h"

#include <vector>

#include "store/lottery_types.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_desktop.h"
#include "platform/messages.h"

trend_grid_state& trend_grids() {
    static trend_grid_state state;
    return state;
}

bool selection_to_forecast(const omission_selection& selection, const std::string& count_message) {
    std::vector<int32_t> picked;
    // Stops at one pick too many, which already settles that the count is wrong: with six wanted,
    // it ends at the seventh.
    for (int32_t n = main_min; n <= main_max && static_cast<int>(picked.size()) <= work_main_count; ++n)
        if (selection.main_selected(n)) picked.push_back(n);
    const bool fits = static_cast<int>(picked.size()) == work_main_count;
    if (fits)
        write_forecast_row(picked);
    else
        show_message(count_message + std::to_string(work_main_count) + "个");
    zh_desktop().chart_pages_draws_changed();
    return fits;
}

bool remove_selection_forecast() {
    if (forecast_row() == 0) return false;
    delete_forecast_row();
    zh_desktop().chart_pages_draws_changed();
    return true;
}
