#pragma once
// The files the program loads at start-up and writes back when it closes (the stores), and the
// start-up and close steps that are not stores: one table of each. The subsystem that owns a store
// or step registers its row from its install function: its routines and, for each of the program's
// sequences, the key that gives its place there. A sequence runs the rows that have a key for it,
// in ascending key, whichever subsystem registered them.
//
// Keys go in tens, so that a later row fits between two; the shell's own entries stand at fixed
// keys: the objects (start 10), the draw tables (start 80), the click sound of the play-way
// command (shape_save 25), the profile_unpacked event (profile_load 35). The whole orders are
// written out in tests/program/sequence_order_test.cpp.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/named_registry.h"

// Where a row stands in each sequence; 0 leaves it out.
struct sequence_keys {
    int start = 0;         // loaded at start-up
    int close = 0;         // written at close
    int shape_save = 0;    // written before a play-way or lottery-type change
    int shape_load = 0;    // loaded after one
    int profile_save = 0;  // written before the settings folder is packed into a profile
    int profile_load = 0;  // loaded after a profile was unpacked into it
};

// The start-up runs in stretches, the window's own work between them; a start key says which.
namespace start_stretch {
inline constexpr int creation = 1;           // the creation handler's loading
inline constexpr int cold_hot = 1000;        // the cold/warm/hot lists
inline constexpr int control_file = 2000;    // the window control file
inline constexpr int indicator_sets = 3000;  // the system and own indicator sets
inline constexpr int plan_settings = 4000;   // the search plans and prediction schemes
inline constexpr int end = 5000;
}  // namespace start_stretch

// A store, by the name its owner registers it under.
struct store_id {
    std::string_view name;
    // The stores of the store layer and the shell, which windows of every subsystem check.
    static const store_id datainfo;            // "save/datainfo.ini", the settings record
    static const store_id procinfo;            // "database/procinfo.ini", the data version
    static const store_id property_tables;     // "save/property_wh.ini" and "save/property_sx.ini"
    static const store_id lottery_types_file;  // "database/cps.typ"
    static const store_id history;             // the draw history of the current type, base_set
    static const store_id alarm_settings;      // the default alarm file and "save/alarm_calc.xml"
    static const store_id ssjh_library;        // "save/zhgl_ssjh_gs_library.txt", the prediction subsystem's
    static const store_id lwrset;              // "save/lwrset.lwr"
    static const store_id indicator_sets;      // the system and own indicator sets
    static const store_id playway_list;        // "save/cpplaywayset.cps", written by its dialog
    friend bool operator==(store_id, store_id) = default;
};
inline constexpr store_id store_id::datainfo{"datainfo"};
inline constexpr store_id store_id::procinfo{"procinfo"};
inline constexpr store_id store_id::property_tables{"property_tables"};
inline constexpr store_id store_id::lottery_types_file{"lottery_types_file"};
inline constexpr store_id store_id::history{"history"};
inline constexpr store_id store_id::alarm_settings{"alarm_settings"};
inline constexpr store_id store_id::ssjh_library{"ssjh_library"};
inline constexpr store_id store_id::lwrset{"lwrset"};
inline constexpr store_id store_id::indicator_sets{"indicator_sets"};
inline constexpr store_id store_id::playway_list{"playway_list"};
inline std::string store_name(store_id id) { return std::string(id.name); }

struct store_hooks {
    std::function<void()> load;     // at start-up; a store that did not load is never saved
    std::function<void()> save;     // at close, when loaded
    std::function<void()> release;  // at close, after the saves: empties what the store keeps in memory
    explicit operator bool() const { return load || save || release; }
};
// One row of the table of stores.
struct store_row {
    const char* caption = "";  // what the refusal of an edit calls it ("开奖数据", "警报设置", ...)
    sequence_keys keys{};
    store_hooks hooks{};
    explicit operator bool() const { return static_cast<bool>(hooks); }
};
using store_registry = named_registry<store_row>;
// The program's stores, by name.
store_registry& registered_stores();
void register_store(store_id id, store_row row);

// A start-up or close step that is not a store, by the name its owner registers it under.
struct program_step {
    std::string_view name;
    static const program_step pictures;              // the seven pictures
    static const program_step current_type;          // cur_lottery_type from the settings, zone labels, counts
    static const program_step rebuild_work_set;      // work_set from base_set, and the evaluation context
    static const program_step evaluation_context;    // the evaluation context readied for work_set as it stands
    static const program_step classify_newest_draw;  // the six cold/warm/hot lists at the newest draw
    static const program_step exit_conditions;       // the combination window's conditions at close
    friend bool operator==(program_step, program_step) = default;
};
inline constexpr program_step program_step::pictures{"pictures"};
inline constexpr program_step program_step::current_type{"current_type"};
inline constexpr program_step program_step::rebuild_work_set{"rebuild_work_set"};
inline constexpr program_step program_step::evaluation_context{"evaluation_context"};
inline constexpr program_step program_step::classify_newest_draw{"classify_newest_draw"};
inline constexpr program_step program_step::exit_conditions{"exit_conditions"};
inline std::string step_name(program_step step) { return std::string(step.name); }

// One row of the table of steps.
struct step_row {
    std::function<void()> work;
    sequence_keys keys{};
    void operator()() const { work(); }
    explicit operator bool() const { return static_cast<bool>(work); }
};
using step_registry = named_registry<step_row>;
// The program's steps, by name.
step_registry& registered_steps();
void register_step(program_step step, std::function<void()> work, sequence_keys keys = {});

// One entry of a sequence: a store or a step.
struct sequence_entry {
    int key;
    std::string name;
    bool is_store;
};
// The rows of both tables whose key for the sequence lies in [from, to), in ascending key.
std::vector<sequence_entry> sequence_of(int sequence_keys::*key, const store_registry& stores,
                                        const step_registry& steps, int from = 1, int to = 1 << 30);

// The stores and steps one subsystem declares; its install function registers them with the rest
// of its contract (register_logic).
struct logic_contract {
    std::vector<std::pair<store_id, store_row>> stores{};
    std::vector<std::pair<program_step, step_row>> steps{};
};
void register_logic(logic_contract& contract);
