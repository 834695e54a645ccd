#pragma once
// The sub-tab "扩展条件" (ts_extend): links that bring up a chart tab of the trend analysis window,
// where patterns become conditions of this window; and the hint of the blue-number list.
#include <array>
#include <optional>
#include <string_view>
#include <string>

struct zh_extension_link {
    std::string_view label;  // the link's object name
    std::string_view caption;
    std::string_view tab;  // the tab of the trend window's pc_redfxd
};

inline constexpr std::array<zh_extension_link, 7> zh_extension_links{{
    {"l_xtzs", "通过形态走势图设置形态条件", "ts_zbzhxt"},
    {"l_xtdb", "通过形态图表设置形态条件", "ts_zhxtdb"},
    {"l_zbzh", "通过指标组合走势图设置过滤条件", "ts_zbzhfx"},
    {"l_extend1", "通过扩展系列一走势图设置过滤条件", "ts_extend"},
    {"l_extend2", "通过扩展系列二走势图设置过滤条件", "ts_extend2"},
    {"l_vergrid", "通过纵向图表设置过滤条件", "ts_ver_zsd"},
    {"l_hns", "通过行列式图表设置行列条件", "ts_hns"},
}};

// The tooltip of a link while the trend analysis window is not there to open.
inline constexpr const char* trend_window_missing = "综合分析窗口尚未提供，暂时不能打开";

// The hint over line `line` (from 0) of the blue-number list: "该指标代码是：" + the formula of
// entry line + 1 of blue_indicator_conds; nothing over no line.
std::optional<std::string> blue_list_hint(int line);
