/*
 * Defines the draw tables and the per-thread pointer that redirects evaluations to one of them,
 * which scoped_work_set saves, replaces and restores, so nested scopes must end in reverse order.
 */
#include "store/draw_tables.h"

#include "platform/app_dir.h"

t_s_dm base_set;
t_s_dm work_set;
t_s_dm interval_work_set;
t_s_dm work_backup_set;
t_s_dm transform_map_set;
t_s_dm transform_work_set;

namespace draw_tables_detail {
// Starts null in each new thread: an outer scope does not carry over to helper threads.
constinit thread_local t_s_dm* active_table = nullptr;
}

scoped_work_set::scoped_work_set(t_s_dm& table) : previous_(draw_tables_detail::active_table) {
    draw_tables_detail::active_table = &table;
}

scoped_work_set::~scoped_work_set() { draw_tables_detail::active_table = previous_; }

std::string history_file_name(int lottery_type) {
    return app_path("database/basedata" + std::to_string(lottery_type) + ".rec");
}
