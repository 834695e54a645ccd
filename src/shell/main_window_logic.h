#pragma once
// The main window's own share of the notification messages, without widgets.
#include <functional>
#include <string>

// Text of the latest-draw label: the newest row of base_set (the stored history, so play-way
// positions do not apply), e.g. "开奖时间:2024-01-02 期号:2024001 奖号:01,02,03,04,05,06-07 点此可快速更新数据".
// Empty when base_set holds no row. Moves base_set's cursor to its last row.
std::string latest_draw_label_text();

// What the quick update runs besides the broadcast; empty hooks are skipped.
struct quick_update_steps {
    std::function<void()> refill_draw_grid;       // the draw-maintenance window's server button
    std::function<void()> show_data_view_status;  // the data-view status label
    std::function<void()> rebuild_work_set;
    std::function<void()> send_draws_changed;  // send_to_pages(msg_draws_changed)
};
// Refill, wait box "请稍候，正在配置中...", untransformed view, status, rebuild, broadcast, wait box off.
void run_quick_update(const quick_update_steps& steps);
