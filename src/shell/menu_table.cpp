#include "shell/menu_table.h"

#include <array>
#include <utility>

namespace {

using mc = menu_command;

// Entries of "功能组件" and "数据维护" wait for the show handler to enable them.
menu_item_def late(std::string_view name, std::string_view caption, mc command, std::string_view target = {}) {
    menu_item_def d{name, caption, command, target};
    d.enabled_at_start = false;
    return d;
}
menu_item_def late_hidden(std::string_view name, std::string_view caption, mc command,
                          std::string_view target = {}) {
    menu_item_def d = late(name, caption, command, target);
    d.hidden = true;
    return d;
}
menu_item_def separator(std::string_view name, bool hidden = false) {
    menu_item_def d{name, {}, mc::none, {}};
    d.hidden = hidden;
    return d;
}
menu_item_def item(std::string_view name, std::string_view caption, mc command, std::string_view target = {}) {
    return {name, caption, command, target};
}

std::vector<menu_def> build_main_menu() {
    std::vector<menu_def> menus;
    menus.push_back({"N1", "功能组件", {
        late("n_zh", "vava", mc::open_page, "f_zh"),
        separator("N4"),
        late("n_fxd", "综合分析", mc::open_page, "f_fxd"),
        late("n_moredb", "更多图表", mc::open_page, "f_moredb"),
        separator("N6"),
        late("n_tjq", "统计区", mc::open_page, "f_tjq"),
        separator("N11"),
        late("n_tdsh", "定胆杀号", mc::open_page, "f_tdsh"),
        late("n_sjbh", "数据变换荐杀", mc::data_transform),
        late("n_zntj", "智能推荐", mc::recommend),
        late("n_predict", "预测集锦", mc::open_page, "f_predict"),
        late("n_zhgl", "追号攻略", mc::open_page, "f_zhgl"),
        separator("N10"),
        late("n_jzcondsearch", "极限条件搜索", mc::limit_condition_search),
        separator("N17", true),
        late_hidden("n_vedio", "开奖视频", mc::open_page, "f_vedio"),
    }});
    menus.push_back({"N2", "数据维护", {
        late_hidden("n_cpstyle", "彩种选择", mc::none),
        late_hidden("n_playway", "玩法设置", mc::playway),
        separator("N5"),
        late("n_gxsjq", "数据更新", mc::draw_maintenance),
        separator("N13"),
        late("n_set", "设置", mc::open_page, "f_set"),
        separator("N3"),
        late("n_zbpx", "指标管理", mc::open_page, "f_zbpx"),
        separator("N8"),
        late("n_gqcl", "隔期处理", mc::interval_processing),
        late("n_perm_style", "排列方式", mc::perm_style),
        separator("N12"),
        late("n_saveset", "保存用户配置", mc::save_profile),
        late("n_loadset", "载入用户配置", mc::load_profile),
    }});
    menu_item_def roll = item("n_ggroll", "允许广告滚动", mc::toggle_tickers);
    roll.checkable = true;
    roll.checked = true;
    menu_item_def load_skin = item("N16", "载入皮肤", mc::load_skin);
    load_skin.hidden = true;
    menus.push_back({"N7", "工具", {
        item("n_jsq", "计算器", mc::calculator),
        item("n_jsb", "记事本", mc::text_editor),
        item("n_pltjq", "频率统计器", mc::frequency_counter),
        separator("N14"),
        roll,
        separator("N15"),
        item("n_changeskin", "改变皮肤", mc::change_skin),
        load_skin,
        item("n_forbiddenskin", "精简版皮肤", mc::no_skin),
    }});
    menus.push_back({"n9", "帮助", {item("n_help", "帮助主题", mc::help)}});
    return menus;
}

menu_def build_data_view_popup() {
    menu_item_def cpstyle = item("n_cpdatainfo_cpstyle", "彩种选择", mc::forward, "n_cpstyle");
    cpstyle.hidden = true;
    menu_item_def playway = item("n_cpdatainfo_playway", "玩法设置", mc::forward, "n_playway");
    playway.hidden = true;
    return {"pm_cpdatainfo", "", {
        cpstyle,
        playway,
        item("n_cpdatainfo_gqcl", "隔期处理", mc::forward, "n_gqcl"),
        item("n_cpdatainfo_perm", "排列方式", mc::forward, "n_perm_style"),
        item("n_cpdatainfo_sjbh", "数据变换", mc::forward, "n_sjbh"),
    }};
}

const menu_item_def* find_in(const menu_def& menu, std::string_view name) {
    for (const menu_item_def& d : menu.items) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

// Compared in this order; the first equal caption wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> tab_entries{{
    {"追号攻略", "n_zhgl"},
    {"综合分析", "n_fxd"},
    {"预测集锦", "n_predict"},
    {"vava", "n_zh"},
    {"定胆杀号", "n_tdsh"},
    {"更多图表", "n_moredb"},
    {"统计区", "n_tjq"},
    {"指标管理", "n_zbpx"},
    {"设置", "n_set"},
    {"开奖视频", "n_vedio"},
}};

}  // namespace

const std::vector<menu_def>& main_menu_table() {
    static const std::vector<menu_def> menus = build_main_menu();
    return menus;
}

const menu_def& tab_popup_menu() {
    static const menu_def menu{"pm1", "", {item("mi_close", "关闭当前页", mc::close_tab)}};
    return menu;
}

const menu_def& data_view_popup_menu() {
    static const menu_def menu = build_data_view_popup();
    return menu;
}

const menu_item_def* find_menu_item(std::string_view name) {
    for (const menu_def& m : main_menu_table()) {
        if (const menu_item_def* d = find_in(m, name)) return d;
    }
    if (const menu_item_def* d = find_in(tab_popup_menu(), name)) return d;
    return find_in(data_view_popup_menu(), name);
}

const menu_item_def* resolve_menu_item(std::string_view name) {
    const menu_item_def* d = find_menu_item(name);
    // Forwarders point at main-menu entries, never at other forwarders.
    if (d && d->command == menu_command::forward) return find_menu_item(d->target);
    return d;
}

std::string_view menu_item_for_tab_caption(std::string_view caption) {
    for (const auto& [tab_caption, entry] : tab_entries) {
        if (tab_caption == caption) return entry;
    }
    return {};
}

std::string_view menu_item_for_page(std::string_view page) {
    for (const menu_def& m : main_menu_table()) {
        for (const menu_item_def& d : m.items) {
            if (d.command == menu_command::open_page && d.target == page) return d.name;
        }
    }
    return {};
}

bool closes_draw_maintenance(std::string_view item) {
    const menu_item_def* d = find_menu_item(item);
    return d && d->command == menu_command::open_page && item != "n_set" && item != "n_vedio";
}

bool drops_forecast_row(std::string_view item) {
    return item == "n_tdsh" || item == "n_predict" || item == "n_zhgl";
}

int next_skin_index(int current, int count) {
    if (count <= 0) return -1;
    if (current < 0) return 0;
    return static_cast<int>((static_cast<long long>(current) + 1) % count);
}
