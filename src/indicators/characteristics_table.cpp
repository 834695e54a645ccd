/*
 * Lays out and paints a grid that shows, for each draw in a range, which class its value falls
 * into under several chosen components. Component names are first turned into definitions and
 * consecutive column blocks; build then stores the labels, zone bounds, column owners and the
 * draws' values. Cell texts are worked out from that stored data on request, and painting and
 * column spans rely on the same column mapping. The flags of the pick row belong to the caller:
 * mouse_down changes them and paint_cell reads them.
 */
#include "indicators/characteristics_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "store/indicators/indicators_sums.h"
#include "store/indicators/number_classes.h"
#include "store/indicators/zones.h"
#include "store/paint/ball_painter.h"
#include "store/tdm_record.h"
#include "formula/tmycompiler.h"
#include "indicators/grid_cell_text.h"

namespace {

constexpr tcolor name_fill = rgb(255, 169, 128);
constexpr tcolor label_fill = rgb(255, 203, 179);
constexpr int32_t first_numeral = 3;
constexpr int32_t last_numeral = 15;

std::string numeral(int32_t n) {
    std::string text;
    chinese_numeral(static_cast<uint8_t>(n), text);
    return text;
}

// Returns zones + 1 entries. The classing code reads entry z as the upper bound of zone z, counted
// from 1, and does not use entry 0.
std::vector<int32_t> zone_bounds_of(int32_t zones, int32_t low, int32_t high) {
    std::vector<int32_t> bounds(static_cast<std::size_t>(zones) + 1);
    partition_range(zones, low, high, bounds);
    return bounds;
}

}  // namespace

std::optional<component_def> component_of_name(const std::string& name) {
    if (name == "尾号") return component_def{component_kind::tail, 10};
    if (name == "奇偶") return component_def{component_kind::parity, 2};
    if (name == "质合") return component_def{component_kind::prime, 2};
    if (name == "小大") return component_def{component_kind::halves, 2};
    // Only the counts 3 to 15 have names here, so a text with any other count is not recognised.
    // Two zones are covered by the separate small/big name.
    for (int32_t n = first_numeral; n <= last_numeral; ++n) {
        if (name == numeral(n) + "区") return component_def{component_kind::zones, n};
        if (name == "除" + numeral(n) + "余数") return component_def{component_kind::remainder, n};
    }
    return std::nullopt;
}

// A label's position is the class number that class_with_bounds returns, so the order here and the
// numbering there must change together.
std::vector<std::string> component_labels(const component_def& c) {
    switch (c.kind) {
    case component_kind::parity: return {"奇", "偶"};
    case component_kind::prime: return {"质", "合"};
    case component_kind::halves: return {"小", "大"};
    case component_kind::zones: {
        std::vector<std::string> labels;
        for (int32_t z = 1; z <= c.n; ++z) labels.push_back(numeral(z));
        return labels;
    }
    case component_kind::tail:
    case component_kind::remainder: break;
    }
    // Tails and remainders are labelled with their digits from 0. An n of 0, used for an unknown
    // name, gives no labels.
    std::vector<std::string> labels;
    for (int32_t r = 0; r < c.n; ++r) labels.push_back(std::to_string(r));
    return labels;
}

namespace {

// Zone bounds a component needs (two zones for small/big), empty for the others.
std::vector<int32_t> bounds_for(const component_def& c, int32_t value_min, int32_t value_max) {
    if (c.kind == component_kind::halves) return zone_bounds_of(2, value_min, value_max);
    if (c.kind == component_kind::zones && c.n > 0) return zone_bounds_of(c.n, value_min, value_max);
    return {};
}

// Gives the class counted from 0, or -1 when the value has none. The bounds must come from
// bounds_for with the same component, as the halves and zones cases index into them unchecked.
int32_t class_with_bounds(const component_def& c, int32_t value, const std::vector<int32_t>& bounds) {
    switch (c.kind) {
    case component_kind::tail:
    // The test of n keeps the modulo from dividing by zero for an unknown component.
    case component_kind::remainder: return value < 0 || c.n < 1 ? -1 : value % c.n;
    // Compared with 0 rather than 1 because an odd negative value leaves -1.
    case component_kind::parity: return value % 2 != 0 ? 0 : 1;
    case component_kind::prime: return is_prime(value) ? 0 : 1;
    case component_kind::halves: return value > bounds[1] ? 1 : 0;
    case component_kind::zones:
        // The first zone whose upper bound reaches the value wins, so a value below the range
        // lands in the first zone and one above the last bound gets -1.
        for (int32_t z = 1; z <= c.n; ++z)
            if (bounds[static_cast<std::size_t>(z)] >= value) return z - 1;
        return -1;
    }
    return -1;
}

}  // namespace

// Works out the bounds anew on each call; the table keeps them per component instead, since it
// classes a value for every cell.
int32_t component_class(const component_def& c, int32_t value, int32_t value_min, int32_t value_max) {
    return class_with_bounds(c, value, bounds_for(c, value_min, value_max));
}

// first_column is the column just before the component's block. For 奇偶 followed by 尾号 the entries
// are (2 classes, first 1) and (10 classes, first 3), so the blocks take columns 2..3 and 4..13.
// An unknown name takes no column.
std::vector<tzbpxz_zj1> component_entries(const std::vector<std::string>& names) {
    std::vector<tzbpxz_zj1> entries;
    int32_t first = 1;
    for (const std::string& name : names) {
        const std::optional<component_def> def = component_of_name(name);
        const int32_t classes = def ? def->n : 0;
        entries.push_back({name, classes, first});
        first += classes;
    }
    return entries;
}

void characteristics_table::clear() {
    rows_ = columns_ = filled_ = 0;
    entries_.clear();
    entry_of_column_.clear();
    issues_.clear();
    values_.clear();
}

void characteristics_table::build(const analysed_series& s, int32_t value_min, int32_t value_max,
                                  const std::vector<tzbpxz_zj1>& components, const characteristics_settings& settings) {
    clear();
    // Without components the table stays cleared, with no rows or columns.
    if (components.empty()) return;
    cell_width_ = settings.cell_width;
    for (const tzbpxz_zj1& c : components) {
        // An unknown name becomes a tail component with n 0, which has no labels and never yields
        // a class. It still gets an entry, so that entries and components keep the same positions.
        const component_def def = component_of_name(c.name).value_or(component_def{component_kind::tail, 0});
        entries_.push_back({c.name, def, c.first_column, component_labels(def), bounds_for(def, value_min, value_max)});
    }
    const tzbpxz_zj1& last = components.back();
    // The last block ends at first_column + class_count, so a first column of 3 with 10 classes
    // gives 14 columns, 0 to 13.
    columns_ = last.first_column + last.class_count + 1;
    entry_of_column_.assign(static_cast<std::size_t>(columns_), 0);
    // Each column belongs to the first component whose block reaches it, stored counted from 1.
    // Columns 0 and 1 keep 0, meaning no component. The last block ends at columns_ - 1, so every
    // column from 2 on finds an owner.
    for (int32_t column = 2; column < columns_; ++column) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (components[i].first_column + components[i].class_count >= column) {
                entry_of_column_[static_cast<std::size_t>(column)] = static_cast<int32_t>(i) + 1;
                break;
            }
        }
    }
    // The sum is done in 64 bits, and the cap leaves room for the 3 extra rows: names, labels and
    // the pick row. Indexes 10 to 19 give 10 draw rows and 13 rows in all.
    const int64_t draw_rows = std::llabs(int64_t{settings.to_index} - settings.from_index + 1);
    rows_ = static_cast<int32_t>(std::min<int64_t>(draw_rows, std::numeric_limits<int32_t>::max() - 4)) + 3;
    // The grid keeps its size even when there is nothing to fill in.
    if (s.rows() == 0 || settings.from_issue.empty()) return;
    const int32_t to_issue = tmycompiler::to_integer(settings.to_issue);
    int32_t r = s.row_of_issue(tmycompiler::to_integer(settings.from_issue));
    // Draw rows run from 2 to rows_ - 2. The test of r also ends the loop at once when the start
    // issue gives no valid row, and stops it at the end of the series, so fewer draws than rows
    // may be filled.
    for (int32_t row = 2; row <= rows_ - 2 && r >= 1 && r <= s.rows(); ++row, ++r) {
        issues_.push_back(s.issue(r));
        values_.push_back(s.value(r));
        ++filled_;
        // Tested after the draw is stored, so the end issue is part of the table.
        if (s.issue(r) == to_issue) break;
    }
}

int32_t characteristics_table::entry_of_column(int32_t column) const {
    if (column < 0 || column >= columns_) return 0;
    return entry_of_column_[static_cast<std::size_t>(column)];
}

std::string characteristics_table::label_at(int32_t column) const {
    const int32_t i = entry_of_column(column);
    if (i == 0) return {};
    const entry& e = entries_[static_cast<std::size_t>(i - 1)];
    // With first_column 3, column 4 is label 0. The size check covers a block wider than its
    // component's labels.
    const auto k = static_cast<std::size_t>(column - e.first_column - 1);
    return k < e.labels.size() ? e.labels[k] : std::string();
}

std::string characteristics_table::text(int32_t column, int32_t row) const {
    if (empty() || column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    if (row == 0) {
        if (column == 0) return "期号";
        if (column == 1) return "指标值";
        return entries_[static_cast<std::size_t>(entry_of_column(column) - 1)].name;
    }
    // The label row and the pick row show the same labels; in the pick row paint_cell hides those
    // that are not flagged.
    if (row == 1) return column < 2 ? std::string() : label_at(column);
    if (row == pick_row()) {
        if (column == 0) return "选号区";
        return column < 2 ? std::string() : label_at(column);
    }
    if (!is_draw_row(row)) return {};
    const auto i = static_cast<std::size_t>(row - 2);
    if (column == 0) return issues_[i] == forecast_issue ? "预测区" : std::to_string(issues_[i]);
    if (column == 1) return std::to_string(values_[i]);
    const entry& e = entries_[static_cast<std::size_t>(entry_of_column(column) - 1)];
    const int32_t c = class_with_bounds(e.def, values_[i], e.bounds);
    // At most one column per component shows its label for a draw. A value of 7 under 尾号 with
    // first_column 3 has class 7 and appears in column 11 alone; class -1 leaves the whole block
    // blank.
    return c >= 0 && e.first_column + 1 + c == column ? label_at(column) : std::string();
}

int32_t characteristics_table::column_width(int32_t column) const {
    return column < 2 ? grid_default_column_width : cell_width_;
}

// Only the names in row 0 stretch over their block: first_column 3 with 10 labels spans columns 4
// to 13. Any other cell spans just itself.
std::pair<int32_t, int32_t> characteristics_table::span(int32_t column, int32_t row) const {
    const int32_t i = entry_of_column(column);
    if (row != 0 || i == 0) return {column, column};
    const entry& e = entries_[static_cast<std::size_t>(i - 1)];
    return {e.first_column + 1, std::min(columns_ - 1, e.first_column + static_cast<int32_t>(e.labels.size()))};
}

void characteristics_table::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect,
                                       uint8_t display_mode, const column_flags& flags) const {
    // The text decides more than the writing: in the component columns an empty text means that no
    // ball is drawn.
    const std::string cell = text(column, row);
    fill_cell(canvas, rect, column < fixed_columns() || row < fixed_rows() ? grid_button_face : clr_white);
    if (row == 0) {
        fill_cell(canvas, rect, name_fill);
        centred_cell_text(canvas, rect, cell, clr_black);
        return;
    }
    if (row == 1) {
        fill_cell(canvas, rect, label_fill);
        centred_cell_text(canvas, rect, cell, clr_black);
        return;
    }
    fill_cell(canvas, rect, clr_white);
    if (column < 2) {
        centred_cell_text(canvas, rect, cell, column == 0 ? grid_issue_text : grid_value_text);
        return;
    }
    const int32_t i = entry_of_column(column);
    // The fill alternates by component, not by column, so neighbouring blocks stand apart.
    fill_cell(canvas, rect, i % 2 != 0 ? grid_odd_fill : grid_even_fill);
    if (cell.empty()) return;
    // In the pick row a ball appears only for a flagged column. Flags are indexed by column - 1,
    // as in mouse_down, and a column beyond the array counts as not flagged.
    if (row == pick_row() &&
        (column - 1 >= static_cast<int32_t>(flags.size()) || flags[static_cast<std::size_t>(column - 1)] == 0))
        return;
    draw_ball(canvas, rect, ball_style_of(display_mode), i % 9);
    canvas.copy_mode = copy_src;
    if (!ball_shows_number(display_mode)) return;
    // A clear brush keeps the text background from covering the ball.
    canvas.brush.clear = true;
    centred_cell_text(canvas, rect, cell, grid_text_on_symbol);
    canvas.brush.set_color(clr_white);
}

// Changes only the caller's flags and returns what the caller has to repaint or open. Columns 0
// and 1 of the pick row are treated like the rest of the grid.
characteristics_table::click_effect characteristics_table::mouse_down(bool right_button, grid_cell cell,
                                                                      column_flags& flags) const {
    if (!empty() && cell.row == pick_row() && cell.column >= 2 && cell.column < columns_) {
        if (right_button) {
            // A right click anywhere on the pickable cells drops all flags, so the whole row needs
            // repainting.
            flags.fill(0);
            return click_effect::repaint_pick_row;
        }
        const auto at = static_cast<std::size_t>(cell.column - 1);
        // A column beyond the flag array changes nothing, though its cell is still reported for
        // repainting.
        if (at < flags.size()) flags[at] = flags[at] != 0 ? 0 : 1;
        return click_effect::repaint_cell;
    }
    return right_button ? click_effect::display_menu : click_effect::none;
}
