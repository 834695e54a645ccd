/*
 * Holds the fixed tables that the window's tabs and popup menus are built from, and finds the
 * command behind a menu entry. Each table is a function-local static made on first use, so the
 * returned references stay valid. A menu entry and its command are tied together by the object
 * name alone.
 */
#include "combination/zh_frame_table.h"

// The rows stand in the order of zh_tab; keep both in step when adding a tab.
const std::vector<zh_tab_def>& zh_tab_table() {
    static const std::vector<zh_tab_def> tabs = {
        // clang-format off
        {zh_tab::zqgl, "ts_zqgl", "投注过滤", false, false},
        {zh_tab::loadzb, "ts_loadzb", "常用指标", true, false},
        {zh_tab::zh_selfzb, "ts_zh_selfzb", "自定义指标", true, false},
        {zh_tab::zh_selfcond, "ts_zh_selfcond", "出号设置", true, false},
        {zh_tab::zh_selfcond_ws, "ts_zh_selfcond_ws", "尾号设置", true, false},
        // Shown: a loaded condition set may tick advanced rows, and every condition that filters
        // must be seen and can be unticked.
        {zh_tab::advance, "ts_advance", "高级条件", true, false},
        {zh_tab::extend, "ts_extend", "扩展条件", true, false},
        {zh_tab::lhgl, "ts_lhgl", "蓝号过滤", false, false},
        {zh_tab::fqgl, "ts_fqgl", "副区过滤", false, false},
        {zh_tab::sqzh, "ts_sqzh", "双区匹配", false, false},
        // clang-format on
    };
    return tabs;
}

// N12 is a submenu header: N14, N15, N17 and N18 name it as their parent, and it has no command of
// its own.
const std::vector<zh_menu_entry>& pm_gl_entries() {
    static const std::vector<zh_menu_entry> entries = {
        {"N4", "清空条件"},
        {"N8", "保存条件"},
        {"N10", "载入条件"},
        {"N11", "显示条件"},
        {"N12", "恢复操作"},
        {"N14", "载入常规过滤条件", true, "N12"},
        {"N15", "覆盖常规过滤条件", true, "N12"},
        {"N17", "载入上次退出前的过滤条件", true, "N12"},
        {"N18", "恢复上一次过滤条件", true, "N12"},
        {"N13", "条件对错"},
        {"n_lcxd", "滤除详单"},
        {"N3", "批量过滤"},
    };
    return entries;
}

// The name "-" repeats, so it cannot serve as a key. n_zh_gs is hidden but keeps its command.
const std::vector<zh_menu_entry>& pm_result_entries() {
    static const std::vector<zh_menu_entry> entries = {
        {"n_dtoz", "单转组"},
        {"n_ztod", "组转单"},
        {"n_copyzh", "复制组号"},
        {"n_savezh", "保存组号"},
        {"n_loadzh", "载入组号"},
        {"n_printzh", "打印组号"},
        {"n_zh_gs", "组号格式", false},
        {"-", ""},
        {"N5", "加到预测区"},
        {"n_clearpredict", "清除预测区"},
        {"-", ""},
        {"N6", "添加组号"},
        {"N7", "删除组号"},
        {"n_xgzh", "修改组号"},
        {"-", ""},
        {"n_zq_lczh", "滤除组号"},
        {"n_zq_clearzh", "清空组号"},
        {"-", ""},
        {"n_jqys", "交集运算"},
        {"n_returntoysjg", "恢复到原始投注结果"},
        {"-", ""},
        {"n_zqreward", "对奖"},
        {"N_lcfslh", "滤除复式邻号"},
    };
    return entries;
}

// The match is exact and case-sensitive: "N_lcfslh" is found, "n_lcfslh" is not.
std::optional<zh_command_id> zh_command_of(std::string_view name) {
    for (const zh_command_def& c : zh_command_table)
        if (c.name == name) return c.id;
    return std::nullopt;
}
