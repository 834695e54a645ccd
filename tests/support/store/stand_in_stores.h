#pragma once
// Stand-ins for the program's stores, for tests of the sequences below the subsystems: each logs
// "load <name>" and "save <name>", and carries the keys its owner registers
// (program/sequence_order_test.cpp checks that the installed rows still give these orders).
#include <string>
#include <vector>

#include "store/store_registry.h"

struct stand_in_store {
    const char* name;
    sequence_keys keys;
};

inline const std::vector<stand_in_store>& stand_in_stores() {
    static const std::vector<stand_in_store> stores{
        {"datainfo", {.start = 20, .close = 30, .profile_save = 10, .profile_load = 10}},
        {"procinfo", {.start = 30}},
        {"property_tables", {.start = 40}},
        {"lottery_types_file", {.start = 60}},
        {"history", {.start = 90, .close = 10}},
        {"alarm_settings",
         {.start = 110, .close = 70, .shape_save = 20, .shape_load = 10, .profile_save = 40, .profile_load = 70}},
        {"ssjh_library", {.start = 120, .close = 60}},
        {"lwrset", {.start = 130, .profile_load = 40}},
        {"vergrid_default",
         {.start = 140, .close = 90, .shape_save = 10, .shape_load = 20, .profile_save = 60, .profile_load = 30}},
        {"indicator_sets",
         {.start = start_stretch::indicator_sets, .close = 80, .profile_save = 50, .profile_load = 20}},
        {"control_ini", {.start = start_stretch::control_file, .close = 20}},
        {"predict_xml",
         {.start = start_stretch::plan_settings + 10,
          .close = 40,
          .shape_save = 40,
          .shape_load = 40,
          .profile_save = 30,
          .profile_load = 50}},
        {"zhgl_xml",
         {.start = start_stretch::plan_settings,
          .close = 50,
          .shape_save = 30,
          .shape_load = 30,
          .profile_save = 20,
          .profile_load = 60}},
        {"playway_list", {.start = 150}},
    };
    return stores;
}

// Fills `registry` with the stand-ins, logging into `log`.
inline void add_stand_in_stores(store_registry& registry, std::vector<std::string>& log) {
    for (const stand_in_store& s : stand_in_stores()) {
        const std::string name = s.name;
        registry.add(
            name,
            {"",
             s.keys,
             {[&log, name] { log.push_back("load " + name); }, [&log, name] { log.push_back("save " + name); }, {}}});
    }
}

// The start and close keys of the steps, as their owners register them.
inline sequence_keys stand_in_step_keys(program_step step) {
    if (step == program_step::pictures) return {.start = 50};
    if (step == program_step::current_type) return {.start = 70};
    if (step == program_step::rebuild_work_set) return {.start = 100};
    if (step == program_step::classify_newest_draw) return {.start = start_stretch::cold_hot};
    if (step == program_step::exit_conditions) return {.close = 100};
    return {};
}
