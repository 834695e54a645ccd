// Everything the menus and the program name is either registered by an install function or on the
// pending list, never both: an entry that does nothing fails here unless it is known to wait for
// later work, and an item that got registered must leave the list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/ui/zh_frame_registry.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "store/store_registry.h"
#include "platform/typed_events.h"
#include "platform/typed_requests.h"
#include "shell/dialog_requests.h"
#include "shell/shell_events.h"
#include "shell/menu_table.h"
#include "shell/page_table.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"
#include "program/pending_registrations.h"

namespace {

// The events the lower layers publish for a later subsystem, and whether anything hears them.
std::vector<std::pair<std::string, bool>> published_events() {
    const auto heard = [](auto event) { return program_events().handler_count<decltype(event)>() > 0; };
    return {{"chart_settings_changed", heard(chart_settings_changed{})},
            {"profile_unpacked", heard(profile_unpacked{})},
            {"recommendation_taken", heard(recommendation_taken{})}};
}

struct named_item {
    std::string kind;
    std::string name;
    bool registered;
};

// Every command of the three menus, page, store, start-up or close step, window slot, dialog asked
// for by request type and event the program publishes, the tabs, commands and steps of the
// combination window's frame, and the evaluations and commands of the kill-number window's frame.
std::vector<named_item> everything_named() {
    std::vector<named_item> items;
    for (std::string_view entry : command_entries())
        items.push_back({"command", std::string(entry), menu_commands().has(entry)});
    for (const page_def& p : page_table()) items.push_back({"page", std::string(p.name), page_windows().has(p.name)});
    // The windows and sequences below the subsystems name these stores and steps themselves; the
    // rest take part through their rows' keys alone (the orders: program/sequence_order_test.cpp).
    for (store_id id : {store_id::datainfo, store_id::procinfo, store_id::property_tables, store_id::lottery_types_file,
                        store_id::history, store_id::alarm_settings, store_id::ssjh_library, store_id::lwrset,
                        store_id::indicator_sets, store_id::playway_list})
        items.push_back({"store", store_name(id), registered_stores().has(id.name)});
    for (program_step step :
         {program_step::pictures, program_step::current_type, program_step::rebuild_work_set,
          program_step::evaluation_context, program_step::classify_newest_draw, program_step::exit_conditions})
        items.push_back({"step", step_name(step), registered_steps().has(step.name)});
    for (const auto& [name, filled] : window_slots().filled()) items.push_back({"slot", name, filled});
    for (const auto& request : program_requests().known()) items.push_back({"dialog", request.name, request.provided});
    for (const auto& [name, heard] : published_events()) items.push_back({"event", name, heard});
    for (const zh_frame_item& item : zh_frame_items()) items.push_back({item.kind, item.name, item.registered});
    for (const tdsh_frame_item& item : tdsh_frame_items()) items.push_back({item.kind, item.name, item.registered});
    return items;
}

TEST(unregistered_items, are_exactly_the_pending_ones) {
    for (const named_item& item : everything_named()) {
        if (item.registered)
            EXPECT_FALSE(is_pending(item.kind, item.name))
                << item.kind << " " << item.name << " is registered now: take it off the pending list";
        else
            EXPECT_TRUE(is_pending(item.kind, item.name))
                << item.kind << " " << item.name << " is named but nothing registers it";
    }
}

TEST(unregistered_items, the_pending_list_names_only_known_items) {
    const std::vector<named_item> items = everything_named();
    for (const auto& [kind, names] : pending_registrations()) {
        for (const std::string& name : names) {
            bool known = false;
            for (const named_item& item : items) known = known || (item.kind == kind && item.name == name);
            EXPECT_TRUE(known) << kind << " " << name << " is pending but nothing names it";
        }
    }
}

TEST(unregistered_items, every_subsystem_registers_one_contract_in_subsystem_order) {
    EXPECT_EQ(registered_subsystems(), (std::vector<std::string>{"shell", "indicators", "combination", "trend",
                                                                 "killplans", "prediction", "charts"}));
}

TEST(unregistered_items, the_shell_s_own_commands_and_the_core_stores_are_registered) {
    for (const char* entry :
         {"n_gxsjq", "n_jsq", "n_jsb", "n_ggroll", "n_changeskin", "N16", "n_forbiddenskin", "n_help", "mi_close"})
        EXPECT_TRUE(menu_commands().has(entry)) << entry;
    for (store_id id : {store_id::datainfo, store_id::procinfo, store_id::lottery_types_file, store_id::history,
                        store_id::ssjh_library, store_id::lwrset, store_id::indicator_sets})
        EXPECT_TRUE(registered_stores().has(id.name)) << store_name(id);
}

}  // namespace
