/*
 * Carries plan items between the item list in zhgl_ssjh_items(), the draw table work_set and the
 * plain views and text lines that widgets can show. Lookups of one item by index go through
 * plan_item_at, so an index outside the list ends as an empty view or as a range_error, depending
 * on the caller. Issue texts become table rows through row_of_issue, which puts the cursor back.
 * The list and work_set are shared state: view_of_plan_item may write repaired settings into the
 * list, apply_plan_item_lines replaces it whole, and plan_library_entry leaves the cursor on the
 * last row.
 */
#include "prediction/search_plan_page.h"

#include <algorithm>
#include <map>

#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "prediction/zhgl_items.h"

namespace {

// The pointer leads into the shared list itself, so a write through it changes the stored item.
tzhgl_ssjh_item_data* plan_item_at(int32_t index) {
    if (index < 0 || index >= zhgl_item_count(zhgl_ssjh_items())) return nullptr;
    return &zhgl_ssjh_items().data[static_cast<std::size_t>(index)];
}

// The row of the issue in work_set; the current row when it is missing or no number.
int32_t row_of_issue(const std::string& issue_text) {
    // The key search below moves the cursor, so its state is saved first and restored whether the
    // issue is found, missing or no number.
    const t_s_dm::cursor_state cursor = work_set.save_cursor();
    int32_t row = work_set.rec_no();
    try {
        const int32_t issue = tmycompiler::to_integer(issue_text);
        work_set.set_key();
        work_set.set_field(0, issue);
        if (work_set.goto_key()) row = work_set.rec_no();
    } catch (const conversion_error&) {
    }
    work_set.restore_cursor(cursor);
    return row;
}

}  // namespace

int32_t first_of_last_draws(int32_t n) {
    if (work_set.record_count() == 0) return 0;
    // Rows count from 1: with 100 draws and n = 20 the row is 81, and n = 500 gives -399, which is
    // clamped to 1. The empty table has to leave earlier, because clamp needs a lower bound that
    // is not above the upper one.
    const int32_t row = std::clamp(work_set.record_count() - n + 1, 1, work_set.record_count());
    return work_set.row(row).fields[0];
}

std::optional<plan_item_view> view_of_plan_item(int32_t index) {
    tzhgl_ssjh_item_data* item = plan_item_at(index);
    if (item == nullptr) return std::nullopt;
    // The repairs come before the view is filled, because the repaired count also feeds
    // first_of_last_draws below.
    if (item->i_ssjh_qs < 2) item->i_ssjh_qs = 20;
    if (item->i_ssjh_hmgs == 0) item->i_ssjh_hmgs = 3;
    if (item->i_ssjh_zq == 0) item->i_ssjh_zq = 3;
    plan_item_view v;
    v.style_index = item->b_ssjh_style;
    // Capped because it indexes the item's formulas below; a larger stored value shows the last
    // scheme.
    v.scheme_index = std::min<int>(item->b_ssjh_fa, zhgl_formula_max - 1);
    v.qs = item->i_ssjh_qs;
    v.hmgs = item->i_ssjh_hmgs;
    v.zq = item->i_ssjh_zq;
    v.fixed_start = item->b_ssjh_fix_qsq == 1;
    v.fixed_start_text = std::to_string(item->i_ssjh_fix_qsq);
    // No real issue stored yet: the first of the draws the plan would walk.
    if (v.fixed_start_text.size() < 7) v.fixed_start_text = std::to_string(first_of_last_draws(v.qs));
    v.formula = item->a_str_ssjh_gs[static_cast<std::size_t>(v.scheme_index)];
    const int fixed = plan_fixed_style(plan_item_kind_of(item->str_ssjh_item_type));
    v.style_enabled = fixed < 0;
    // The fixed style replaces the stored one in the view only; the item keeps its own value.
    if (fixed >= 0) v.style_index = fixed;
    return v;
}

bet_panel_visibility bet_panel_for(bool getzh_checked) {
    bet_panel_visibility v;
    if (lottery_types[cur_lottery_type].lotto_style != 1) {
        v.panel = work_main_count <= 3;
        v.getzh_box = true;
        return v;
    }
    if (work_main_count > 5 || main_max > 15) {
        v.panel = false;
        v.getzh_box = false;
        return v;
    }
    v.panel = getzh_checked;
    return v;
}

tzhgl_ssjh_gs_library plan_library_entry(int32_t item, const search_plan_controls& controls,
                                         const std::vector<std::string>& memo) {
    const tzhgl_ssjh_item_data* data = plan_item_at(item);
    if (data == nullptr) throw range_error("没有选中的计划项目");
    tzhgl_ssjh_gs_library entry;
    entry.number_count = tmycompiler::to_integer(controls.hmgs_text);
    entry.plan_period = tmycompiler::to_integer(controls.zq_text);
    entry.formula = controls.formula_edit;
    entry.kind = 100;
    entry.plan_type = data->str_ssjh_mm;
    entry.plan_method = controls.style_index == 0 ? "定码" : "杀码";
    entry.lottery_name = lottery_types[cur_lottery_type].name;
    const int32_t count = work_set.record_count();
    // Both ends count: start row 81 of 100 rows gives 20 draws.
    const int32_t drawn = count - row_of_issue(controls.fixed_start_text) + 1;
    const int32_t last_issue = count > 0 ? work_set.row(count).fields[0] : 0;
    // Counts from the end of the memo, 1 being its last line; a memo that is too short yields an
    // empty text instead of an index before its start.
    const auto line = [&](std::size_t back) { return memo.size() >= back ? memo[memo.size() - back] : std::string(); };
    entry.history_stats = "从" + controls.fixed_start_text + "期到" + std::to_string(last_issue) + "期（共" +
                          std::to_string(drawn) + "期）的统计结果：" + line(4) + "；" + line(3);
    if (count > 0) work_set.set_rec_no(count);
    return entry;
}

void write_plan_text_file(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += utf8_to_gbk(l) + "\r\n";
    write_file_atomic(path, text);
}

std::vector<std::string> read_plan_text_file(const std::string& path) { return read_gbk_lines(path, line_breaks::any); }

std::vector<std::string> plan_item_lines() {
    std::vector<std::string> lines;
    const int32_t n = zhgl_item_count(zhgl_ssjh_items());
    for (int32_t i = 0; i < n; ++i) {
        const tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[static_cast<std::size_t>(i)];
        lines.push_back(d.str_ssjh_mm + "|" + d.str_ssjh_item_type);
    }
    return lines;
}

void apply_plan_item_lines(const std::vector<std::string>& lines) {
    std::map<std::string, tzhgl_ssjh_item_data> by_name;
    const int32_t n = zhgl_item_count(zhgl_ssjh_items());
    for (int32_t i = 0; i < n; ++i) {
        const tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[static_cast<std::size_t>(i)];
        // emplace keeps the first entry, so of several items with one name the earliest passes on
        // its settings.
        by_name.emplace(d.str_ssjh_mm, d);
    }
    std::array<tzhgl_ssjh_item_data, zhgl_item_max> items{};
    std::size_t used = 0;
    for (const std::string& line : lines) {
        if (used == items.size()) break;
        const std::size_t bar = line.find('|');
        const std::string name = bar == std::string::npos ? std::string() : line.substr(0, bar);
        // An empty name would end the list there.
        if (name.empty()) continue;
        const auto kept = by_name.find(name);
        // Copied rather than moved out of the map, so two lines with the same name both start from
        // the kept settings.
        tzhgl_ssjh_item_data item = kept != by_name.end() ? kept->second : tzhgl_ssjh_item_data{};
        item.str_ssjh_mm = name;
        item.str_ssjh_item_type = bar == std::string::npos ? line : line.substr(bar + 1);
        items[used++] = std::move(item);
    }
    // The new list is built aside and put in place in one step, since the old items are read until
    // here; slots beyond the used ones hold defaults.
    zhgl_ssjh_items().data = std::move(items);
}
