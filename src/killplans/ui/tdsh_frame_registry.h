#pragma once
// What later pieces of the kill-number window plug into its frame from install_killplans(): the
// evaluation of each tab, by its plan kind (the start button, the tab's show, its plan,
// start-issue, count and list-order changes and a save run it), and the handler of each menu entry
// and button the frame names but does not handle itself, by its tdsh_command_id. One without a
// registration does nothing; the run is noted.
#include <functional>
#include <string>
#include <vector>

#include "killplans/plan_tables.h"
#include "killplans/ui/tdsh_command_ids.h"
#include "store/enum_table.h"
#include "store/named_registry.h"

class Tf_tdsh;

using tdsh_evaluation = std::function<void(Tf_tdsh& window, plan_kind kind)>;
// The evaluation of each tab, one place per plan kind.
using tdsh_evaluation_table = enum_table<plan_kind, tdsh_evaluation, plan_kind_count>;
tdsh_evaluation_table& tdsh_evaluations();
// Runs the tab's evaluation; without one the run is noted and nothing else happens.
void run_tdsh_evaluation(Tf_tdsh& window, plan_kind kind);

using tdsh_command = std::function<void(Tf_tdsh& window)>;
// The command of each button and menu entry the frame names but does not handle, one place per
// tdsh_command_id.
using tdsh_command_table = enum_table<tdsh_command_id, tdsh_command, tdsh_command_count>;
tdsh_command_table& tdsh_commands();
// Runs the command; without one the run is noted under the command's name and nothing else happens.
void run_tdsh_command(Tf_tdsh& window, tdsh_command_id id);

// The command entries of the grid menus: pm on every grid but sg_xtjs, pm1 on sg_xtjs. Each menu
// ends with "随机所有方案", which the frame handles itself, after a separator.
struct tdsh_menu_entry {
    tdsh_command_id command;
    const char* caption;
    const char* separator_before = nullptr;  // the object name of the separator above the entry
};
const std::vector<tdsh_menu_entry>& tdsh_pm_entries();
const std::vector<tdsh_menu_entry>& tdsh_pm1_entries();
// "随机所有方案" of the two menus and the separators above it.
inline constexpr const char* tdsh_random_entry_pm = "n_randfa";
inline constexpr const char* tdsh_random_entry_pm1 = "N5";
inline constexpr const char* tdsh_random_separator_pm = "N3";
inline constexpr const char* tdsh_random_separator_pm1 = "N4";
inline constexpr const char* tdsh_random_entry_caption = "随机所有方案";

struct tdsh_frame_item {
    std::string kind;  // "tdsh_evaluation" or "tdsh_command"
    std::string name;
    bool registered;
};
// Every evaluation and command of the frame that something is to provide, and whether it is there.
std::vector<tdsh_frame_item> tdsh_frame_items();
