#pragma once
// The main window's menus as data: the main menu, the pop-up menu of the page row and the pop-up
// menu of the data-view label, with what each entry does. The window builds its widgets and
// dispatches its clicks from these tables, so the captions, the order and the kind of every entry
// are decided (and tested) here; the page an entry opens stands in the page table.
#include <string_view>
#include <vector>

// What choosing an entry does. The menu table is the one declaration of every entry: a page entry
// opens the page the page table names for it, a forwarder runs its target entry, and a command
// runs the handler registered under the entry's object name by the install function of the
// subsystem that owns it (shell/ui/main_window_registry.h).
enum class menu_action {
    none,       // separators
    command,    // the registered handler
    open_page,  // dock the entry's page and bring it to the front
    forward,    // runs another entry as if it had been chosen
};

struct menu_item_def {
    std::string_view name;     // object name of the entry, e.g. "n_zh"
    std::string_view caption;  // empty for a separator
    menu_action action = menu_action::none;
    std::string_view target;       // the entry run in its place (forward)
    bool hidden = false;           // not visible in the menu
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

// Every entry of the three menus that runs a registered handler, in menu order.
std::vector<std::string_view> command_entries();

// "改变皮肤": (current + 1) mod count, so the last skin wraps to the first. "No skin" (-1), and any
// other negative index a settings file may hold, is followed by skin 0. -1 when count is 0.
int next_skin_index(int current, int count);
