#pragma once
// The six draw tables of the system. base_set holds the stored history of the current lottery type
// (backed by "database/basedata<N>.rec"); the others live in memory only.
//
// Indicators, formula nodes and statistics read the working set through active_work_set(): a
// thread-local pointer that defaults to work_set, so a worker thread can evaluate on its own copy.
#include <string>

#include "store/t_s_dm.h"

extern t_s_dm base_set;
extern t_s_dm work_set;
extern t_s_dm interval_work_set;
extern t_s_dm work_backup_set;
extern t_s_dm transform_map_set;
extern t_s_dm transform_work_set;

namespace draw_tables_detail {
extern constinit thread_local t_s_dm* active_table;  // nullptr: work_set
}

// The working set that evaluations on this thread read.
inline t_s_dm& active_work_set() {
    t_s_dm* table = draw_tables_detail::active_table;
    return table != nullptr ? *table : work_set;
}

// Points this thread's evaluations at another table for the object's lifetime.
class scoped_work_set {
public:
    explicit scoped_work_set(t_s_dm& table);
    ~scoped_work_set();
    scoped_work_set(const scoped_work_set&) = delete;
    scoped_work_set& operator=(const scoped_work_set&) = delete;

private:
    t_s_dm* previous_;
};

// app_dir + "database/basedata" + type + ".rec"
std::string history_file_name(int lottery_type);
