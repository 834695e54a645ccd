#pragma once
// The commands of the kill-number page: the buttons and grid-menu entries whose handlers live in
// other files of the window (dialogs, exports, statistics, transfers). Each has a place in the
// enumeration and one row naming the object name of its button or menu entry; the page names its
// controls from these rows and connects each to its place, so a reader follows a click to the code
// that registers the place, and a misspelt command does not compile.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "killplans/plan_kinds.h"

// Named as the controls are named.
enum class tdsh_command_id {
    // "频率统计"/"交集统计" of the eight tabs, in plan_kind order.
    b_hmsh_jq,
    b_lmsh_jq,
    b_hmtd_jq,
    b_fqtd_jq,
    b_hmsw_jq,
    b_ddtj_jq,
    b_xtjs_jq,
    b_selfsh_jq,
    // The export of each tab's grid; 形态 exports from its grid menu.
    b_hmsh_dcshsj,
    b_lmsh_dcshsj,
    b_hmtd_dcshsj,
    b_fqtd_dcshsj,
    b_hmsw_dcshsj,
    b_ddtj_dcddsj,
    n_dcsj,
    b_selfsh_dcsj,
    // "单个公式搜索" (红码杀尾 has none: its button stores the edit as "确认修改" does).
    b_hmsh_gsss,
    b_lmsh_gsss,
    b_hmtd_gsss,
    b_fqtd_gsss,
    b_ddtj_gsss,
    n_gsss,
    b_selfsh_gsss,
    // "优化当前方案".
    b_hmsh_rebuildfa,
    b_lmsh_rebuildfa,
    b_hmtd_rebuildfa,
    b_fqtd_rebuildfa,
    b_hmsw_rebuildfa,
    b_ddtj_rebuildfa,
    n_yhfa,
    b_selfsh_rebuildfa,
    // "过滤条件" of the tabs' tool rows and of the 形态 grid's menu.
    b_hmsh_filter,
    b_hmtd_filter,
    b_hmsw_filter,
    b_selfsh_filter,
    n_glcond,
    // The tabs' own buttons: 多期统计, 随机统计演绎, 多方案统计 and the 形态 tab's "编辑".
    b_hmsh_tj,
    b_hmsh_dctj,
    b_selfsh_pltj,
    b_xtjs_zbchoose,
    // The rest of the grid menus: pm on every grid but the 形态 one, pm1 on the 形态 grid.
    n_fazh,
    n_currow_pltj,
    n_gszqlsort,
    n_gsplsort,
    n_collectgs,
    n_savegsz,
    n_drgs,
    n_yctogl,
    // The 形态 grid's own "当前行频率统计", "公式按准确率排序" and "公式按频率排序".
    N14,
    N16,
    N17,
};

inline constexpr std::size_t tdsh_command_count = static_cast<std::size_t>(tdsh_command_id::N17) + 1;

struct tdsh_command_row {
    tdsh_command_id id;
    const char* name;  // the object name of its button or menu entry
};

// One row a command, in the order of the enumeration.
inline constexpr std::array<tdsh_command_row, tdsh_command_count> tdsh_command_rows{{
    {tdsh_command_id::b_hmsh_jq, "b_hmsh_jq"},
    {tdsh_command_id::b_lmsh_jq, "b_lmsh_jq"},
    {tdsh_command_id::b_hmtd_jq, "b_hmtd_jq"},
    {tdsh_command_id::b_fqtd_jq, "b_fqtd_jq"},
    {tdsh_command_id::b_hmsw_jq, "b_hmsw_jq"},
    {tdsh_command_id::b_ddtj_jq, "b_ddtj_jq"},
    {tdsh_command_id::b_xtjs_jq, "b_xtjs_jq"},
    {tdsh_command_id::b_selfsh_jq, "b_selfsh_jq"},
    {tdsh_command_id::b_hmsh_dcshsj, "b_hmsh_dcshsj"},
    {tdsh_command_id::b_lmsh_dcshsj, "b_lmsh_dcshsj"},
    {tdsh_command_id::b_hmtd_dcshsj, "b_hmtd_dcshsj"},
    {tdsh_command_id::b_fqtd_dcshsj, "b_fqtd_dcshsj"},
    {tdsh_command_id::b_hmsw_dcshsj, "b_hmsw_dcshsj"},
    {tdsh_command_id::b_ddtj_dcddsj, "b_ddtj_dcddsj"},
    {tdsh_command_id::n_dcsj, "n_dcsj"},
    {tdsh_command_id::b_selfsh_dcsj, "b_selfsh_dcsj"},
    {tdsh_command_id::b_hmsh_gsss, "b_hmsh_gsss"},
    {tdsh_command_id::b_lmsh_gsss, "b_lmsh_gsss"},
    {tdsh_command_id::b_hmtd_gsss, "b_hmtd_gsss"},
    {tdsh_command_id::b_fqtd_gsss, "b_fqtd_gsss"},
    {tdsh_command_id::b_ddtj_gsss, "b_ddtj_gsss"},
    {tdsh_command_id::n_gsss, "n_gsss"},
    {tdsh_command_id::b_selfsh_gsss, "b_selfsh_gsss"},
    {tdsh_command_id::b_hmsh_rebuildfa, "b_hmsh_rebuildfa"},
    {tdsh_command_id::b_lmsh_rebuildfa, "b_lmsh_rebuildfa"},
    {tdsh_command_id::b_hmtd_rebuildfa, "b_hmtd_rebuildfa"},
    {tdsh_command_id::b_fqtd_rebuildfa, "b_fqtd_rebuildfa"},
    {tdsh_command_id::b_hmsw_rebuildfa, "b_hmsw_rebuildfa"},
    {tdsh_command_id::b_ddtj_rebuildfa, "b_ddtj_rebuildfa"},
    {tdsh_command_id::n_yhfa, "n_yhfa"},
    {tdsh_command_id::b_selfsh_rebuildfa, "b_selfsh_rebuildfa"},
    {tdsh_command_id::b_hmsh_filter, "b_hmsh_filter"},
    {tdsh_command_id::b_hmtd_filter, "b_hmtd_filter"},
    {tdsh_command_id::b_hmsw_filter, "b_hmsw_filter"},
    {tdsh_command_id::b_selfsh_filter, "b_selfsh_filter"},
    {tdsh_command_id::n_glcond, "n_glcond"},
    {tdsh_command_id::b_hmsh_tj, "b_hmsh_tj"},
    {tdsh_command_id::b_hmsh_dctj, "b_hmsh_dctj"},
    {tdsh_command_id::b_selfsh_pltj, "b_selfsh_pltj"},
    {tdsh_command_id::b_xtjs_zbchoose, "b_xtjs_zbchoose"},
    {tdsh_command_id::n_fazh, "n_fazh"},
    {tdsh_command_id::n_currow_pltj, "n_currow_pltj"},
    {tdsh_command_id::n_gszqlsort, "n_gszqlsort"},
    {tdsh_command_id::n_gsplsort, "n_gsplsort"},
    {tdsh_command_id::n_collectgs, "n_collectgs"},
    {tdsh_command_id::n_savegsz, "n_savegsz"},
    {tdsh_command_id::n_drgs, "n_drgs"},
    {tdsh_command_id::n_yctogl, "n_yctogl"},
    {tdsh_command_id::N14, "N14"},
    {tdsh_command_id::N16, "N16"},
    {tdsh_command_id::N17, "N17"},
}};

constexpr const char* tdsh_command_name(tdsh_command_id id) {
    return tdsh_command_rows[static_cast<std::size_t>(id)].name;
}

namespace tdsh_command_detail {
using enum tdsh_command_id;
using by_kind = std::array<tdsh_command_id, plan_kind_count>;
using maybe_by_kind = std::array<std::optional<tdsh_command_id>, plan_kind_count>;
// Indexed by plan_kind.
inline constexpr by_kind statistics{b_hmsh_jq, b_lmsh_jq, b_hmtd_jq, b_fqtd_jq,
                                    b_hmsw_jq, b_ddtj_jq, b_xtjs_jq, b_selfsh_jq};
inline constexpr by_kind exports{b_hmsh_dcshsj, b_lmsh_dcshsj, b_hmtd_dcshsj, b_fqtd_dcshsj,
                                 b_hmsw_dcshsj, b_ddtj_dcddsj, n_dcsj,        b_selfsh_dcsj};
inline constexpr maybe_by_kind searches{b_hmsh_gsss,  b_lmsh_gsss, b_hmtd_gsss, b_fqtd_gsss,
                                        std::nullopt, b_ddtj_gsss, n_gsss,      b_selfsh_gsss};
inline constexpr by_kind optimisations{b_hmsh_rebuildfa, b_lmsh_rebuildfa, b_hmtd_rebuildfa, b_fqtd_rebuildfa,
                                       b_hmsw_rebuildfa, b_ddtj_rebuildfa, n_yhfa,           b_selfsh_rebuildfa};
inline constexpr maybe_by_kind filters{b_hmsh_filter, std::nullopt, b_hmtd_filter, std::nullopt,
                                       b_hmsw_filter, std::nullopt, std::nullopt,  b_selfsh_filter};
}  // namespace tdsh_command_detail

// The tab's "频率统计"/"交集统计".
constexpr tdsh_command_id tdsh_statistics_command(plan_kind kind) {
    return tdsh_command_detail::statistics[static_cast<std::size_t>(kind)];
}
// The export of the tab's grid (形态: "导出杀号数据" of its grid menu).
constexpr tdsh_command_id tdsh_export_command(plan_kind kind) {
    return tdsh_command_detail::exports[static_cast<std::size_t>(kind)];
}
// "单个公式搜索" (形态: its grid menu's); none on 红码杀尾.
constexpr std::optional<tdsh_command_id> tdsh_search_command(plan_kind kind) {
    return tdsh_command_detail::searches[static_cast<std::size_t>(kind)];
}
// "优化当前方案" (形态: its grid menu's).
constexpr tdsh_command_id tdsh_optimise_command(plan_kind kind) {
    return tdsh_command_detail::optimisations[static_cast<std::size_t>(kind)];
}
// The "过滤条件" button of the tab's tool row, where it has one.
constexpr std::optional<tdsh_command_id> tdsh_filter_command(plan_kind kind) {
    return tdsh_command_detail::filters[static_cast<std::size_t>(kind)];
}

namespace tdsh_command_detail {
constexpr bool same_name(const char* a, const char* b) {
    if (!a || !b) return a == b;
    return std::string_view(a) == std::string_view(b);
}
// Every place has its row, at its own place, with a name of its own.
constexpr bool rows_complete() {
    for (std::size_t i = 0; i < tdsh_command_rows.size(); ++i) {
        if (static_cast<std::size_t>(tdsh_command_rows[i].id) != i || !tdsh_command_rows[i].name ||
            !*tdsh_command_rows[i].name)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (same_name(tdsh_command_rows[i].name, tdsh_command_rows[j].name)) return false;
    }
    return true;
}
// The export and filter buttons are named in the plan kinds' table too: both name the same control.
constexpr bool agrees_with_plan_kinds() {
    for (plan_kind kind : page_order_kinds) {
        const std::optional<tdsh_command_id> filter = tdsh_filter_command(kind);
        if (!same_name(tdsh_command_name(tdsh_export_command(kind)), plan_traits(kind).export_button) ||
            !same_name(filter ? tdsh_command_name(*filter) : nullptr, plan_traits(kind).filter_button))
            return false;
    }
    return true;
}
}  // namespace tdsh_command_detail

static_assert(tdsh_command_detail::rows_complete(),
              "tdsh_command_rows needs one row per tdsh_command_id, in enumeration order, each named uniquely");
static_assert(tdsh_command_detail::agrees_with_plan_kinds(),
              "the export and filter commands must name the buttons plan_kind_table names");
