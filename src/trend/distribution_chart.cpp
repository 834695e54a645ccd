/*
 * Fills the cells of a self-drawn grid with one row per draw and colours the drawn numbers by
 * pattern or by cold/hot class. Each drawing resets all cells, settles which draw comes first,
 * builds a hit matrix reaching slightly further back, and then paints the draw rows and, if the
 * newest draw is shown with room below it, the selection row. Clicks are translated with the first
 * draw and selection row that drawing left behind, so draw must run before click. A click just
 * changes the stored state; the returned effect tells the caller what to do, such as drawing
 * again.
 */
#include "trend/distribution_chart.h"

#include <algorithm>

#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/lottery_types.h"
#include "store/t_s_dm.h"
#include "store/tdm_record.h"

namespace {

constexpr tcell_pen distribution_border{rgb(163, 204, 207), 2, pen_solid};
constexpr tcolor first_header_fill = rgb(29, 108, 103);
constexpr tcolor second_header_fill = rgb(2, 122, 185);
constexpr tcolor cold_hot_numbers_text = rgb(65, 65, 65);
// Grid rows 0 and 1 are headings, so draws start at row 2; draw and click both use this offset to
// convert between rows and draws.
constexpr int32_t fixed_distribution_rows = 2;
constexpr int32_t image_inset = 10;
constexpr const char* selection_label = "选号区";

t_s_font distribution_font(int32_t size, tcolor color) {
    t_s_font f;
    f.size = size;
    f.color = color;
    return f;
}

int32_t main_of(const tdm_record& row, int i) { return row.fields[static_cast<std::size_t>(i)]; }

std::string main_numbers_text(const tdm_record& row) {
    std::string text;
    for (int i = 1; i <= work_main_count; ++i) text += format_ball_number(main_of(row, i)) + " ";
    return text;
}

bool in_list(const tseqlist& list, int32_t n) {
    for (int32_t i = 1; i <= list.count(); ++i)
        if (list.get(i) == n) return true;
    return false;
}

// 0 cold, 2 hot, else 1, as of the last classify_lwr.
int32_t cold_hot_class(int32_t n) {
    // Reads the shared lists, so classify_lwr must have run for the wanted issue. A number in
    // neither the cold nor the hot list counts as warm.
    if (in_list(lwr_main_cold, n)) return 0;
    return in_list(lwr_main_hot, n) ? 2 : 1;
}

tcolor cold_hot_color(int32_t c) { return c == 0 ? clr_red : c == 1 ? clr_blue : rgb(0, 128, 0); }

}  // namespace

// Columns 0 and 1 hold the issue and the draw's numbers as text, so main_min lands in column 2:
// with main_min = 1, number 33 is in column 34. click applies the inverse.
int32_t distribution_chart::column_of(int32_t n) { return n - main_min + 2; }

void distribution_chart::toggle_pick(int32_t n) {
    // Picks are indexed by the number itself, not its column; a number outside the array is
    // ignored.
    if (n >= 0 && n < pattern_numbers) picks_[static_cast<std::size_t>(n)] = !picks_[static_cast<std::size_t>(n)];
}

std::vector<int32_t> distribution_chart::picked_numbers() const {
    std::vector<int32_t> numbers;
    for (int32_t n = 0; n < pattern_numbers; ++n)
        if (picks_[static_cast<std::size_t>(n)]) numbers.push_back(n);
    return numbers;
}

void distribution_chart::prepare_cells(tcanvas& measure, tsize image) {
    grid_.clear_cells();
    // Numbers whose column would pass the grid's last one are not shown; the loops below stop at
    // this column.
    const int32_t last_column = std::min(column_of(main_max), distribution_columns - 1);
    grid_.fixed_rows = fixed_distribution_rows;
    grid_.fixed_cols = 1;
    // Every cell is reset, including those the coming drawing won't use, so no ball or text
    // survives from the previous one.
    for (int32_t c = 0; c < distribution_columns; ++c)
        for (int32_t r = 0; r < distribution_rows; ++r) {
            t_s_cell& cell = grid_.cell(c, r);
            cell.set_defaults();
            cell.font = distribution_font(10, clr_white);
            cell.border_left = cell.border_right = cell.border_top = cell.border_bottom = distribution_border;
        }
    // Set before measuring, so column 1 is sized in the font size its cells use.
    measure.font = distribution_font(10, clr_black);
    grid_.set_col_width(0, 60);
    grid_.set_col_lines(0, 0);
    grid_.set_col_width(1, measure.text_extent("    01 02 03 04 05 06 | 07    ").width);
    for (int32_t c = 2; c <= last_column; ++c) grid_.set_col_width(c, 20);
    grid_.cols_drawn = last_column + 1;

    for (int32_t c = 1; c <= last_column; ++c) {
        grid_.cell(c, 0).back_color = first_header_fill;
        grid_.cell(c, 1).back_color = second_header_fill;
    }
    grid_.cell(1, 0).text = "开奖号";
    if (last_column >= 2) {
        grid_.cell(2, 0).text = "开奖" + lottery_types[cur_lottery_type].main_label;
        grid_.merge_in_row(0, 2, last_column, grid_.cell(last_column, 0));
    }
    for (int32_t n = main_min; n <= main_max && column_of(n) <= last_column; ++n)
        grid_.cell(column_of(n), 1).text = format_ball_number(n);
    for (int32_t r = fixed_distribution_rows; r < distribution_rows; ++r) {
        grid_.cell(0, r).font = distribution_font(10, clr_black);
        grid_.cell(1, r).font = distribution_font(10, clr_red);
    }
    grid_.set_bounds({image_inset, image_inset, image.width - image_inset, image.height - image_inset});
}

void distribution_chart::paint_ball(t_s_cell& cell, int32_t n, int32_t level, uint8_t display_mode) const {
    cell.shape_kind = 1;
    cell.ball_set = display_mode >= 2 ? 0 : 1;  // the square or the round strip
    // Clamped because the level picks one of three images, 0 to 2.
    cell.ball_index = static_cast<uint8_t>(std::clamp(level, 0, 2));
    // Modes 0 and 2 print the number on the shape; 1 and 3 leave the shape bare.
    cell.text = display_mode == 0 || display_mode == 2 ? format_ball_number(n) : std::string();
    cell.font.color = clr_white;
}

void distribution_chart::draw(const t_s_dm& draws, tcanvas& measure, tsize image, view v, int mark,
                              uint8_t display_mode) {
    prepare_cells(measure, image);
    const int32_t count = draws.record_count();
    const int32_t fit = std::max(grid_.visible_rows, 0);
    // Places the newest draw one row above the bottom, leaving room for the selection row. With
    // 100 draws and 20 rows it starts at 100 - 20 + 2 = 82, so 82..100 take 19 rows. Zero means
    // never placed; a later drawing keeps the stored position.
    if (first_draw_ == 0) first_draw_ = count >= fit ? count - fit + 2 : 1;
    // Fewer draws than before (a forecast row removed, another play way): the rows end with the newest.
    first_draw_ = std::clamp(first_draw_, 1, std::max(count, 1));
    grid_.top_row = first_draw_;
    grid_.hl_row = highlighted_;
    const int32_t low = std::max(main_min, 0), high = std::min(main_max, pattern_numbers - 1);

    // The hit matrix: up to two draws before the first shown one, then the shown ones; the picks
    // follow the newest draw.
    const int32_t base = first_draw_ - std::min(first_draw_ - 1, 2);
    hit_matrix hits{};
    int32_t filled = 0;
    // Matrix rows count from 1 with base in row 1. Filling stops at pattern_rows - 1 to keep one
    // row free for the picks.
    for (int32_t d = base; d <= count && filled < pattern_rows - 1; ++d) {
        ++filled;
        const tdm_record& row = draws.row(d);
        for (int i = 1; i <= work_main_count; ++i) {
            const int32_t n = main_of(row, i);
            if (n >= 0 && n < pattern_numbers)
                hits[static_cast<std::size_t>(filled)][static_cast<std::size_t>(n)] = true;
        }
    }
    // The picks stand for the draw after the newest, so they may join only when the matrix got
    // that far; otherwise they would sit directly below an older draw.
    const bool newest_in_matrix = base + filled - 1 >= count;
    if (newest_in_matrix && filled < pattern_rows)
        for (int32_t n = 0; n < pattern_numbers; ++n)
            hits[static_cast<std::size_t>(filled + 1)][static_cast<std::size_t>(n)] =
                picks_[static_cast<std::size_t>(n)];
    const pattern_matrix patterns = v == view::patterns ? patterns_for_mark(hits, mark, low, high) : pattern_matrix{};
    const auto level_at = [&](int32_t hit_row, int32_t n) {
        // Anything outside the matrix gets level 2 rather than an out-of-range read.
        if (hit_row < 1 || hit_row > pattern_rows || n < 0 || n >= pattern_numbers) return 2;
        return mark_level(mark, patterns[static_cast<std::size_t>(hit_row)][static_cast<std::size_t>(n)]);
    };
    // A draw is coloured by the classes before it, hence the issue of draw d - 1; the first draw
    // has no predecessor and uses its own.
    const auto classify_before = [&](int32_t d) { classify_lwr(draws.row(d > 1 ? d - 1 : d).fields[0]); };
    const auto paint_cold_hot_row = [&](int32_t r) {
        for (int32_t n = std::max(main_min, 1); n <= main_max && column_of(n) < distribution_columns; ++n) {
            t_s_cell& cell = grid_.cell(column_of(n), r);
            const int32_t c = cold_hot_class(n);
            cell.text = format_ball_number(n);
            cell.font.color = cold_hot_color(c);
            // Parks the class in the cell, where the ball painting below reads it back as the
            // level. The row must therefore be painted before its balls.
            cell.ball_index = static_cast<uint8_t>(c);
        }
    };

    int32_t r = fixed_distribution_rows;
    int32_t d = first_draw_;
    for (; d <= count && r < fixed_distribution_rows + fit; ++d, ++r) {
        const tdm_record& row = draws.row(d);
        grid_.cell(0, r).text = row.fields[0] == forecast_issue ? "预测区" : std::to_string(row.fields[0]);
        t_s_cell& numbers = grid_.cell(1, r);
        numbers.text = main_numbers_text(row);
        if (v == view::cold_hot) {
            numbers.font.color = cold_hot_numbers_text;
            classify_before(d);
            paint_cold_hot_row(r);
        }
        for (int i = 1; i <= work_main_count; ++i) {
            const int32_t n = main_of(row, i);
            if (n < main_min || column_of(n) >= distribution_columns) continue;  // outside the grid
            t_s_cell& cell = grid_.cell(column_of(n), r);
            // d - base + 1 is the draw's matrix row: with base 80, draw 82 is in row 3.
            const int32_t level = v == view::patterns ? level_at(d - base + 1, n) : cell.ball_index;
            paint_ball(cell, n, level, display_mode);
        }
    }
    draw_rows_ = r - fixed_distribution_rows;
    selection_row_ = 0;
    // d > count means the loop ended because the draws ran out, not the rows, so the newest draw
    // is directly above.
    if (count >= 1 && d > count && r < fixed_distribution_rows + fit && r < distribution_rows) {
        selection_row_ = r;
        grid_.cell(0, r).text = selection_label;
        if (v == view::cold_hot) {
            classify_lwr(draws.row(count).fields[0]);  // as of the newest draw
            paint_cold_hot_row(r);
        }
        for (int32_t n = low; n <= high; ++n) {
            if (!picked(n) || column_of(n) >= distribution_columns) continue;
            t_s_cell& cell = grid_.cell(column_of(n), r);
            // The picks' matrix row is the one after the newest draw's: with base 80 and 100
            // draws, row 22.
            const int32_t level = v == view::patterns ? level_at(count + 1 - base + 1, n) : cell.ball_index;
            paint_ball(cell, n, level, display_mode);
        }
        ++r;
    }
    grid_.rows_drawn = r;
    grid_.layout();
}

distribution_chart::click_effect distribution_chart::click(tpoint p, bool right_button) {
    const tgrid_hit hit = grid_.cell_at(p);
    if (hit.col < 0 || hit.row < 0) return click_effect::none;
    // Row 0 doubles as "not shown", so the second test keeps clicks on the top heading from being
    // taken for the selection row.
    if (hit.row == selection_row_ && selection_row_ != 0) {
        if (right_button) return click_effect::selection_menu;
        if (hit.col < 2) return click_effect::none;
        const int32_t n = hit.col - 2 + main_min;
        if (n > main_max) return click_effect::none;
        toggle_pick(n);
        return click_effect::redraw;
    }
    if (right_button) return click_effect::draw_menu;
    if (hit.row >= fixed_distribution_rows) {
        // Stored as a record number, not a grid row, so the mark follows its draw when scrolling:
        // row 5 with first draw 82 is draw 85.
        highlighted_ = hit.row - fixed_distribution_rows + first_draw_;
        return click_effect::redraw;
    }
    return click_effect::none;
}
