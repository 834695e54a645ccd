/*
 * Builds a grid of draws against indicator values and answers for it cell by cell: text, colours,
 * line segments and clicks. build has to come first: it takes the column order from the shared
 * number classes, then walks the draws once, recording their values and the rows each column's
 * value hit. The text and the painting work from these vectors, and an omission is computed when a
 * cell asks for it. The number classes carry an owner mark; once it is no longer 1, cells are
 * painted as plain text and the broken line is empty. The picked value lives with the caller.
 */
#include "indicators/omission_table.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "store/indicators/indicators_sums.h"
#include "store/indicators/number_classes.h"
#include "store/indicators/zones.h"
#include "store/paint/ball_painter.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "formula/tmycompiler.h"
#include "indicators/grid_cell_text.h"
#include "platform/messages.h"

namespace {

constexpr tcolor header_fill = rgb(255, 203, 179);
constexpr tcolor odd_summary_fill = rgb(176, 240, 182);
constexpr tcolor even_summary_fill = rgb(236, 176, 240);
constexpr tcolor numbers_text = clr_red;
constexpr tcolor omission_text = rgb(53, 96, 142);
constexpr const char* widest_numbers = "01 02 03 04 05 06 07 |08";

// Lotto types get formatted numbers with a blank after each, the others plain digits run together,
// so 3, 0, 7 becomes "307". Extra numbers sit in the fields after the main ones and follow "- ". A
// -1 in the first number field gives an empty text.
std::string numbers_of(const tdm_record& row) {
    if (row.fields[1] == -1) return {};
    std::string text;
    const bool lotto = lottery_types[cur_lottery_type].lotto_style == 1;
    for (int i = 1; i <= work_main_count; ++i) {
        const int32_t n = row.fields[static_cast<std::size_t>(i)];
        text += lotto ? format_ball_number(n) + " " : std::to_string(n);
    }
    if (work_extra_count > 0) {
        text += "- ";
        for (int i = work_main_count + 1; i <= work_main_count + work_extra_count; ++i)
            text += format_ball_number(row.fields[static_cast<std::size_t>(i)]) + " ";
    }
    return text;
}

}  // namespace

std::vector<std::string> omission_class_orders() {
    std::vector<std::string> items{"常规顺序", "按质合", "按奇偶"};
    // Three items come before the loop, so the item for divisor m lands at index m, 3 at index 3
    // and 20 at index 20. Reordering would shift the class modes.
    for (int m = 3; m <= 20; ++m) items.push_back("按除" + std::to_string(m) + "余数");
    return items;
}

int ball_style_of(uint8_t display_mode) { return display_mode <= 1 ? 4 : 1; }
bool ball_shows_number(uint8_t display_mode) { return display_mode == 0 || display_mode == 2; }

void omission_table::clear() {
    rows_ = n_ = filled_ = 0;
    issues_.clear();
    numbers_.clear();
    values_.clear();
    column_values_.clear();
    position_of_value_.clear();
    hit_rows_.clear();
    class_of_position_.clear();
}

bool omission_table::build(const analysed_series& s, int32_t value_min, int32_t value_max,
                           const omission_settings& settings, const value_stats_table& stats) {
    clear();
    // Claims the shared class tables, even when the range is refused below; paint_cell and
    // broken_line test this mark.
    number_classes_owner() = 1;
    const int64_t n = int64_t{value_max} - value_min + 1;
    if (n > omission_value_limit) {
        show_message(omission_too_wide_text);
        return false;
    }
    if (n < 1) return false;
    settings_ = settings;
    n_ = static_cast<int32_t>(n);
    value_min_ = value_min;

    build_number_classes(settings.class_order, value_min, value_max);
    // The inverse of column_values_: with value_min 5, value 9 in position 2 is stored as 2 at
    // index 4. The class order therefore has to deliver values within value_min .. value_max.
    position_of_value_.assign(static_cast<std::size_t>(n_), 0);
    for (int32_t k = 1; k <= n_; ++k) {
        const int32_t u = class_order_number(k);
        column_values_.push_back(u);
        position_of_value_[static_cast<std::size_t>(u - value_min)] = k;
    }
    // Background classes: the class of a position in a class order, its zone in the regular order.
    const int32_t zones = std::max(settings.zone_count, 1);
    std::vector<int32_t> bounds(static_cast<std::size_t>(zones) + 1);
    if (settings.class_order == 0) partition_range(zones, value_min, value_max, bounds);
    // Reads class_totals as running totals: with totals 4 and 10, positions 1 to 4 are class 1 and
    // 5 to 10 class 2.
    const auto class_at = [&](int32_t k) {
        int32_t c = 1;
        while (c < number_classes().class_count && number_classes().class_totals[static_cast<std::size_t>(c)] < k) ++c;
        return c;
    };
    // In the regular order position k stands for value_min + k - 1. A value equal to a bound still
    // belongs to that bound's zone, and the last zone takes the rest.
    const auto zone_at = [&](int32_t k) {
        int32_t z = 1;
        while (z < zones && value_min + k - 1 > bounds[static_cast<std::size_t>(z)]) ++z;
        return z;
    };
    for (int32_t k = 1; k <= n_; ++k)
        class_of_position_.push_back(settings.class_order != 0 ? class_at(k) : zone_at(k));
    for (int32_t k = 1; k <= n_; ++k) {
        const int32_t u = column_values_[static_cast<std::size_t>(k - 1)];
        if (u >= 0 && u <= series_value_limit)
            summary_[static_cast<std::size_t>(k - 1)] = stats[static_cast<std::size_t>(u)];
    }

    // Combo positions 3 and 12 give 10 draws and 17 rows: the header, 10 draws, the pick row and
    // five summaries. Capping at the maximum less 8 leaves room for the 7 added.
    const int64_t draw_rows = std::llabs(int64_t{settings.to_index} - settings.from_index + 1);
    rows_ = static_cast<int32_t>(std::min<int64_t>(draw_rows, std::numeric_limits<int32_t>::max() - 8)) + 7;
    hit_rows_.assign(static_cast<std::size_t>(n_), {});
    if (s.rows() == 0 || settings.from_issue.empty()) return true;
    const int32_t to_issue = tmycompiler::to_integer(settings.to_issue);
    int32_t r = s.row_of_issue(tmycompiler::to_integer(settings.from_issue));
    // Rows were counted from the combo positions, but filling stops early at the end issue or the
    // end of the series; filled_ then stays below last_draw_row() and the remaining draw rows read
    // as empty. Going through the rows in ascending order keeps each hit_rows_ list sorted, which
    // the search in omission_at needs.
    for (int32_t row = 1; row <= last_draw_row() && r >= 1 && r <= s.rows(); ++row, ++r) {
        const int32_t issue = s.issue(r);
        const int32_t v = s.value(r);
        issues_.push_back(issue);
        numbers_.push_back(numbers_of(s.table.row(r)));
        values_.push_back(v);
        filled_ = row;
        if (v >= value_min && v <= value_max) {
            const int32_t position = position_of_value_[static_cast<std::size_t>(v - value_min)];
            hit_rows_[static_cast<std::size_t>(position - 1)].push_back(row);
        }
        if (issue == to_issue) break;
    }
    return true;
}

int32_t omission_table::value_of_column(int32_t column) const {
    if (column < 3 || column > n_ + 2) return std::numeric_limits<int32_t>::min();
    return column_values_[static_cast<std::size_t>(column - 3)];
}

int32_t omission_table::hit_column(int32_t row) const {
    if (!is_draw_row(row)) return -1;
    // Taken in 64 bits so that a distant value cannot wrap into the range. The 2 added below turns
    // position 1 into column 3, the first value column.
    const int64_t offset = int64_t{draw_value(row)} - value_min_;
    if (offset < 0 || offset >= n_) return -1;
    return position_of_value_[static_cast<std::size_t>(offset)] + 2;
}

// Binary search for the latest hit in an earlier row. With hits in rows 3 and 7, row 5 gives 5 - 3
// = 2 and row 9 gives 9 - 7 = 2; before the first hit the count runs from the header, so row 2
// gives 2.
int32_t omission_table::omission_at(int32_t position, int32_t row) const {
    const std::vector<int32_t>& hits = hit_rows_[static_cast<std::size_t>(position - 1)];
    const auto it = std::lower_bound(hits.begin(), hits.end(), row);
    return row - (it == hits.begin() ? 0 : *(it - 1));
}

std::string omission_table::text(int32_t column, int32_t row) const {
    if (empty() || column < 0 || column >= column_count() || row < 0 || row >= rows_) return {};
    const bool value_column = column >= 3 && column <= n_ + 2;
    if (row == 0) {
        static constexpr const char* headers[] = {"期号", "开奖号", "指标值"};
        if (column < 3) return headers[column];
        return value_column ? std::to_string(value_of_column(column)) : std::string();
    }
    if (row <= last_draw_row()) {
        if (!is_draw_row(row)) return {};
        const auto i = static_cast<std::size_t>(row - 1);
        const int32_t hit = hit_column(row);
        switch (column) {
        case 0: return issues_[i] == forecast_issue ? "预测区" : std::to_string(issues_[i]);
        case 1: return numbers_[i];
        case 2: return std::to_string(values_[i]);
        default: break;
        }
        // Both hidden columns are empty when the draw's value lies outside the range; such a draw
        // still shows an omission in each value column.
        if (column == n_ + 3) return hit < 0 ? std::string() : std::to_string(hit);
        if (column == n_ + 4) return hit < 0 ? std::string() : std::to_string(row);
        if (column == hit) return std::to_string(values_[i]);
        return std::to_string(omission_at(column - 2, row));
    }
    const int32_t summary = row - pick_row();  // 0 the pick row, 1 .. 5 the summaries
    static constexpr const char* labels[] = {"选号区", "出现次数", "最大遗漏", "平均遗漏", "上次遗漏", "本次遗漏"};
    if (column == 0) return labels[summary];
    if (!value_column) return {};
    const tvalue_stats& st = summary_[static_cast<std::size_t>(column - 3)];
    switch (summary) {
    case 0: return std::to_string(value_of_column(column));
    case 1: return std::to_string(st.count);
    case 2: return std::to_string(st.largest);
    case 3: return std::to_string(st.mean);
    case 4: return std::to_string(st.last);
    // In the column it hit, the last draw row shows the value instead of a count, so that case is
    // answered with "0". Both calls ask for rows above the summaries, so the recursion ends there.
    default: return text(column, pick_row()) == text(2, last_draw_row()) ? "0" : text(column, last_draw_row());
    }
}

int32_t omission_table::column_width(int32_t column, tcanvas& canvas) const {
    if (column == 1) return canvas.text_extent(widest_numbers).width;
    if (column < 3) return grid_default_column_width;
    if (column <= n_ + 2) return settings_.cell_width;
    return 0;
}

bool omission_table::filter_shows(int32_t u) const {
    const std::string& f = settings_.filter;
    if (f == omission_filters[0]) return true;
    if (f == omission_filters[1]) return u % 2 != 0;
    if (f == omission_filters[2]) return u % 2 == 0;
    if (f == omission_filters[3]) return is_prime(u);
    if (f == omission_filters[4]) return !is_prime(u);
    if (f == omission_filters[5]) return u % 3 == 0;
    if (f == omission_filters[6]) return u % 3 == 1;
    if (f == omission_filters[7]) return u % 3 == 2;
    return false;
}

tcolor omission_table::background_of(int32_t column) const {
    return class_of_position_[static_cast<std::size_t>(column - 3)] % 2 != 0 ? grid_odd_fill : grid_even_fill;
}

void omission_table::paint_hit(tcanvas& canvas, const trect& rect, const std::string& text, uint8_t display_mode,
                               tcolor text_color) const {
    draw_ball(canvas, rect, ball_style_of(display_mode), 0);
    canvas.copy_mode = copy_src;
    if (!ball_shows_number(display_mode)) return;
    // A clear brush keeps the text from covering the symbol just drawn; white is put back for the
    // drawing that follows.
    canvas.brush.clear = true;
    centred_cell_text(canvas, rect, text, text_color);
    canvas.brush.set_color(clr_white);
}

void omission_table::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect, uint8_t display_mode,
                                int32_t selected_number) const {
    const std::string cell = text(column, row);
    // The grid's own drawing first: the text on the cell's ground.
    fill_cell(canvas, rect, column < fixed_columns() || row == 0 ? grid_button_face : clr_white);
    canvas.font.color = clr_black;
    canvas.text_rect(rect, rect.left + 2, rect.top + 2, cell);
    // Without a table, or when the class tables belong to another owner, the plain drawing above
    // is the final result.
    if (number_classes_owner() != 1 || n_ > omission_value_limit || empty()) return;

    if (row == 0) {
        fill_cell(canvas, rect, header_fill);
        centred_cell_text(canvas, rect, cell, clr_black);
        return;
    }
    if (row > pick_row()) {
        fill_cell(canvas, rect, row % 2 != 0 ? odd_summary_fill : even_summary_fill);
        centred_cell_text(canvas, rect, cell, clr_black);
        return;
    }
    fill_cell(canvas, rect, clr_white);
    if (column < 3) {
        static constexpr tcolor colors[] = {grid_issue_text, numbers_text, grid_value_text};
        centred_cell_text(canvas, rect, cell, colors[column]);
        return;
    }
    // From here on the column is a value column, as value_of_column and background_of need.
    if (column > n_ + 2) return;
    const int32_t u = value_of_column(column);
    if (row == pick_row()) {
        if (u == selected_number) paint_hit(canvas, rect, cell, display_mode, clr_white);
        return;
    }
    fill_cell(canvas, rect, background_of(column));
    if (!filter_shows(u) || !is_draw_row(row)) return;
    if (draw_value(row) == u) {
        paint_hit(canvas, rect, cell, display_mode, grid_text_on_symbol);
    } else {
        canvas.brush.clear = true;
        centred_cell_text(canvas, rect, cell, omission_text);
        canvas.brush.set_color(clr_white);
    }
}

std::vector<std::pair<grid_cell, grid_cell>> omission_table::broken_line(int32_t first_row, int32_t last_row) const {
    std::vector<std::pair<grid_cell, grid_cell>> segments;
    if (!settings_.broken_line || number_classes_owner() != 1 || empty()) return segments;
    // Starts one row early for the segment entering from above, and stops at filled_ - 1 because a
    // segment needs row r + 1. With 20 rows filled, rows 5 to 8 give r from 4 to 8, the last
    // segment ending in row 9. A draw without a hit breaks the line on both sides.
    for (int32_t r = std::max(1, first_row - 1); r <= std::min(filled_ - 1, last_row); ++r) {
        const int32_t a = hit_column(r);
        const int32_t b = hit_column(r + 1);
        if (a >= 0 && b >= 0) segments.push_back({{a, r}, {b, r + 1}});
    }
    return segments;
}

omission_table::click_effect omission_table::mouse_down(bool right_button, grid_cell cell,
                                                        int32_t& selected_number) const {
    if (!empty() && cell.row == pick_row() && cell.column >= 3 && cell.column <= n_ + 2) {
        if (right_button) {
            // The picked value need not be in the clicked cell, so the whole pick row is
            // repainted.
            selected_number = -1;
            return click_effect::repaint_pick_row;
        }
        // With 5 picked, clicking 5 clears the pick and clicking 8 leaves 5 picked. No cell but
        // the clicked one can change.
        const int32_t u = value_of_column(cell.column);
        if (u == selected_number)
            selected_number = -1;
        else if (selected_number == -1)
            selected_number = u;
        return click_effect::repaint_cell;
    }
    return right_button ? click_effect::display_menu : click_effect::none;
}
