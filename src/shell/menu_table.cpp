/*
 * Builds the main menu and the two pop-up menus once as static tables and answers lookups by
 * object name over them. Small factory functions set the flags in which the entries differ.
 * Lookups give pointers into those tables, which stay valid because nothing changes the vectors
 * once they are built. A forwarder is resolved in one step to the entry it names, and the list of
 * commands is gathered from the same tables, so both follow any edit made to them.
 */
#include "shell/menu_table.h"

namespace {

constexpr menu_action page = menu_action::open_page;
constexpr menu_action cmd = menu_action::command;

// Entries of "功能组件" and "数据维护" wait for the show handler to enable them.
menu_item_def late(std::string_view name, std::string_view caption, menu_action action) {
    // The empty fourth initializer is the target, which only forwarders use; the flags not listed
    // keep the defaults of the struct.
    menu_item_def d{name, caption, action, {}};
    d.enabled_at_start = false;
    return d;
}
menu_item_def late_hidden(std::string_view name, std::string_view caption, menu_action action) {
    menu_item_def d = late(name, caption, action);
    d.hidden = true;
    return d;
}
menu_item_def separator(std::string_view name, bool hidden = false) {
    // The empty caption is what makes menu_item_def::separator() true, so an entry that can be
    // chosen must not be given one.
    menu_item_def d{name, {}, menu_action::none, {}};
    d.hidden = hidden;
    return d;
}
menu_item_def item(std::string_view name, std::string_view caption, menu_action action) {
    return {name, caption, action, {}};
}
// Runs the main-menu entry `target` as if it had been chosen.
menu_item_def forwarder(std::string_view name, std::string_view caption, std::string_view target, bool hidden = false) {
    // The target is kept as a name and looked up only when the entry is resolved. Renaming a
    // main-menu entry without changing its forwarder makes resolve_menu_item return nullptr.
    menu_item_def d{name, caption, menu_action::forward, target};
    d.hidden = hidden;
    return d;
}

// The order of the push_back calls and of the entries is the display order. The first two menus
// use late(), so their entries start disabled; the tools and help entries use item() and can be
// chosen from the start.
std::vector<menu_def> build_main_menu() {
    std::vector<menu_def> menus;
    // clang-format off
    menus.push_back({"N1", "功能组件", {
        late("n_zh", "vava", page),
        separator("N4"),
        late("n_fxd", "综合分析", page),
        late("n_moredb", "更多图表", page),
        separator("N6"),
        late("n_tjq", "统计区", page),
        separator("N11"),
        late("n_tdsh", "定胆杀号", page),
        late("n_sjbh", "数据变换荐杀", cmd),
        late("n_zntj", "智能推荐", cmd),
        late("n_predict", "预测集锦", page),
        late("n_zhgl", "追号攻略", page),
        separator("N10"),
        late("n_jzcondsearch", "极限条件搜索", cmd),
        separator("N17", true),
        late_hidden("n_vedio", "开奖视频", page),
    }});
    // clang-format on
    menus.push_back({"N2",
                     "数据维护",
                     {
                         // Shown (the earlier menu hid both): the type editor and the play-way dialog are how a user
                         // changes the lottery type and the play way.
                         late("n_cpstyle", "彩种选择", cmd),
                         late("n_playway", "玩法设置", cmd),
                         separator("N5"),
                         late("n_gxsjq", "数据更新", cmd),
                         separator("N13"),
                         late("n_set", "设置", page),
                         separator("N3"),
                         late("n_zbpx", "指标管理", page),
                         separator("N8"),
                         late("n_gqcl", "隔期处理", cmd),
                         late("n_perm_style", "排列方式", cmd),
                         separator("N12"),
                         late("n_saveset", "保存用户配置", cmd),
                         late("n_loadset", "载入用户配置", cmd),
                     }});
    // This entry and load_skin need flags that item() does not set, so they are prepared as
    // variables. The list below copies them, so flags must be set before that push_back.
    menu_item_def roll = item("n_ggroll", "允许广告滚动", cmd);
    roll.checkable = true;
    roll.checked = true;
    menu_item_def load_skin = item("N16", "载入皮肤", cmd);
    load_skin.hidden = true;
    // clang-format off
    menus.push_back({"N7", "工具", {
        item("n_jsq", "计算器", cmd),
        item("n_jsb", "记事本", cmd),
        item("n_pltjq", "频率统计器", cmd),
        separator("N14"),
        roll,
        separator("N15"),
        item("n_changeskin", "改变皮肤", cmd),
        load_skin,
        item("n_forbiddenskin", "精简版皮肤", cmd),
    }});
    // clang-format on
    menus.push_back({"n9", "帮助", {item("n_help", "帮助主题", cmd)}});
    return menus;
}

// Each entry forwards to a command of the "数据维护" or "功能组件" menu, so choosing it here runs the same
// handler as there.
menu_def build_data_view_popup() {
    // clang-format off
    return {"pm_cpdatainfo", "", {
        forwarder("n_cpdatainfo_cpstyle", "彩种选择", "n_cpstyle"),
        forwarder("n_cpdatainfo_playway", "玩法设置", "n_playway"),
        forwarder("n_cpdatainfo_gqcl", "隔期处理", "n_gqcl"),
        forwarder("n_cpdatainfo_perm", "排列方式", "n_perm_style"),
        forwarder("n_cpdatainfo_sjbh", "数据变换", "n_sjbh"),
    }};
    // clang-format on
}

// The result points into menu.items, so the menu passed in must outlive it; the callers here pass
// the static tables.
const menu_item_def* find_in(const menu_def& menu, std::string_view name) {
    for (const menu_item_def& d : menu.items) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace

const std::vector<menu_def>& main_menu_table() {
    // Built on the first call and then kept, so the table is filled even for a caller that runs
    // during static initialization.
    static const std::vector<menu_def> menus = build_main_menu();
    return menus;
}

const menu_def& tab_popup_menu() {
    static const menu_def menu{"pm1", "", {item("mi_close", "关闭当前页", cmd)}};
    return menu;
}

const menu_def& data_view_popup_menu() {
    static const menu_def menu = build_data_view_popup();
    return menu;
}

const menu_item_def* find_menu_item(std::string_view name) {
    // The main menu is searched first, then the two pop-ups. Should a name occur twice, the first
    // entry in that order hides the other, so names must differ across all the menus.
    for (const menu_def& m : main_menu_table()) {
        if (const menu_item_def* d = find_in(m, name)) return d;
    }
    if (const menu_item_def* d = find_in(tab_popup_menu(), name)) return d;
    return find_in(data_view_popup_menu(), name);
}

const menu_item_def* resolve_menu_item(std::string_view name) {
    // For example "n_cpdatainfo_gqcl" gives the entry "n_gqcl", "n_gqcl" gives itself, and an
    // unknown name gives nullptr.
    const menu_item_def* d = find_menu_item(name);
    // Forwarders point at main-menu entries, never at other forwarders.
    if (d && d->action == menu_action::forward) return find_menu_item(d->target);
    return d;
}

std::vector<std::string_view> command_entries() {
    std::vector<std::string_view> names;
    const auto add = [&names](const menu_def& m) {
        for (const menu_item_def& d : m.items) {
            // Forwarders are left out because they have no handler of their own; the commands they
            // name are already collected from the main menu.
            if (d.action == menu_action::command) names.push_back(d.name);
        }
    };
    for (const menu_def& m : main_menu_table()) add(m);
    add(tab_popup_menu());
    add(data_view_popup_menu());
    return names;
}

int next_skin_index(int current, int count) {
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0) return -1;
    if (current < 0) return 0;
    // The wider type keeps current + 1 from overflowing at the largest int. With 5 skins, 4 wraps
    // to 0, and an index of 7, beyond the list, gives 8 % 5 = 3.
    return static_cast<int>((static_cast<long long>(current) + 1) % count);
}
