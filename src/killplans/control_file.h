#pragma once
// The kill-number window's choices kept across runs in "save/control.ini", section [tdsh]: per tab
// the current plan, how many formulas of it are used and how the result list is ordered.
//
// tdsh_controls is the state of those combo boxes: the start-up loads the file into it and the
// close writes it back (store control_ini); the kill-number window shows it when made and writes
// every change of those combo boxes back into it.
#include <array>
#include <string>

inline constexpr int tdsh_tab_count = 8;
inline constexpr int tdsh_plan_items = 10;       // "方案一" .. "方案十"
inline constexpr int tdsh_list_order_items = 3;  // "常规显示", "按频率从低到高", "按频率从高到低"
inline constexpr const char* control_read_error_text = "读入窗体参数时出现错误！";
inline constexpr const char* control_write_error_text = "保存窗体参数时出现错误！";

struct tdsh_tab_controls {
    const char* tab = "";        // "hmsh", ..: the middle of the key names and of the control names
    bool has_list_order = true;  // "ddtj" has no list-order box
    int plan = 0;                // cb_<tab>_fa: selected index, -1 for none
    std::string formula_count;   // cb_<tab>_gsgs: the text shown (typed texts too)
    int list_order = 0;          // cb_<tab>_lbxs: selected index, -1 for none
};

// The eight tabs in file order with the defaults of a missing file.
std::array<tdsh_tab_controls, tdsh_tab_count> default_tdsh_controls();
std::array<tdsh_tab_controls, tdsh_tab_count>& tdsh_controls();

// app_dir + "save/control.ini".
std::string control_file_name();
// Every key in table order into tdsh_controls; a missing file, key or non-number gives the default,
// an index beyond a box's items leaves it without selection (-1). A file that cannot be read is
// reported with "读入窗体参数时出现错误！" and the remaining keys keep their values.
void load_control_ini();
// Writes every key in table order, keeping the file's other lines. A formula count that is no whole
// number stops at that key with "保存窗体参数时出现错误！": the keys before it are written, the
// rest keep the values the file had.
void save_control_ini();
