/*
 * Turns a click in the selection row into a pick, or takes a pick away. The click is first mapped
 * to a chart column by adding up column widths; then the cell's text decides between removing and
 * picking, and the column's kind decides how a pick is made. Picks have no store of their own: the
 * tags in the cells are the state, and they are read back for each recolouring. Colour formulas
 * run on the global fbd selection, which is filled for the run and then restored.
 */
#include "trend/vertical_chart_picks.h"

#include <algorithm>
#include <array>

#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "store/formula_text.h"
#include "store/indicators/fbd_globals.h"
#include "store/lottery_types.h"
#include "trend/vertical_attributes.h"
#include "trend/vertical_chart_layout.h"

namespace {

// The tag has to go with the ball, because picked_distribution_values counts a cell by its tag
// alone. The colour fields stay as they were.
void clear_pick(t_s_cell& cell) {
    cell.text.clear();
    cell.shape_kind = 0;
    cell.tag = 0;
}

std::string distribution_pick_text(const titem_data_info& c, int32_t v) {
    const std::vector<std::string> items =
        c.str_a.empty() ? std::vector<std::string>{} : delimited_split(c.str_a, '\\');
    // The texts are numbered from the column's low value: with i_qz_from 1, value 3 takes
    // items[2]. A value without a text falls back to its number, so 7 with b_szws 2 becomes "07".
    const int32_t k = v - c.i_qz_from;
    if (k >= 0 && static_cast<int32_t>(items.size()) > k) return items[static_cast<std::size_t>(k)];
    std::string s = std::to_string(v);
    if (c.b_szws > 0 && static_cast<int32_t>(s.size()) < c.b_szws)
        s.insert(0, static_cast<std::size_t>(c.b_szws) - s.size(), '0');
    return s;
}

// The last part of str_b is the formula. No parts and a formula that throws orvanta_error both end
// in an empty cell, which callers test before evaluating.
tnode_cell compile_colour_formula(const titem_data_info& c) {
    const std::vector<std::string> items = delimited_split(c.str_b, '\\');
    if (items.empty()) return {};
    try {
        return formula_compiler.compile(items.back());
    } catch (const orvanta_error&) {
        return {};
    }
}

}  // namespace

vertical_column_hit vertical_column_at(const t_s_grid& grid, const vertical_chart_data& d, int32_t col) {
    if (col < grid.fixed_cols) return {};
    int32_t first = grid.fixed_cols;
    for (std::size_t i = 0; i < d.columns.size(); ++i) {
        const int32_t w = vertical_column_width(d.columns[i]);
        // A column that does not fit whole into the grid ends the search, so its cells give no
        // hit. With 2 fixed columns and widths 3 and 4, grid column 6 gives index 1, first 5,
        // offset 1, provided col_count is at least 9.
        if (first + w > grid.col_count) break;
        if (col < first + w) return {static_cast<int32_t>(i), first, col - first};
        first += w;
    }
    return {};
}

int32_t vertical_selection_row(const t_s_grid& grid) {
    if (grid.cols_drawn <= 0) return -1;
    for (int32_t r = grid.fixed_rows; r < grid.row_count; ++r)
        if (grid.get_text(0, r).find(selection_row_text) != std::string::npos) return r;
    return -1;
}

std::string vertical_column_formula(const titem_data_info& c, int32_t offset) {
    if (c.gridtype == column_groups) {
        std::vector<std::string> items = delimited_split(c.str_b, '\\');
        // With "f1\f2\a$b" two formulas remain: offset 1 gives f2, and offset 2 gives an empty
        // string instead of the labels.
        if (!items.empty()) items.pop_back();  // the labels
        if (offset < 0 || offset >= static_cast<int32_t>(items.size())) return {};
        return items[static_cast<std::size_t>(offset)];
    }
    return wrap_attribute_formula(c.str_zb, c.tzstyle);
}

std::string vertical_column_title(const titem_data_info& c, int32_t offset) {
    if (c.gridtype == column_groups) {
        const std::vector<std::string> items = delimited_split(c.str_b, '\\');
        std::string label;
        if (!items.empty()) {
            const std::vector<std::string> labels = delimited_split(items.back(), '$');
            if (offset >= 0 && offset < static_cast<int32_t>(labels.size()))
                label = labels[static_cast<std::size_t>(offset)];
        }
        // An offset without a label still gets a title, with nothing after the colon. The number
        // shown counts from 1.
        return c.str_caption + "第" + std::to_string(offset + 1) + "列(列名:" + label + ")";
    }
    return c.str_caption + attribute_kind_name(c.tzstyle);
}

vertical_picker_lines vertical_column_picker_lines(const titem_data_info& c) {
    vertical_picker_lines p;
    // The attribute kind is tested first, so its names win over replacement texts and digits when
    // a column has several of them.
    if (c.tzstyle != 0) {
        const std::vector<std::string>& names = attribute_value_names(c.tzstyle);
        // The 012路 classes are named by their remainder; the line says which way it is.
        const std::string suffix = c.tzstyle == 6 ? "路" : "";
        for (std::size_t k = 0; k < names.size(); ++k) p.lines.push_back(std::to_string(k) + "= " + names[k] + suffix);
        p.labelled = p.indexed = true;
        return p;
    }
    const std::vector<std::string> texts =
        c.str_a.empty() ? std::vector<std::string>{} : delimited_split(c.str_a, '\\');
    if (texts.size() > 1) {
        for (std::size_t k = 0; k < texts.size(); ++k) p.lines.push_back(std::to_string(k) + " = " + texts[k]);
        p.labelled = p.indexed = true;
        return p;
    }
    if (c.b_szws > 0 && c.gridtype != column_groups) {
        p.labelled = true;
        if (c.i_qz_to > 2000) return p;
        for (int32_t v = c.i_qz_from; v <= c.i_qz_to; ++v)
            p.lines.push_back(pad_text(std::to_string(v), "0", c.b_szws, false));
    }
    return p;
}

// The hit must be a found one, since its index is used unchecked. Scanning the cells from left to
// right is what makes the values ascend.
std::vector<int32_t> picked_distribution_values(const t_s_grid& grid, const vertical_chart_data& d,
                                                const vertical_column_hit& hit, int32_t row) {
    std::vector<int32_t> values;
    const titem_data_info& c = d.columns[static_cast<std::size_t>(hit.index)];
    const int32_t width = vertical_column_width(c);
    for (int32_t k = 0; k < width; ++k)
        if (grid.cell(hit.first + k, row).tag == 1) values.push_back(c.i_qz_from + k);
    return values;
}

// A formula that does not compile returns before any cell or global is touched. With no picks left
// the result is still true, and no cell changes.
bool colour_distribution_picks(t_s_grid& grid, const vertical_chart_data& d, const vertical_column_hit& hit,
                               int32_t row) {
    const titem_data_info& c = d.columns[static_cast<std::size_t>(hit.index)];
    const tnode_cell colour = compile_colour_formula(c);
    if (!colour) return false;
    const std::vector<int32_t> picked = picked_distribution_values(grid, d, hit, row);
    // The picks' range and flags hold only while their colours are computed; what the drawing
    // and other windows set before comes back, also when a colour formula fails.
    struct selection_scope {
        std::array<uint8_t, fbd_sel_max + 1> flags = fbd_sel_flags;
        int32_t from = fbd_sel_from;
        int32_t to = fbd_sel_to;
        uint8_t active = fbd_sel_active;
        int32_t value = fbd_cur_value;
        // The saved values are written after end_fbd_selection, so they have the last word over
        // whatever it resets.
        ~selection_scope() {
            end_fbd_selection();
            fbd_sel_flags = flags;
            fbd_sel_from = from;
            fbd_sel_to = to;
            fbd_sel_active = active;
            set_fbd_value(value);
        }
    } scope;
    // The flags have fbd_sel_max + 1 entries, so both ends are held within 0..fbd_sel_max. A
    // reversed range can leave low above high, and then no selection is set.
    const int32_t low = std::clamp(c.i_qz_from, 0, fbd_sel_max);
    const int32_t high = std::clamp(c.i_qz_to, 0, fbd_sel_max);
    if (low <= high) set_fbd_selection(low, high, picked);
    for (int32_t v : picked) {
        // The current value must be set before each evaluation, as the formula is run once per
        // pick. The result is reduced modulo 7: 9 takes palette entry 2.
        set_fbd_value(v);
        t_s_cell& cell = grid.cell(hit.first + v - c.i_qz_from, row);
        const tcolor ball = vertical_palette_entry(grid.palette4, evaluate_cell(colour) % 7);
        cell.shape_brush_color = ball;
        cell.shape_pen = {ball, 1, pen_clear};
    }
    return true;
}

vertical_pick click_selection_cell(t_s_grid& grid, const vertical_chart_data& d, int32_t col, int32_t row) {
    const vertical_column_hit hit = vertical_column_at(grid, d, col);
    if (!hit.found()) return {};
    const titem_data_info& c = d.columns[static_cast<std::size_t>(hit.index)];
    t_s_cell& cell = grid.cell(col, row);
    vertical_pick result;
    if (!cell.text.empty()) {
        clear_pick(cell);
        result.kind = vertical_pick_kind::removed;
        // The cell is already cleared here, so the remaining picks are coloured without it. If the
        // formula fails, only the reported kind changes: the pick stays removed and the row is
        // still saved.
        if (c.gridtype == column_distribution && !colour_distribution_picks(grid, d, hit, row))
            result.kind = vertical_pick_kind::bad_colour;
    } else if (c.gridtype == column_trend) {
        const bool attribute = c.tzstyle != 0;
        // Labels of an attribute column sit on even offsets, so offset 4 is label 2. A click on an
        // odd offset returns before the clearing below and leaves the existing pick alone.
        if (attribute && hit.offset % 2 == 1) return {};
        const int32_t width = vertical_column_width(c);
        // A trend column holds one pick at a time, so its whole width is cleared before the new
        // ball is set.
        for (int32_t k = 0; k < width; ++k) clear_pick(grid.cell(hit.first + k, row));
        const int32_t v = hit.offset + c.i_qz_from;
        std::string text;
        if (attribute) {
            const std::vector<std::string>& names = attribute_value_names(c.tzstyle);
            const auto label = static_cast<std::size_t>(hit.offset / 2);
            text = label < names.size() ? names[label] : std::string{};
        } else {
            text = vertical_value_text(c, v);
        }
        // The parity of the column index alternates entries 0 and 1 of palette 4 between
        // neighbouring chart columns.
        set_vertical_ball(cell, vertical_palette_entry(grid.palette4, hit.index % 2), text);
        result = {vertical_pick_kind::trend, attribute ? hit.offset / 2 : v, vertical_column_formula(c, hit.offset),
                  vertical_column_title(c, hit.offset)};
    } else if (c.gridtype == column_distribution) {
        // Compiling before the ball is set keeps a bad formula from leaving a pick behind.
        if (!compile_colour_formula(c)) return {vertical_pick_kind::bad_colour, 0, std::string{}, std::string{}};
        const int32_t v = hit.offset + c.i_qz_from;
        // Entry 0 is only a first colour. The ball's tag makes the recolouring below include this
        // new pick along with the older ones.
        set_vertical_ball(cell, vertical_palette_entry(grid.palette4, 0), distribution_pick_text(c, v));
        result = {vertical_pick_kind::distribution, v, std::string{}, std::string{}};
        if (!colour_distribution_picks(grid, d, hit, row)) result.kind = vertical_pick_kind::bad_colour;
    } else {
        return {};
    }
    // Only clicks that changed cells get here; the early returns leave the row buffer as it was.
    grid.save_row(row);
    return result;
}
