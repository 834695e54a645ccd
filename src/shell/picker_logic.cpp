/*
 * Reduces indicator sets, draw tables and formula text to plain values that the pickers can show.
 * Sets run from an indicator_set_source through picker_sets, which judges system sets by position
 * and own sets code by code. The filter assistant works on shared state instead: it compiles a
 * formula, moves the cursor of work_set over every row and overwrites field 10 there, so whatever
 * else uses that cursor or field sees the change.
 */
#include "shell/picker_logic.h"

#include <algorithm>

#include "core/store/indicator_sets.h"
#include "core/store/draw_tables.h"
#include "core/store/lottery_types.h"
#include "core/store/t_s_dm.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"

std::vector<picker_indicator_set> default_indicator_sets::system_sets() const {
    return {
        {"常用指标",
         {{"z_hz", "主区和值"},
          {"z_aver", "主区平均值"},
          {"z_dsgs", "主区大数个数"},
          {"z_jsgs", "主区奇数个数"},
          {"z_zsgs", "主区质数个数"},
          {"z_ac", "主区AC值"}}},
        {"副区指标", {{"f_num1", "副号一"}, {"f_hz", "副区和值"}, {"f_cz", "副区差值"}}},
    };
}

std::vector<picker_indicator_set> picker_sets(const indicator_set_source& source, int choose_mode) {
    std::vector<picker_indicator_set> out;
    const auto system = source.system_sets();
    for (std::size_t i = 0; i < system.size(); ++i) {
        // With two system sets, mode 1 keeps index 0 and mode 2 keeps index 1. A single set counts
        // as the last one, so mode 1 drops it.
        const bool last = i + 1 == system.size();
        if (choose_mode == 1 && last) continue;
        if (choose_mode == 2 && !last) continue;
        out.push_back(system[i]);
    }
    for (const auto& set : source.own_sets()) {
        picker_indicator_set kept{set.name, {}};
        for (const auto& pair : set.pairs) {
            // The match may sit anywhere in the code, not just at its start.
            const bool extra = pair.code.find("f_") != std::string::npos;
            if (choose_mode == 1 && extra) continue;
            if (choose_mode == 2 && !extra) continue;
            kept.pairs.push_back(pair);
        }
        out.push_back(std::move(kept));
    }
    return out;
}

std::string remove_blanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Only the byte 0x20 goes; tabs and full-width blanks stay, and UTF-8 sequences stay whole
        // because their bytes are all above 0x7F.
        if (c != ' ') out.push_back(c);
    }
    return out;
}

std::string normalize_indicator_code(const std::string& code) {
    std::string out = remove_blanks(code);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::vector<int32_t> table_issues(const t_s_dm& table) {
    std::vector<int32_t> out;
    out.reserve(static_cast<std::size_t>(table.record_count()));
    // Rows count from 1, and field 0 of a row is taken as its issue number.
    for (int32_t r = 1; r <= table.record_count(); ++r) out.push_back(table.row(r).fields[0]);
    return out;
}

value_range filter_assistant_range(t_s_dm& table, const std::function<int32_t()>& evaluate, int32_t main_count) {
    // With no rows both start values come back unchanged, low 9999999 above high -999.
    int32_t high = -999;
    int32_t low = 9999999;
    table.first();
    while (!table.eof()) {
        // evaluate gets no row argument, so it has to run while the cursor stands on the row,
        // before field 10 is overwritten.
        const int32_t v = evaluate();
        high = std::max(high, v);
        low = std::min(low, v);
        table.edit();
        table.set_field(10, v);
        table.next();
    }
    // Six main numbers and a constant value of 5 give the range 5 to 10.
    if (high == low) high = low + main_count - 1;
    return {low, high};
}

std::optional<filter_assistant_view> prepare_filter_assistant(const std::string& formula) {
    tnode_cell tree = formula_compiler.compile(formula);
    if (tree.is_nil()) return std::nullopt;
    filter_assistant_view view;
    // The lambda borrows tree by reference, so the tree may be released only after the walk has
    // ended.
    view.range = filter_assistant_range(work_set, [&tree] { return evaluate_cell(tree); }, work_main_count);
    view.caption = formula + filter_assistant_suffix;
    tree.reset();
    // The walk ends past the last row, so the cursor is set on a known row before stepping back.
    work_set.last();
    work_set.move_by(-36);
    return view;
}

namespace {
std::vector<picker_indicator_set> converted(const std::vector<tzbcollect_node>& sets, int32_t count) {
    std::vector<picker_indicator_set> out;
    for (const tzbcollect_node& node : live_sets(sets, count)) {
        picker_indicator_set set{node.name, {}};
        for (int32_t i = 0; i < node.entry_count; ++i) {
            const auto& e = node.entries[static_cast<std::size_t>(i)];
            set.pairs.push_back({e.code, e.caption});
        }
        out.push_back(std::move(set));
    }
    return out;
}
}  // namespace

bool program_indicator_sets::empty() const { return indicator_sets.system_count == 0 && indicator_sets.own_count == 0; }

std::vector<picker_indicator_set> program_indicator_sets::system_sets() const {
    // Own sets alone are enough to keep the fixed list away; the system part is then simply empty.
    if (empty()) return default_indicator_sets{}.system_sets();
    return converted(indicator_sets.system_sets, indicator_sets.system_count);
}

std::vector<picker_indicator_set> program_indicator_sets::own_sets() const {
    return converted(indicator_sets.own_sets, indicator_sets.own_count);
}
