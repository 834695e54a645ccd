/*
 * Holds what the ball pictures share: planning column groups, laying columns, filling the visible
 * rows and handling clicks. An image_frame carries the plan through all of these. A picture calls
 * lay_image_columns first, then writes its own headings, and calls fill_image_rows last, which
 * chooses the top draw, runs the picture's callback and joins the balls. The image_picked tag set
 * by put_image_ball connects the parts, since both the joining lines and press_image look for it.
 */
#include "charts/image_chart.h"

#include <algorithm>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// Colours of the plain discs beyond the ball pictures.
constexpr tcolor image_disc_colors[] = {rgb(200, 0, 0), rgb(0, 90, 200), rgb(0, 140, 60), rgb(160, 0, 160),
                                        rgb(200, 110, 0)};

// The first picked cell of a group in a row, or null.
t_s_cell* first_picked_in(t_s_grid& g, const image_group& group, int32_t row) {
    for (int32_t c = group.first; c < group.first + group.count; ++c) {
        t_s_cell& cell = g.cell(c, row);
        if (cell.tag == image_picked) return &cell;
    }
    return nullptr;
}

}  // namespace

// Gives -1 for the fixed columns and the gaps; callers use this to tell them from groups.
int32_t image_frame::group_of(int32_t col) const {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (col >= groups[i].first && col < groups[i].first + groups[i].count) return static_cast<int32_t>(i);
    return -1;
}

std::string image_cut_note(const image_frame& f) {
    const auto shown = static_cast<int32_t>(f.groups.size());
    if (shown >= f.positions) return {};
    return "图宽超出" + std::to_string(image_grid_columns) + "列，只显示前" + std::to_string(shown) + "组（共" +
           std::to_string(f.positions) + "组）";
}

// The gap is added to the room because the last group needs none after it. With 41 columns, 1
// fixed, groups of 10 and gap 1, the room is 41 and 41 / 11 = 3 groups, taking 32 columns.
int32_t image_groups_that_fit(int32_t wanted, int32_t columns_each, int32_t gap, int32_t fixed_cols) {
    // n groups take n * columns_each + (n - 1) * gap columns.
    const int32_t room = image_grid_columns - fixed_cols + gap;
    // Guards the division against a zero width; the clamp below likewise needs an upper bound that
    // is not negative.
    const int32_t fit = columns_each + gap > 0 ? room / (columns_each + gap) : 0;
    return std::clamp(wanted, 0, std::max(fit, 0));
}

image_frame number_groups_frame(int32_t fixed_rows, int32_t columns_each) {
    image_frame f;
    f.fixed_rows = fixed_rows;
    f.fixed_cols = 1;
    f.positions = work_main_count + work_extra_count;
    const int32_t shown = image_groups_that_fit(f.positions, columns_each, 1, 1);
    // With 6 columns each the groups start at 1, 8 and 15. Three of them give used_cols 21, which
    // ends right after the last group, without a trailing gap.
    for (int32_t g = 0; g < shown; ++g) f.groups.push_back({(columns_each + 1) * g + 1, columns_each});
    f.used_cols = (columns_each + 1) * shown;
    return f;
}

void put_image_ball(t_s_cell& cell, int32_t index, const std::string& text) {
    // Indexes past the ball pictures get a disc whose colour repeats through the list; a negative
    // index takes the first colour.
    if (index >= 0 && index < image_ball_sprites) {
        cell.shape_kind = 1;
        cell.ball_set = 1;
        cell.ball_index = static_cast<uint8_t>(index);
    } else {
        const tcolor colour =
            image_disc_colors[static_cast<std::size_t>(std::max(index, 0)) % std::size(image_disc_colors)];
        cell.shape_kind = 2;
        cell.shape_brush_color = colour;
        cell.shape_pen = {colour, 1, pen_clear};
    }
    cell.text = text;
    cell.font.color = clr_white;
    cell.tag = image_picked;
}

void clear_image_ball(t_s_cell& cell) {
    cell.text.clear();
    cell.shape_kind = 0;
    cell.tag = 0;
}

std::string image_position_title(int32_t g) {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    if (g < work_main_count) return type.main_label + std::to_string(g + 1);
    // A lone extra number needs no count after its label. Otherwise, with 6 main numbers, g = 7 is
    // extra number 2.
    if (work_extra_count == 1) return type.extra_label;
    return type.extra_label + std::to_string(g - work_main_count + 1);
}

void lay_image_columns(t_s_grid& g, const image_frame& f, int32_t width, int32_t border_width) {
    const tcell_pen border{image_border_color, border_width, pen_solid};
    for (int32_t c = 0; c < f.used_cols && c < g.col_count; ++c) {
        g.set_col_width(c, width);
        g.set_col_borders(c, border);
        g.set_col_lines(c, 1);
        g.set_col_color(c, clr_white);
        for (int32_t r = 0; r < g.row_count; ++r) {
            t_s_font& font = g.cell(c, r).font;
            font.size = 10;
            font.color = clr_white;
        }
    }
    // Neighbours share their borders: a cell draws its right and bottom ones, and its left and top
    // ones only where no cell lies before it (the first column of a group after a gap, row 0).
    // Wide pens are slow to stroke, and this halves the strokes of a refresh.
    for (int32_t c = 1; c < f.used_cols && c < g.col_count; ++c) {
        const int32_t k = f.group_of(c);
        // The first group beside the fixed columns is not after a gap: the fixed column before it
        // already draws the shared border.
        const bool after_gap = k >= 0 && f.groups[static_cast<std::size_t>(k)].first == c && f.group_of(c - 1) < 0 &&
                               c - 1 >= f.fixed_cols;
        // Column 1 keeps its left border because the lines of column 0 are switched off below.
        const bool keep_left = c == 1 || after_gap;
        for (int32_t r = 0; r < g.row_count; ++r) {
            t_s_cell& cell = g.cell(c, r);
            if (!keep_left) cell.border_left.style = pen_clear;
            if (r > 0) cell.border_top.style = pen_clear;
        }
    }
    // Column 0 is set last because the loop above gave it the common width, lines and a white
    // font.
    g.set_col_width(0, 60);
    g.set_col_lines(0, 0);
    for (int32_t r = 0; r < g.row_count; ++r) g.cell(0, r).font.color = clr_black;
}

void title_image_group(t_s_grid& g, const image_group& group, const std::string& title) {
    const int32_t last = group.first + group.count - 1;
    g.merge_in_row(0, group.first, last, g.cell(last, 0));
    g.set_text(group.first, 0, title);
}

image_grid_place fill_image_rows(t_s_grid& g, const image_frame& f, const trect& bounds, const image_row_filler& fill) {
    t_s_dm& draws = active_work_set();
    // The cursor goes back also when a row filler raises.
    struct cursor_back {
        t_s_dm& table;
        int32_t row;
        ~cursor_back() { table.set_rec_no(row); }
    } const back{draws, draws.rec_no()};
    g.fixed_rows = f.fixed_rows;
    g.fixed_cols = f.fixed_cols;
    g.cols_drawn = std::min(f.used_cols, g.col_count);
    g.set_bounds(bounds);
    const int32_t count = draws.record_count();
    // Read only after the fixed rows and the bounds have been set; keep that order.
    const int32_t visible = std::max(g.visible_rows, 0);
    // A top_row of 0 means no position has been chosen yet; any other value is kept, limited to
    // the existing records, which count from 1.
    if (g.top_row != 0) {
        g.top_row = std::clamp(g.top_row, 1, std::max(count, 1));
    } else if (count >= visible && visible > 0) {
        // Shows the newest draws and leaves one row for picks: 100 draws in 20 rows start at 82,
        // so 82 .. 100 fill 19 rows.
        g.top_row = std::max(count - (visible - 2), 1);
    } else {
        g.top_row = 1;
    }
    int32_t last_row = f.fixed_rows - 1;  // the last row filled
    for (int32_t i = 0; i < visible; ++i) {
        const int32_t row = f.fixed_rows + i;
        const int32_t record = g.top_row + i;
        last_row = row;
        if (record > count) {
            // The row after the last draw is the pick row. Restoring it brings back what
            // press_image saved, and the title goes in afterwards.
            g.restore_row(row);
            g.set_text(0, row, image_pick_title);
            break;
        }
        // Must come before the filler, whose indicators may read the table's current record.
        draws.set_rec_no(record);
        const int32_t issue = draws.row(record).fields[0];
        g.set_text(0, row, issue == forecast_issue ? image_forecast_title : std::to_string(issue));
        fill(g, row, record);
    }
    // last_row includes the pick row, so picks are joined to the last draw. A group without a ball
    // in either row breaks its line there.
    for (int32_t row = f.fixed_rows; row < last_row; ++row)
        for (const image_group& group : f.groups) {
            t_s_cell* upper = first_picked_in(g, group, row);
            t_s_cell* lower = first_picked_in(g, group, row + 1);
            if (upper == nullptr || lower == nullptr) continue;
            upper->link_on = 1;
            upper->link_target = lower;
        }
    return {count, g.top_row, f.used_cols};
}

image_press press_image(t_s_grid& g, const image_frame& f, tgrid_hit hit, bool left_button,
                        const image_pick_style& style) {
    if (hit.col < 0 || hit.row < 0 || hit.col >= g.col_count || hit.row >= g.row_count) return image_press::nothing;
    // The pick row is known by its text in column 0, as its place changes with scrolling.
    if (g.get_text(0, hit.row).find(image_pick_title) == std::string::npos) {
        // Stores a record number, not a grid row: with top_row 82 and 2 fixed rows, a click in row
        // 5 gives 85.
        g.hl_row = g.top_row + (hit.row - g.fixed_rows);
        return image_press::highlighted;
    }
    if (!left_button) return image_press::nothing;
    const int32_t k = f.group_of(hit.col);
    if (k < 0) return image_press::picked;
    const image_group& group = f.groups[static_cast<std::size_t>(k)];
    t_s_cell& clicked = g.cell(hit.col, hit.row);
    // A second click removes a pick. A click elsewhere in the group first clears the whole group,
    // so it holds at most one pick.
    if (clicked.tag == image_picked || !clicked.text.empty()) {
        clear_image_ball(clicked);
    } else {
        for (int32_t c = group.first; c < group.first + group.count; ++c) clear_image_ball(g.cell(c, hit.row));
        put_image_ball(clicked, style.ball_index(k, hit.col - group.first), style.text(k, hit.col - group.first));
    }
    clicked.font.color = clr_white;
    // Saved so that restore_row in fill_image_rows can bring the picks back on the next fill.
    g.save_row(hit.row);
    return image_press::picked;
}
