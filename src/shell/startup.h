#pragma once
// The loading work of the main window's creation and show handlers, in the program's fixed order,
// without any window: the window side calls these steps and adds its own (pictures, screen size,
// pages, skin, charts).
//
// The steps and stores are those the subsystems registered (store/store_registry.h), each in the
// place its start key gives it. Stores are loaded through program_stores so that
// each one remembers whether it loaded.
#include <functional>
#include <string>

#include <vector>

#include "shell/program_sequence.h"
#include "shell/program_stores.h"

class startup_sequence {
public:
    explicit startup_sequence(program_stores& stores, const step_registry& steps = registered_steps())
        : stores_(stores), steps_(steps) {}

    // Runs the registered step; errors travel to the caller.
    void run_step(program_step step) const { steps_.run(step.name); }

    // The creation handler's loading, in order. The first error is shown and the remaining steps
    // are skipped; the program goes on with what was loaded. False when a step failed.
    bool run_create();

    // Show-handler steps, each reporting its own error (false) without stopping the others.
    bool classify_cold_hot();    // the cold/warm/hot lists
    bool load_control_file();    // the window control file
    void position_work_set();    // work_set at its last row, then 12 rows back
    bool load_indicator_sets();  // system and own indicator sets
    // The search plans and prediction schemes of the current type and play way. They stay in memory
    // whether or not their pages are open, and a first start creates their files, so the close
    // writes them like every other store.
    bool load_plan_settings();

    // True once the six draw tables were set up (the close saves nothing before that).
    bool tables_created() const { return tables_created_; }
    // Name of the creation step that failed, empty when none did.
    const std::string& failed_step() const { return failed_step_; }

    program_stores& stores() { return stores_; }
    const step_registry& steps() const { return steps_; }

private:
    bool guarded(const char* step, const std::function<void()>& work, bool creation);
    // The start keys in [from, to) with the caller's own entries. In the creation the first error
    // stops the rest; in the show handler's stretches every entry reports its own.
    bool run_stretch(int from, int to, bool creation = false, std::vector<sequence_item> own = {});

    program_stores& stores_;
    const step_registry& steps_;
    bool tables_created_ = false;
    std::string failed_step_;
};

// Loads base_set from the history file of cur_lottery_type (created empty when missing).
void load_history();
// Writes base_set (sorted) to its file; an empty history is written as the placeholder row (issue
// forecast_issue, numbers 1..type_main_count) so that the file is never empty. The close and the
// draw-change service (every change of the stored draws) write it.
void save_history();
