/*
 * Builds the latest-draw label from the last row of the shared base_set, and runs the quick update
 * as a fixed chain of optional hooks. The update resets the shared data_transform_index before the
 * status, rebuild and broadcast hooks run, so they find the untransformed view already set.
 */
#include "shell/main_window_logic.h"

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "shell/startup_objects.h"
#include "shell/wait_box.h"

std::string latest_draw_label_text() {
    if (base_set.is_empty()) return {};
    base_set.last();
    const tdm_record& row = base_set.row(base_set.rec_no());
    std::string numbers;
    // Field 0 is the issue number, so the main numbers start at index 1; with 5 main and 2 extra
    // numbers the extras sit in fields 6 and 7. The tdm_field_count bound keeps the index inside
    // the row.
    for (int i = 1; i <= type_main_count && i < tdm_field_count; ++i) {
        if (i > 1) numbers += ",";
        numbers += format_ball_number(row.fields[static_cast<std::size_t>(i)]);
    }
    if (type_extra_count >= 1) {
        numbers += "-";
        for (int j = 1; j <= type_extra_count && type_main_count + j < tdm_field_count; ++j) {
            if (j > 1) numbers += ",";
            numbers += format_ball_number(row.fields[static_cast<std::size_t>(type_main_count + j)]);
        }
    }
    std::string text;
    const std::string date = row.get_text();
    if (!date.empty()) text = "开奖时间:" + date;
    text += " 期号:" + std::to_string(row.fields[0]) + " 奖号:" + numbers + " 点此可快速更新数据";
    return text;
}

void run_quick_update(const quick_update_steps& steps) {
    if (steps.refill_draw_grid) steps.refill_draw_grid();
    // Lives until the function returns, so the wait box also covers the broadcast.
    const wait_scope wait(wait_text_configuring);
    data_transform_index = 0;
    if (steps.show_data_view_status) steps.show_data_view_status();
    if (steps.rebuild_work_set) steps.rebuild_work_set();
    if (steps.send_draws_changed) steps.send_draws_changed();
}
