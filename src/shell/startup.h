#pragma once
// The loading work of the main window's creation and show handlers, in the program's fixed order,
// without any window: the window side calls these steps and adds its own (pictures, screen size,
// pages, skin, charts).
//
// Steps that belong to parts of the program not written yet are hook points (std::function);
// an empty hook is skipped. Stores are loaded through program_stores so that each one remembers
// whether it loaded.
#include <functional>
#include <string>

#include "shell/program_stores.h"

class startup_sequence {
public:
    explicit startup_sequence(program_stores& stores) : stores_(stores) {}

    // ---- hook points that are not stores ----
    // operator_priorities, formula_compiler and formula_calc.
    std::function<void()> create_formula_engines;
    // The seven pictures (filled by the main window).
    std::function<void()> load_pictures;
    // cur_lottery_type from the settings, the zone labels and the counts derived from the type.
    std::function<void()> apply_current_type;
    std::function<void()> rebuild_work_set;
    std::function<void()> build_zone_tables;
    // The six cold/warm/hot lists, classified at the newest draw of work_set.
    std::function<void()> classify_newest_draw;

    // The creation handler's loading, in order. The first error is shown and the remaining steps
    // are skipped; the program goes on with what was loaded. False when a step failed.
    bool run_create();

    // Show-handler steps, each reporting its own error (false) without stopping the others.
    bool classify_cold_hot();       // the cold/warm/hot lists
    bool load_control_file();       // the window control file
    void position_work_set();       // work_set at its last row, then 12 rows back
    bool load_indicator_sets();     // system and own indicator sets

    // True once the six draw tables were set up (the close saves nothing before that).
    bool tables_created() const { return tables_created_; }
    // Name of the creation step that failed, empty when none did.
    const std::string& failed_step() const { return failed_step_; }

    program_stores& stores() { return stores_; }

private:
    bool guarded(const char* step, const std::function<void()>& work, bool creation);

    program_stores& stores_;
    bool tables_created_ = false;
    std::string failed_step_;
};

// Loads base_set from the history file of cur_lottery_type (created empty when missing).
void load_history();
// Writes base_set; an empty history gets the placeholder row (issue forecast_issue, numbers
// 1..type_main_count) so that the file is never empty.
void save_history();
