#include "shell/core_wiring.h"

#include "core/indicators/cold_hot.h"
#include "core/store/property_tables.h"
#include "core/store/draw_tables.h"
#include "core/store/indicator_sets.h"
#include "core/store/lottery_types.h"
#include "core/store/procinfo.h"
#include "core/store/settings.h"
#include "core/store/ssjh_library.h"
#include "platform/messages.h"
#include "core/indicators/zones.h"
#include "core/store/work_set_rebuild.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/functions_matrix.h"
#include "formula/operator_priorities.h"
#include "formula/tgs.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

void wire_core_steps(startup_sequence& startup, shutdown_sequence& shutdown) {
    program_stores& stores = startup.stores();

    stores.hooks(store_id::datainfo) = {[] { load_datainfo(); }, [] { save_datainfo(); }};
    stores.hooks(store_id::procinfo) = {[] { load_procinfo(); }, nullptr};
    stores.hooks(store_id::lottery_types_file) = {[] { load_lottery_types(); }, nullptr};
    stores.hooks(store_id::history) = {[] { load_history(); }, [] { save_history(); }};
    stores.hooks(store_id::lwrset) = {[] { load_lwrset(); }, nullptr};
    // The settings window writes the property files when the user saves them; the close only empties
    // the tables. A damaged file is reported and does not stop the start.
    stores.hooks(store_id::property_tables) = {[] { load_property_tables_reporting(); }, nullptr};
    stores.hooks(store_id::indicator_sets) = {[] {
                                                  load_sys_indicator_sets();
                                                  load_own_indicator_sets();
                                              },
                                              [] { save_own_indicator_sets_if_changed(); }};

    // The compiler and the interpreter are globals; start-up fills the operator table and lets the
    // formula-based indicator families evaluate through the interpreter.
    startup.create_formula_engines = [] {
        fill_operator_priorities();
        install_tgs_formula_hook();
        register_matrix_functions();
        register_combine_functions();
        register_class_functions();
        register_aggregate_functions();
        register_draw_filter_functions();
    };
    startup.apply_current_type = [] {
        cur_lottery_type = cpdatainfo.b_cur_cpindex;  // the loader keeps it within 0..20
        set_zone_labels();
        apply_cur_lottery_type();
    };
    stores.hooks(store_id::ssjh_library) = {[] { load_ssjh_gs_library(); }, [] { save_ssjh_gs_library_if_dirty(); }};

    startup.rebuild_work_set = [] {
        // A damaged play-way text would stop every start; fall back to the default positions.
        tcpdatainfotype& entry = cpdatainfo.types.at(cur_lottery_type);
        if (!playway_site_valid(entry.str_playway_site)) {
            show_message("玩法位置设置有误（" + entry.str_playway_site + "），已恢复为默认玩法。");
            // Only the play way goes back to its default; the interval, order and update settings
            // of the type are fine and stay.
            const tcpdatainfotype defaults;
            entry.str_playway_name = defaults.str_playway_name;
            entry.str_playway_site = defaults.str_playway_site;
        }
        rebuild_work_set();
    };
    startup.build_zone_tables = [] { build_zone_tables(); };
    startup.classify_newest_draw = [] {
        for (tseqlist* list : {&lwr_main_cold, &lwr_main_hot, &lwr_main_warm, &lwr_extra_cold, &lwr_extra_hot,
                               &lwr_extra_warm})
            list->clear();
        if (work_set.record_count() > 0) classify_lwr(work_set.row(work_set.record_count()).fields[0]);
    };

    shutdown.release_stores = [] {
        indicator_sets = tzbcollect{};
        ssjh_gs_library.clear();
        clear_property_tables();
    };

    // Still to connect as their routines arrive (empty hooks until then):
    //   stores: alarm_settings (load/save_alarm_set("")
    //           with load/save_alarm_calc),
    //           vergrid_default (load/save_vergrid_default), control_ini (load/save_control_ini),
    //           predict_xml and zhgl_xml (save hooks; their pages mark them loaded).
    //   shutdown: save_exit_conditions (the combination window's "exitset.zh"); release_stores
    //           also empties mlszh_schemes, alarm_list and alarm_history once they exist.
}
