/*
 * Loads the program's data in stretches of the start sequence, each covering the start keys from
 * one bound up to, but not including, the next. run_create must come first: it sets up the program
 * folder and the draw tables and stops at the first error. The later stretches, called from the
 * show handler, go on after an error and only return false. All of them pass through run_stretch
 * and guarded, which turns exceptions into messages.
 */
#include "shell/startup.h"

#include <exception>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/program_folder_recovery.h"
#include "shell/program_sequence.h"
#include "shell/program_title.h"
#include "shell/startup_objects.h"

namespace {

void report(const std::exception& e) { show_message(e.what(), program_title); }

}  // namespace

void load_history() {
    // The file name follows the lottery type, so cur_lottery_type must be right before this runs.
    base_set.set_file_name(history_file_name(cur_lottery_type));
    if (!base_set.open()) throw io_error("无法创建数据文件：" + base_set.file_name());
}

void save_history() {
    if (!base_set.is_empty()) {
        base_set.post();
        return;
    }
    // The placeholder goes into the file only: the history in memory stays empty.
    t_s_dm placeholder;
    // Same file as base_set, but through a separate table, so base_set gains no row.
    placeholder.set_file_name(base_set.file_name());
    placeholder.append();
    placeholder.set_field(0, forecast_issue);
    // Field 0 holds the issue, so number i lands in field i: with a type_main_count of 6, fields 1
    // to 6 hold 1 to 6. The second bound keeps the index inside the row.
    for (int i = 1; i <= type_main_count && i < tdm_field_count; ++i) placeholder.set_field(i, i);
    placeholder.post();
}

// Shows the error and returns false instead of throwing. Only in the creation is the step's name
// kept, and only the first one.
bool startup_sequence::guarded(const char* step, const std::function<void()>& work, bool creation) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        report(e);
    } catch (...) {
        show_message("未知错误", program_title);
    }
    if (creation && failed_step_.empty()) failed_step_ = step;
    return false;
}

// Merges the caller's own entries with the registered steps and the stores by start key. A failure
// in the creation returns at once, since later steps may build on the failed one.
bool startup_sequence::run_stretch(int from, int to, bool creation, std::vector<sequence_item> own) {
    bool all = true;
    for (const sequence_item& item : program_sequence(
             &sequence_keys::start, stores_, steps_, [](program_stores&st, store_id id) { st.load(id); },
             std::move(own), from, to)) {
        if (guarded(item.name.c_str(), item.work, creation)) continue;
        if (creation) return false;
        all = false;
    }
    return all;
}

bool startup_sequence::run_create() {
    // Both results are cleared first, so a repeated call does not report the state of the run
    // before.
    failed_step_.clear();
    tables_created_ = false;
    // The keys 10 and 80 place these two entries among the registered ones. The folders must exist
    // before any later step reads or creates files in them.
    std::vector<sequence_item> own{{10, "objects",
                                    [] {
                                        init_startup_objects();
                                        recover_program_folder();  // before save/ is read, or made afresh below
                                        // A first start may find an empty program folder.
                                        make_folders(app_path("database"));
                                        make_folders(app_path("save"));
                                    }},
                                   {80, "tables", [this] {
                                        for (t_s_dm* t : {&base_set, &interval_work_set, &work_set, &work_backup_set,
                                                          &transform_map_set, &transform_work_set})
                                            t->reset();
                                        // Set only after all six resets. If one throws, the flag
                                        // stays false and the close writes nothing.
                                        tables_created_ = true;
                                    }}};
    return run_stretch(start_stretch::creation, start_stretch::cold_hot, true, std::move(own));
}

bool startup_sequence::classify_cold_hot() { return run_stretch(start_stretch::cold_hot, start_stretch::control_file); }

bool startup_sequence::load_control_file() {
    return run_stretch(start_stretch::control_file, start_stretch::indicator_sets);
}

void startup_sequence::position_work_set() {
    if (work_set.is_empty()) return;  // a start that stopped early has no rows to stand on
    work_set.last();
    // With 100 rows, last() stands on row 100 and this moves to row 88.
    work_set.move_by(-12);
}

bool startup_sequence::load_indicator_sets() {
    return run_stretch(start_stretch::indicator_sets, start_stretch::plan_settings);
}

bool startup_sequence::load_plan_settings() { return run_stretch(start_stretch::plan_settings, start_stretch::end); }
