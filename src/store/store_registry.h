#pragma once
// The files the program loads at start-up and writes back when it closes (the stores), and the
// start-up and close steps that are not stores. The subsystem that owns a store or step registers
// its routines from its install function; the start-up and the close run them in the program's
// fixed order, whichever subsystem registered them.
#include <functional>
#include <utility>
#include <vector>

#include "store/named_registry.h"

enum class store_id : int {
    datainfo,            // "save/datainfo.ini", the settings record
    procinfo,            // "database/procinfo.ini", the data version (never written on close)
    property_tables,     // "save/property_wh.ini" and "save/property_sx.ini"
    lottery_types_file,  // "database/cps.typ" (never written on close)
    history,             // the draw history of the current type, base_set
    alarm_settings,      // the default alarm file and "save/alarm_calc.xml"
    ssjh_library,        // "save/zhgl_ssjh_gs_library.txt"
    lwrset,              // "save/lwrset.lwr" (never written on close)
    vergrid_default,     // the default trend-chart grid file
    indicator_sets,      // the system and own indicator sets; the own sets are written on close
    control_ini,         // "save/control.ini"
    predict_xml,         // the prediction schemes of the current play way
    zhgl_xml,            // "save/zhgl_xml_file.xml"
    playway_list,        // "save/cpplaywayset.cps", the play-way dialog's list (written when the dialog closes)
    count
};
inline constexpr int store_count = static_cast<int>(store_id::count);
const char* store_name(store_id id);

struct store_hooks {
    std::function<void()> load;     // at start-up; a store that did not load is never saved
    std::function<void()> save;     // at close, when loaded
    std::function<void()> release;  // at close, after the saves: empties what the store keeps in memory
    explicit operator bool() const { return load || save || release; }
};
using store_registry = named_registry<store_hooks>;
// The program's stores, by store_name.
store_registry& registered_stores();
void register_store(store_id id, store_hooks hooks);

// Start-up and close steps that are not stores.
enum class program_step : int {
    pictures,              // the seven pictures
    current_type,          // cur_lottery_type from the settings, zone labels, derived counts
    rebuild_work_set,      // work_set from base_set, and the evaluation context readied for it
    evaluation_context,    // the evaluation context readied for work_set as it stands
    classify_newest_draw,  // the six cold/warm/hot lists at the newest draw of work_set
    exit_conditions,       // the combination window's conditions to "exitset.zh" at close
    count
};
inline constexpr int program_step_count = static_cast<int>(program_step::count);
const char* step_name(program_step step);

using step_registry = named_registry<std::function<void()>>;
// The program's steps, by step_name.
step_registry& registered_steps();
void register_step(program_step step, std::function<void()> work);

// The stores and steps one subsystem declares; its install function registers them with the rest
// of its contract (register_logic).
struct logic_contract {
    std::vector<std::pair<store_id, store_hooks>> stores{};
    std::vector<std::pair<program_step, std::function<void()>>> steps{};
};
void register_logic(logic_contract& contract);
