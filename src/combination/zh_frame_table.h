#pragma once
// The frame of the combination window in one table: its pages and sub-pages, the entries of its
// two popup menus (the condition menu pm_gl and the bet-list menu pm_result) and the buttons whose
// work later pieces of the window provide. The window builds its tabs and menus from here, and the
// list of what is still to be registered reads the same table.
#include <cstddef>
#include <string_view>
#include <vector>

// The tabs of the window, named after their pages (zh_tab::zh_selfzb is "ts_zh_selfzb").
enum class zh_tab { zqgl, loadzb, zh_selfzb, zh_selfcond, zh_selfcond_ws, advance, extend, lhgl, fqgl, sqzh };
inline constexpr std::size_t zh_tab_count = 10;

struct zh_tab_def {
    zh_tab id;
    std::string_view name;     // e.g. "ts_zh_selfzb"
    std::string_view caption;  // the design caption; some are relabelled when the window is shown
    bool sub_page;             // a sub-tab of the 投注过滤 page (PageControl2), else a page of p_hmzh
    bool hidden;               // never shown
};

// "投注过滤" first: it is the frame's own page and takes no registered widget.
const std::vector<zh_tab_def>& zh_tab_table();

struct zh_menu_entry {
    std::string_view name;  // object name; "-" is a separator
    std::string_view caption;
    bool visible = true;         // hidden entries stay in the menu, never shown
    std::string_view submenu{};  // the entry it sits under, empty at the top level
};

const std::vector<zh_menu_entry>& pm_gl_entries();
const std::vector<zh_menu_entry>& pm_result_entries();

// Entries of the condition tabs that other pieces of the window provide: the sort of the custom
// list by the filter statistics, and the text-list buttons of the number-group and tail-group tabs
// (the tail tab's generic names are qualified by the tab).
const std::vector<std::string_view>& zh_tab_command_names();

// Every name of the two menus that runs a command (no separators, no submenu headers), the
// buttons of the page that run one, and the tabs' entries above, in table order.
std::vector<std::string_view> zh_command_names();
