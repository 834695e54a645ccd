/*
 * Evaluates each column of a chart over a range of records and derives omission figures from the
 * collected hits. evaluate_vertical_chart compiles a column's formulas, then evaluate_column moves
 * the working set's cursor through the range and fills values, texts, balls or groups according to
 * the column kind. Formulas read shared state, namely the cursor and the fbd value, so both are
 * saved first and put back on every way out. The statistics functions work on the ascending hit
 * rows alone and need no further access to the draws.
 */
#include "trend/vertical_chart_data.h"

#include <algorithm>

#include "formula/compile_or_nil.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/delimited_text.h"
#include "stats/stats_texts.h"
#include "store/draw_tables.h"
#include "store/indicators/fbd_globals.h"
#include "store/issue_row.h"
#include "trend/vertical_attributes.h"

namespace {

// The formula's value on record r of the working set (the cursor is left on r).
int32_t value_on(t_s_dm& t, const tnode_cell& f, int32_t r) {
    t.set_rec_no(r);
    return evaluate_cell(f);
}

std::vector<std::string> instruction_items(const std::string& text) { return delimited_split(text, '\\'); }

struct column_codes {
    tnode_cell code;
    tnode_cell lwr;                  // attribute kind 11
    std::vector<tnode_cell> values;  // kind 2: value formulas; kind 4: group formulas
    tnode_cell colour;               // kind 2
};

// Stops at the first formula that does not compile and returns false; the caller then gives up the
// whole chart.
bool compile_codes(const titem_data_info& c, column_codes& out) {
    // A list column takes its text from the kind in str_b and needs no formula.
    if (c.gridtype == column_list) return true;
    out.code = compile_or_nil_on_any_error(c.str_zb);
    if (!out.code) return false;
    if (c.tzstyle == 11) {
        out.lwr = compile_or_nil_on_any_error("lwr(" + c.str_zb + ")");
        if (!out.lwr) return false;
    }
    if (c.gridtype == column_distribution || c.gridtype == column_groups) {
        std::vector<std::string> items = instruction_items(c.str_b);
        if (!items.empty() && c.gridtype == column_distribution) {
            // The last item has a special role: for a distribution column, a\b\c means value
            // formulas a and b with colour formula c.
            out.colour = compile_or_nil_on_any_error(items.back());
            if (!out.colour) return false;
        }
        if (!items.empty()) items.pop_back();  // the colour formula, or the group labels
        for (const std::string& item : items) {
            out.values.push_back(compile_or_nil_on_any_error(item));
            if (!out.values.back()) return false;
        }
    }
    return true;
}

// Values without a cell are ignored. Rows arrive in ascending order, so looking at the last entry
// is enough to count a draw once even if several of its balls show the same value.
void collect_hits(vertical_column_values& v, int32_t row, int32_t value) {
    if (value < v.cell_low || value > v.cell_high) return;
    std::vector<int32_t>& rows = v.hit_rows[static_cast<std::size_t>(value - v.cell_low)];
    if (rows.empty() || rows.back() != row) rows.push_back(row);
}

void evaluate_column(t_s_dm& t, const titem_data_info& c, const column_codes& codes, int32_t first, int32_t last,
                     vertical_column_values& out) {
    const bool attribute = c.gridtype == column_trend && c.tzstyle != 0;
    if (c.gridtype == column_trend || c.gridtype == column_distribution) {
        out.cell_low = attribute ? 0 : c.i_qz_from;
        // An attribute column has one cell per label, for example 0 to 2 for three labels;
        // otherwise the configured range is used.
        out.cell_high = attribute ? attribute_highest_label(c.tzstyle) : c.i_qz_to;
        // A column wider than the grid has no cells to count for.
        if (static_cast<int64_t>(out.cell_high) - out.cell_low >= 300) out.cell_high = out.cell_low - 1;
        out.hit_rows.assign(static_cast<std::size_t>(std::max(out.cell_high - out.cell_low + 1, 0)), {});
    }
    for (int32_t r = first; r <= last; ++r) {
        if (c.gridtype == column_list) {
            t.set_rec_no(r);
            out.texts.push_back(current_numbers_by_kind(c.str_b));
            continue;
        }
        const int32_t v = value_on(t, codes.code, r);
        int32_t x = v;
        if (c.tzstyle == 11) {
            x = value_on(t, codes.lwr, r);
        } else if (c.tzstyle != 0) {
            // The previous draw is read even if it lies before the range, so classes do not depend
            // on where the range starts. Record 1 has no predecessor and is compared with itself,
            // which makes kind 10 yield 1.
            const int32_t p = r > 1 ? value_on(t, codes.code, r - 1) : v;
            // Only kind 9 uses the draw two back, so the others skip that evaluation; on record 2
            // the previous value stands in for it.
            const int32_t p2 = c.tzstyle == 9 ? (r > 2 ? value_on(t, codes.code, r - 2) : p) : 0;
            x = attribute_class(c.tzstyle, v, p, p2);
        }
        out.values.push_back(x);
        if (c.gridtype == column_trend) {
            if (!attribute) {
                if (x < c.i_qz_from) out.below = true;
                if (x > c.i_qz_to) out.above = true;
            }
            // A value outside the range counts for the nearest edge cell: with 1 to 10, a 12 hits
            // cell 10. The inner max keeps the bounds of clamp in order when the column has no
            // cells, and collect_hits then drops the value.
            collect_hits(out, r, std::clamp(x, out.cell_low, std::max(out.cell_low, out.cell_high)));
        } else if (c.gridtype == column_distribution) {
            std::vector<std::pair<int32_t, int32_t>> balls;
            for (const tnode_cell& f : codes.values) {
                const int32_t u = value_on(t, f, r);
                // Must precede the colour formula, which reads this value. value_on has already
                // put the cursor back on r.
                set_fbd_value(u);
                end_fbd_selection();
                balls.emplace_back(u, evaluate_cell(codes.colour));
                collect_hits(out, r, u);
            }
            out.balls.push_back(std::move(balls));
        } else if (c.gridtype == column_groups) {
            std::vector<int32_t> groups;
            for (const tnode_cell& f : codes.values) groups.push_back(value_on(t, f, r));
            out.groups.push_back(std::move(groups));
        }
    }
}

}  // namespace

int32_t record_of_issue(int32_t issue, int32_t fallback) {
    const int32_t row = row_of_issue(active_work_set(), issue);
    return row != 0 ? row : fallback;
}

vertical_chart_data evaluate_vertical_chart(const tgrid_item& chart, int32_t first, int32_t last) {
    vertical_chart_data d;
    t_s_dm& t = active_work_set();
    // Swapped before clamping, so that a reversed range is not mistaken for an empty one.
    if (first > last) std::swap(first, last);
    first = std::max(first, int32_t{1});
    last = std::min(last, t.record_count());
    d.first_row = first;
    d.last_row = last;
    const int32_t count = std::clamp(chart.item_count, int32_t{0}, int32_t{61});
    if (count == 0 || first > last) return d;
    const auto cursor = t.save_cursor();
    // The colour formulas read the value being classed; the value seen before is put back.
    const int32_t fbd_value = fbd_cur_value;
    try {
        for (int32_t i = 0; i < count; ++i) {
            const titem_data_info& c = chart.items[static_cast<std::size_t>(i)];
            t.set_rec_no(first);
            column_codes codes;
            if (!compile_codes(c, codes)) {
                d.error = "此图表中，第" + std::to_string(i + 1) + "列指标你无权限使用，或指标有误";
                // Columns already evaluated are discarded as well, so the caller gets either the
                // whole chart or none of it.
                d.values.clear();
                set_fbd_value(fbd_value);
                t.restore_cursor(cursor);
                return d;
            }
            vertical_column_values v;
            evaluate_column(t, c, codes, first, last, v);
            d.values.push_back(std::move(v));
        }
    } catch (...) {
        set_fbd_value(fbd_value);
        t.restore_cursor(cursor);
        throw;
    }
    set_fbd_value(fbd_value);
    t.restore_cursor(cursor);
    // Filled last, so empty() stays true unless every column succeeded.
    d.columns.assign(chart.items.begin(), chart.items.begin() + count);
    return d;
}

// Needs ascending hits. With hits 3, 7, 9 and row 8 the result is 7; for row 2 it is first_row -
// 1.
int32_t last_hit_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row) {
    const auto it = std::upper_bound(hits.begin(), hits.end(), row);
    return it == hits.begin() ? first_row - 1 : *(it - 1);
}

int32_t omission_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row) {
    // With first_row 1 and no hit, row 5 gives 5 - 0 = 5, the number of draws so far.
    return row - last_hit_at(hits, first_row, row);
}

// Example: first_row 1, hits 3, 4, 8 and row 10 give gaps 2, 0, 3 and a current omission of 2, so
// max_gap is 3 and longest_run is 2. The gaps add up to 5, and 5 / 3 rounds to an average of 2.
vertical_value_stats value_stats_at(const std::vector<int32_t>& hits, int32_t first_row, int32_t row) {
    vertical_value_stats s;
    const auto end = std::upper_bound(hits.begin(), hits.end(), row);
    s.hits = static_cast<int32_t>(end - hits.begin());
    s.current_omission = omission_at(hits, first_row, row);
    s.max_gap = s.current_omission;
    s.longest_run = 1;
    // Also keeps the divisions below from dividing by zero.
    if (s.hits == 0) return s;
    int32_t previous = first_row - 1;
    int32_t run = 0;
    for (auto it = hits.begin(); it != end; ++it) {
        s.max_gap = std::max(s.max_gap, *it - previous - 1);
        run = *it == previous + 1 && it != hits.begin() ? run + 1 : 1;
        s.longest_run = std::max(s.longest_run, run);
        previous = *it;
    }
    // The gaps before each hit add up to the draws before the last hit that do not hit.
    const int32_t sum = (previous - first_row + 1) - s.hits;
    const int32_t q = sum / s.hits, rem = sum % s.hits;
    // A remainder of exactly half rounds to the even neighbour: 5 / 2 gives 2, 3 / 2 also gives 2.
    s.average_gap = q + ((2 * rem > s.hits || (2 * rem == s.hits && q % 2 != 0)) ? 1 : 0);
    return s;
}
