#pragma once
// The main window's menus as data: the main menu, the pop-up menu of the page row and the pop-up
// menu of the data-view label, with what each entry does. The window builds its widgets from these
// tables, so the captions, the order and the page an entry opens are decided (and tested) here.
#include <string_view>
#include <vector>

enum class menu_command {
    none,                  // separators, and entries that do nothing
    open_page,             // dock the entry's page and bring it to the front
    draw_maintenance,      // the draw-maintenance window, modal
    data_transform,        // the data-view commands and profiles of the main window
    recommend,
    limit_condition_search,
    playway,
    interval_processing,
    perm_style,
    save_profile,
    load_profile,
    calculator,            // external programs
    text_editor,
    frequency_counter,     // not modal
    toggle_tickers,
    change_skin,
    load_skin,
    no_skin,
    help,
    close_tab,             // hide the tab of the active page
    forward,               // runs another entry's click handler
};

struct menu_item_def {
    std::string_view name;     // object name of the entry, e.g. "n_zh"
    std::string_view caption;  // empty for a separator
    menu_command command = menu_command::none;
    std::string_view target;   // the page (open_page) or the entry run in its place (forward)
    bool hidden = false;       // not visible in the menu
    bool enabled_at_start = true;  // false: enabled by the show handler
    bool checkable = false;
    bool checked = false;

    bool separator() const { return caption.empty(); }
};

struct menu_def {
    std::string_view name;
    std::string_view caption;
    std::vector<menu_item_def> items;
};

// MainMenu1, in display order: "功能组件", "数据维护", "工具" and the help menu.
const std::vector<menu_def>& main_menu_table();
// pm1, the pop-up menu of the page row.
const menu_def& tab_popup_menu();
// pm_cpdatainfo, the pop-up menu of the data-view status label.
const menu_def& data_view_popup_menu();

// An entry of any of the menus by object name; nullptr when there is none.
const menu_item_def* find_menu_item(std::string_view name);
// The entry that finally runs for this one: a forwarder's target, otherwise the entry itself.
const menu_item_def* resolve_menu_item(std::string_view name);

// The entry whose click handler runs when the user selects the tab with this caption; empty for
// a caption that belongs to no page.
std::string_view menu_item_for_tab_caption(std::string_view caption);
// The entry that opens this page ("f_zh" -> "n_zh"); empty when none does.
std::string_view menu_item_for_page(std::string_view page);

// Page commands close a showing draw-maintenance window first, except the settings page and the
// draw-video page.
bool closes_draw_maintenance(std::string_view item);
// The plan pages work on real draws only: their commands drop the forecast row from work_set.
bool drops_forecast_row(std::string_view item);

// "改变皮肤": (current + 1) mod count, so the last skin wraps to the first. "No skin" (-1), and any
// other negative index a settings file may hold, is followed by skin 0. -1 when count is 0.
int next_skin_index(int current, int count);
