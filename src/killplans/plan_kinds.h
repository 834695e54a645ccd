#pragma once
// The eight kinds of plan of the kill-number window and, in one table, what differs between them:
// the names of a kind's controls and files, its slot and count figures, its export and the buttons
// its forecast hands over by. Code that needs one of these reads plan_traits(kind) instead of
// switching over the kind; what a kind computes differently stays with the computation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class plan_kind { hmsh, lmsh, hmtd, fqtd, hmsw, ddtj, xtjs, selfsh };

inline constexpr int plan_kind_count = static_cast<int>(plan_kind::selfsh) + 1;

// The eight kinds in the page order of the window's tabs.
inline constexpr std::array<plan_kind, plan_kind_count> page_order_kinds{
    plan_kind::hmsh, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd,
    plan_kind::hmsw, plan_kind::ddtj, plan_kind::xtjs, plan_kind::selfsh};

// Which numbers a kind's formulas give: balls of the main or the extra zone, tails 0..9, the codes
// of 大底推荐, or the values of an indicator (形态) or of the user's own range (自定义杀).
enum class plan_zone { main, extra, tails, codes, values };

// The save dialog and layout of a text export (蓝码杀号, 蓝码定胆, 红码杀尾); the others export a sheet.
struct plan_text_export {
    const char* filter;
    const char* title;
    int32_t value_width;
    int32_t blanks;
};

// The memo under a tab's grid, by what the tab predicts.
inline constexpr const char* kill_memo_hint =
    "单击上面表格中的某一行，在这里便可显示相\n应期的杀号列表。单击预测期一行，便可显示\n对未来的杀号情况。";
inline constexpr const char* fixed_memo_hint =
    "单击上面表格中的某一行，在这里便可显示相\n应期的定胆列表。单击预测期一行，便可显示\n对未来的定胆情况。";
inline constexpr const char* ddtj_memo_hint =
    "单击上面表格中的某一行，在这里便可显示相\n应期的大底号码。单击预测期一行，便可显示\n对未来的大底推荐。";
inline constexpr const char* selfsh_memo_hint =
    "单击上面表格中的某一行，在这里便可显\n示相应期的杀号列表。单击预测期一行，\n便可显示对未来的杀号情况。";

// The caption beside a tab's formula count combo, by what its formulas give.
inline constexpr const char* kill_count_label = "可用杀号公式个数";
inline constexpr const char* fixed_count_label = "可用定胆公式个数";
inline constexpr const char* value_count_label = "可用杀值公式个数";
inline constexpr const char* plain_count_label = "可用公式个数";

struct plan_kind_traits {
    plan_kind kind;
    std::string_view name;        // "hmsh": the middle of the tab's control names, the stem of its plan file
    const char* sheet;            // the tab's page "ts_hmsh"
    int slot_count;               // formula slots of one plan
    plan_zone numbers;            // which numbers its formulas give (ranges, listings, counts)
    const char* count;            // the formula count a tab starts with (the control file may show another)
    const char* selector_suffix;  // the formula-number combo "cb_hmsh_shgs", named after what a formula does
    const char* assist_button;    // "辅助输入", under the name the designer gave it
    const char* memo_hint;
    const char* count_label;    // the caption beside the formula count combo, by what the formulas do
    const char* export_button;  // 形态 exports from its grid menu
    const char* export_caption;
    std::optional<plan_text_export> text_export;
    const char* filter_button;    // "转至过滤" of the tab's list; nullptr: none
    const char* transfer_button;  // "预测转至过滤"; nullptr: none
    // What the tab's evaluation lets the user reach (自定义杀: a loaded file); 大底推荐's 形成条件 and
    // 转至投注 also wait for a press on its grid, which lists the codes they hand over.
    std::span<const char* const> after_evaluation;
};

namespace plan_kind_detail {
inline constexpr std::span<const char* const> nothing_after{};
inline constexpr const char* hmsh_after[]{"b_hmsh_convtocond", "b_hmsh_more", "b_hmsh_jq"};
inline constexpr const char* lmsh_after[]{"b_lmsh_convtocond"};
inline constexpr const char* hmtd_after[]{"b_hmtd_convtocond", "b_hmtd_more", "b_hmtd_jq"};
inline constexpr const char* fqtd_after[]{"b_fqtd_convtocond"};
inline constexpr const char* ddtj_after[]{"b_ddtj_more", "b_ddtj_convtocond", "b_ddtj_zztz", "b_ddtj_jq"};
inline constexpr const char* xtjs_after[]{"b_xtjs_more"};
inline constexpr const char* selfsh_after[]{"b_selfsh_save",       "b_selfsh_gsss",   "b_selfsh_rebuildfa",
                                            "b_selfsh_convtocond", "b_selfsh_sort_1", "b_selfsh_collectgs",
                                            "b_selfsh_dr",         "b_selfsh_jq",     "b_selfsh_dcsj"};
}  // namespace plan_kind_detail

// One row a kind, in the order of the enumeration.
inline constexpr std::array<plan_kind_traits, plan_kind_count> plan_kind_table{{
    {plan_kind::hmsh, "hmsh", "ts_hmsh", 60, plan_zone::main, "5", "_shgs", "Button2", kill_memo_hint, kill_count_label,
     "b_hmsh_dcshsj", "导出杀号数据", std::nullopt, "b_hmsh_filter", "b_hmsh_convtocond", plan_kind_detail::hmsh_after},
    {plan_kind::lmsh, "lmsh", "ts_lmsh", 60, plan_zone::extra, "10", "_shgs", "Button5", kill_memo_hint,
     kill_count_label, "b_lmsh_dcshsj", "导出杀号数据",
     plan_text_export{"杀号数据文件(*.txt)|*.txt", "保存杀号数据", 2, 5}, nullptr, "b_lmsh_convtocond",
     plan_kind_detail::lmsh_after},
    {plan_kind::hmtd, "hmtd", "ts_hmtd", 15, plan_zone::main, "5", "_tdgs", "Button8", fixed_memo_hint,
     fixed_count_label, "b_hmtd_dcshsj", "导出定胆数据", std::nullopt, "b_hmtd_filter", "b_hmtd_convtocond",
     plan_kind_detail::hmtd_after},
    {plan_kind::fqtd, "fqtd", "ts_fqtd", 10, plan_zone::extra, "2", "_tdgs", "Button4", fixed_memo_hint,
     fixed_count_label, "b_fqtd_dcshsj", "导出定胆数据",
     plan_text_export{"定胆数据文件(*.txt)|*.txt", "保存定胆数据", 2, 5}, nullptr, "b_fqtd_convtocond",
     plan_kind_detail::fqtd_after},
    {plan_kind::hmsw, "hmsw", "ts_hmsw", 30, plan_zone::tails, "5", "_shgs", "Button6", kill_memo_hint,
     kill_count_label, "b_hmsw_dcshsj", "导出杀号数据",
     plan_text_export{"杀尾数据文件(*.txt)|*.txt", "保存杀尾数据", 1, 6}, "b_hmsw_filter", nullptr,
     plan_kind_detail::nothing_after},
    {plan_kind::ddtj, "ddtj", "ts_ddtj", 1000, plan_zone::codes, "50", "_ddgs", "Button7", ddtj_memo_hint,
     plain_count_label, "b_ddtj_dcddsj", "导出大底数据", std::nullopt, nullptr, nullptr, plan_kind_detail::ddtj_after},
    {plan_kind::xtjs, "xtjs", "ts_xtjs", 100, plan_zone::values, "10", "_shgs", "Button9", kill_memo_hint,
     kill_count_label, "n_dcsj", "导出杀号数据", std::nullopt, nullptr, nullptr, plan_kind_detail::xtjs_after},
    {plan_kind::selfsh, "selfsh", "ts_selfsh", 100, plan_zone::values, "5", "_shgs", "Button11", selfsh_memo_hint,
     value_count_label, "b_selfsh_dcsj", "导出杀值数据", std::nullopt, "b_selfsh_filter", "b_selfsh_convtocond",
     plan_kind_detail::selfsh_after},
}};

// Every kind has its row, at its own place (a kind added to the enumeration without a row fails here).
constexpr bool plan_kind_table_complete() {
    for (std::size_t i = 0; i < plan_kind_table.size(); ++i)
        if (static_cast<std::size_t>(plan_kind_table[i].kind) != i || plan_kind_table[i].name.empty()) return false;
    return true;
}
static_assert(plan_kind_table_complete(), "plan_kind_table needs one row per plan_kind, in enumeration order");

constexpr const plan_kind_traits& plan_traits(plan_kind kind) {
    return plan_kind_table[static_cast<std::size_t>(kind)];
}
