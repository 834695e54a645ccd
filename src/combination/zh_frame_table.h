#pragma once
// The frame of the combination window in one table: its pages and sub-pages, the entries of its
// two popup menus (the condition menu pm_gl and the bet-list menu pm_result) and the buttons whose
// work later pieces of the window provide. The window builds its tabs and menus from here, and the
// list of what is still to be registered reads the same table.
#include <array>
#include <cstddef>
#include <optional>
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

// Everything of the frame that runs a command: the entries of the two menus (no separators, no
// submenu headers), the buttons of the optional and fixed numbers of both zones, then the entries
// of the condition tabs that other pieces of the window provide: the sort of the custom list by the
// filter statistics, and the text-list buttons of the number-group and tail-group tabs.
// clang-format off
enum class zh_command_id {
    // pm_gl
    N4, N8, N10, N11, N14, N15, N17, N18, N13, n_lcxd, N3,
    // pm_result
    n_dtoz, n_ztod, n_copyzh, n_savezh, n_loadzh, n_printzh, n_zh_gs, N5, n_clearpredict, N6, N7, n_xgzh,
    n_zq_lczh, n_zq_clearzh, n_jqys, n_returntoysjg, n_zqreward, N_lcfslh,
    // the number buttons
    b_zqkxhm, b_zqdm, b_fqkxhm, b_fqdm,
    // the condition tabs
    N27, b_chset_dc, b_chset_dr, b_chset_jsb, ws_button1, ws_button2,
};
// clang-format on
inline constexpr std::size_t zh_command_count = static_cast<std::size_t>(zh_command_id::ws_button2) + 1;

struct zh_command_def {
    zh_command_id id;
    // The object name of its menu entry or button; the tail tab's generic button names are
    // qualified by the tab ("ts_zh_selfcond_ws/Button1" is the button "Button1" of that tab).
    std::string_view name;
};

inline constexpr std::array<zh_command_def, zh_command_count> zh_command_table{{
    // clang-format off
    {zh_command_id::N4, "N4"}, {zh_command_id::N8, "N8"}, {zh_command_id::N10, "N10"},
    {zh_command_id::N11, "N11"}, {zh_command_id::N14, "N14"}, {zh_command_id::N15, "N15"},
    {zh_command_id::N17, "N17"}, {zh_command_id::N18, "N18"}, {zh_command_id::N13, "N13"},
    {zh_command_id::n_lcxd, "n_lcxd"}, {zh_command_id::N3, "N3"},
    {zh_command_id::n_dtoz, "n_dtoz"}, {zh_command_id::n_ztod, "n_ztod"}, {zh_command_id::n_copyzh, "n_copyzh"},
    {zh_command_id::n_savezh, "n_savezh"}, {zh_command_id::n_loadzh, "n_loadzh"},
    {zh_command_id::n_printzh, "n_printzh"}, {zh_command_id::n_zh_gs, "n_zh_gs"}, {zh_command_id::N5, "N5"},
    {zh_command_id::n_clearpredict, "n_clearpredict"}, {zh_command_id::N6, "N6"}, {zh_command_id::N7, "N7"},
    {zh_command_id::n_xgzh, "n_xgzh"}, {zh_command_id::n_zq_lczh, "n_zq_lczh"},
    {zh_command_id::n_zq_clearzh, "n_zq_clearzh"}, {zh_command_id::n_jqys, "n_jqys"},
    {zh_command_id::n_returntoysjg, "n_returntoysjg"}, {zh_command_id::n_zqreward, "n_zqreward"},
    {zh_command_id::N_lcfslh, "N_lcfslh"},
    {zh_command_id::b_zqkxhm, "b_zqkxhm"}, {zh_command_id::b_zqdm, "b_zqdm"},
    {zh_command_id::b_fqkxhm, "b_fqkxhm"}, {zh_command_id::b_fqdm, "b_fqdm"},
    {zh_command_id::N27, "N27"}, {zh_command_id::b_chset_dc, "b_chset_dc"}, {zh_command_id::b_chset_dr, "b_chset_dr"},
    {zh_command_id::b_chset_jsb, "b_chset_jsb"}, {zh_command_id::ws_button1, "ts_zh_selfcond_ws/Button1"},
    {zh_command_id::ws_button2, "ts_zh_selfcond_ws/Button2"},
    // clang-format on
}};

constexpr bool zh_command_table_complete() {
    for (std::size_t i = 0; i < zh_command_table.size(); ++i)
        if (static_cast<std::size_t>(zh_command_table[i].id) != i || zh_command_table[i].name.empty()) return false;
    return true;
}
static_assert(zh_command_table_complete(), "zh_command_table needs one named row per zh_command_id, in order");

constexpr std::string_view zh_command_name(zh_command_id id) {
    return zh_command_table[static_cast<std::size_t>(id)].name;
}

// The command a menu entry runs, by the entry's object name; none for a separator or a submenu
// header.
std::optional<zh_command_id> zh_command_of(std::string_view name);
