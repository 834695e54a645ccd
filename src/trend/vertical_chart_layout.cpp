/*
 * Fills a grid's cells with texts, colours, balls and line links from which the vertical trend
 * chart is painted. One call makes one layout object, whose run() places the chart columns, resets
 * the cells, sets header texts and column widths, and then works down the rows: draws, selection
 * row, statistics. The steps build on each other: fitting a text needs the column widths, and the
 * polylines look for the balls that earlier steps tagged. The working set's cursor is moved while
 * the draw rows are laid and is put back afterwards. Colours come from the grid's palettes, which
 * have to be set beforehand.
 */
#include "trend/vertical_chart_layout.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/delimited_text.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_position.h"
#include "store/lottery_types.h"
#include "trend/vertical_attributes.h"

namespace {

tcolor palette_entry(const tgrid_palette& p, int32_t i) { return vertical_palette_entry(p, i); }

// Where each chart column starts and how many grid columns it takes; columns that would reach
// beyond the grid are left out.
struct column_place {
    int32_t first = 0;
    int32_t width = 0;
};

// Pads with leading zeros and cuts nothing: 7 at 2 digits gives "07", while 123 at 2 digits stays
// "123".
std::string padded_number(int32_t v, int32_t digits) {
    std::string s = std::to_string(v);
    if (static_cast<int32_t>(s.size()) < digits) s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

void set_ball(t_s_cell& cell, tcolor colour, const std::string& text) { set_vertical_ball(cell, colour, text); }

// Serves a single run(), since places_ is appended to and not cleared. The grid, data and width
// function are held by reference and must outlive the object. An index into places_ is also an
// index into d_.columns, but places_ can be the shorter of the two, so the laying loops run over
// places_.
class vertical_layout {
public:
    vertical_layout(t_s_grid& g, const vertical_chart_data& d, const vertical_view& v, const vertical_text_width& w)
        : g_(g), d_(d), view_(v), text_width_(w) {}

    // The width of all columns in pixels.
    int32_t run();

private:
    void reset_cells();
    void lay_headers();
    int32_t first_shown(int32_t n) const;
    void lay_draw_row(int32_t r, int32_t row);
    void lay_trend(std::size_t i, int32_t r, int32_t row);
    void lay_distribution(std::size_t i, int32_t r, int32_t row);
    void lay_omission(std::size_t i, int32_t cell_col, int32_t r, int32_t row, const std::vector<int32_t>& hits);
    void lay_selection_row(int32_t r);
    void lay_statistics(int32_t r);
    void lay_polylines();
    int32_t limit_to_view();
    bool has_cells(std::size_t i) const;
    // Sets the cell's text, its font made smaller (down to 2 points) until the text fits the
    // column: omission counts and statistics of a long range reach three or four digits, the value
    // labels of a sum three digits.
    void set_fitting_text(int32_t col, int32_t r, const std::string& text);
    // Sets a chart column's caption across its merged cells of row 0: its font made smaller down to
    // two points below the draw rows' size, then cut with "…" at its end until it fits. The painter
    // centres a text on its cell without clipping it, so a longer caption ran into its neighbours.
    void set_caption(const column_place& p, const std::string& caption);
    int32_t measured(const std::string& text, const t_s_font& font);

    t_s_grid& g_;
    const vertical_chart_data& d_;
    vertical_view view_;
    const vertical_text_width& text_width_;
    std::vector<column_place> places_;
    int32_t used_cols_ = 0;
    // Rows below the two header rows, so the last grid row to fill is visible_ + 1.
    int32_t visible_ = 0;
    t_s_font data_font_;
    std::map<std::tuple<std::string, int32_t, uint8_t>, int32_t> text_widths_;  // measured once a drawing
};

int32_t vertical_layout::measured(const std::string& text, const t_s_font& font) {
    const auto key = std::make_tuple(text, font.size, font.style);
    auto found = text_widths_.find(key);
    if (found == text_widths_.end()) found = text_widths_.emplace(key, text_width_(text, font)).first;
    return found->second;
}

void vertical_layout::set_fitting_text(int32_t col, int32_t r, const std::string& text) {
    t_s_cell& cell = g_.cell(col, r);
    cell.text = text;
    // The column's width has to be set before this, and shrinking starts from the size the cell
    // has now. At 2 points the text stays, even if it is still too wide.
    const int32_t room = g_.col_width(col) - 2;
    while (cell.font.size > 2 && measured(text, cell.font) > room) --cell.font.size;
}

void vertical_layout::set_caption(const column_place& p, const std::string& caption) {
    t_s_cell& cell = g_.cell(p.first, 0);
    int32_t room = -2;
    for (int32_t col = p.first; col < p.first + p.width; ++col) room += g_.col_width(col);
    const int32_t smallest = std::max(data_font_.size - 2, int32_t{2});
    while (cell.font.size > smallest && measured(caption, cell.font) > room) --cell.font.size;
    std::string kept = caption;
    cell.text = kept;
    while (!kept.empty() && measured(cell.text, cell.font) > room) {
        const std::string shorter = gbk_cut(kept, gbk_byte_length(kept) - 1);  // one whole character less
        // If the cut does not make the text shorter, it is emptied, so the loop ends in any case;
        // the least that remains is "…" alone.
        kept = shorter.size() < kept.size() ? shorter : std::string();
        cell.text = kept + "…";
    }
}

bool vertical_layout::has_cells(std::size_t i) const {
    const uint8_t kind = d_.columns[i].gridtype;
    return kind == column_trend || kind == column_distribution;
}

// Only the columns this chart uses are drawn, so only they are reset (column 0 always: its cells
// give the row heights).
void vertical_layout::reset_cells() {
    const tcell_pen line{vertical_line_color, 1, pen_solid};
    for (int32_t c = 0; c < std::max(used_cols_, int32_t{1}); ++c)
        for (int32_t r = 0; r < g_.row_count; ++r) {
            t_s_cell& cell = g_.cell(c, r);
            cell.set_defaults();
            cell.merged = 0;
            cell.shape_kind = 0;
            cell.link_target = nullptr;
            cell.merge_last = nullptr;
            cell.border_left = cell.border_right = cell.border_top = cell.border_bottom = line;
            cell.font.style = r < 2 ? font_bold : 0;
            cell.font.color = clr_black;
            cell.font.size = data_font_.size;
            cell.height = view_.cell_size;
        }
}

int32_t vertical_layout::run() {
    data_font_.size = vertical_font_size(view_.cell_size);
    data_font_.color = clr_black;
    g_.fixed_rows = 2;
    // The second fixed column shows the draw as one number and is left out when lotto_style is 1.
    g_.fixed_cols = lottery_types[cur_lottery_type].lotto_style == 1 ? 1 : 2;
    int32_t next = g_.fixed_cols;
    for (const titem_data_info& c : d_.columns) {
        const int32_t w = vertical_column_width(c);
        // The first column that does not fit ends the placing, so narrower ones after it are left
        // out as well. With 100 grid columns and next at 95, a width of 5 still fits and a width
        // of 6 stops here.
        if (next + w > g_.col_count) break;
        places_.push_back({next, w});
        next += w;
    }
    // next starts at fixed_cols, so an empty chart needs its own case; 0 makes reset_cells clear
    // column 0 alone.
    used_cols_ = d_.empty() ? 0 : next;
    reset_cells();
    g_.cols_drawn = 0;
    g_.rows_drawn = 0;
    g_.visible_rows = 0;
    g_.set_bounds({10, 10, view_.width - 10, view_.height - 10});
    if (d_.empty()) return 0;
    g_.cols_drawn = used_cols_;
    lay_headers();
    const int32_t width = limit_to_view();

    visible_ = g_.visible_rows;
    if (visible_ <= 0) return width;
    g_.set_row_border_widths(visible_ + 1, 0, 0, 2, 0);

    const int32_t n = d_.last_row - d_.first_row + 1;
    const int32_t start = first_shown(n);
    g_.top_row = start;

    t_s_dm& t = active_work_set();
    const auto cursor = t.save_cursor();
    int32_t r = 2;
    int32_t row = start;
    try {
        while (r <= visible_ + 1 && row <= t.record_count() && row <= d_.last_row) {
            lay_draw_row(r, row);
            ++r;
            ++row;
        }
    } catch (...) {
        t.restore_cursor(cursor);
        throw;
    }
    t.restore_cursor(cursor);
    // Room is left only when the draws ended before the grid did; r is then the first free row and
    // becomes the selection row, with the statistics from r + 1.
    if (r <= visible_ + 1) {
        lay_selection_row(r);
        if (r + 1 <= visible_ + 1) g_.set_row_border_widths(r + 1, 2, 0, 0, 0);
        lay_statistics(r);
    }
    lay_polylines();
    return width;
}

// Chart columns that start beyond the picture (after the horizontal offset) are not drawn; those
// that reach into it are drawn whole, so their captions and polylines stay within drawn cells.
int32_t vertical_layout::limit_to_view() {
    // left[c] is the pixel where grid column c starts; the extra last entry is the width of all,
    // which is returned even when fewer columns are drawn.
    std::vector<int32_t> left(static_cast<std::size_t>(used_cols_) + 1, 0);
    for (int32_t c = 0; c < used_cols_; ++c)
        left[static_cast<std::size_t>(c) + 1] = left[static_cast<std::size_t>(c)] + g_.col_width(c);
    const int32_t header = left[static_cast<std::size_t>(g_.fixed_cols)];
    g_.cols_drawn = used_cols_;
    // Starts are measured from the end of the fixed columns: with header 150, scroll_x 200 and a
    // view width of 800, a column starting at pixel 1150 or later is not drawn. places_ runs from
    // left to right, so the first one found settles it.
    for (const column_place& p : places_)
        if (left[static_cast<std::size_t>(p.first)] - header >= g_.scroll_x + view_.width) {
            g_.cols_drawn = p.first;
            break;
        }
    return left.back();
}

int32_t vertical_layout::first_shown(int32_t n) const {
    int32_t start = g_.top_row;
    // Below the draws come the selection row and five statistics, six rows together. With visible_
    // 20, last_row 100 and a long range, the start is 100 - 13 = 87, and rows 87 to 100 fill 14,
    // leaving those six. If all n draws and the six fit, that is with visible_ at n + 6 or more,
    // the chart starts at first_row.
    if (start == 0) start = visible_ <= n + 5 ? std::max(d_.last_row - (visible_ - 7), int32_t{1}) : d_.first_row;
    // The lower bound is 1, not first_row: a top_row already set may lie before the range, and
    // lay_draw_row then fills just the fixed columns.
    return std::clamp(start, int32_t{1}, std::max(d_.last_row, int32_t{1}));
}

void vertical_layout::lay_headers() {
    const tgrid_palette& colours = g_.palette2;
    for (int32_t c = 1; c < used_cols_; ++c) g_.set_col_width(c, view_.cell_size);
    // Column 0: the issues.
    g_.set_col_color(0, clr_white);
    g_.set_col_width(0, text_width_("  出现总次数  ", data_font_));
    g_.set_text(0, 0, "期数");
    g_.merge_in_col(0, 0, 1, g_.cell(0, 1));
    if (g_.fixed_cols == 2) {
        g_.set_col_color(1, clr_white);
        std::string probe;
        // One " 0 " for each main number; cell_size is the least width the column can get.
        for (int k = 0; k < work_main_count; ++k) probe += " 0 ";
        g_.set_col_width(1, std::max(text_width_(probe, data_font_), view_.cell_size));
        g_.set_text(1, 0, "奖号");
        g_.merge_in_col(1, 0, 1, g_.cell(1, 1));
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const titem_data_info& c = d_.columns[i];
        const column_place p = places_[i];
        const int32_t last = p.first + p.width - 1;
        for (int32_t col = p.first; col <= last; ++col)
            g_.set_col_color(col, palette_entry(colours, static_cast<int32_t>(i)));
        g_.set_col_border_widths(p.first, 0, 2, 0, 0);
        g_.set_col_border_widths(last, 0, 0, 0, 2);
        switch (c.gridtype) {
        case column_single:
        case column_list: {
            t_s_font bold = data_font_;
            bold.style = font_bold;
            // The header rows are bold, so the caption is measured in bold; the four blanks add
            // some margin.
            g_.set_col_width(p.first, text_width_("    " + c.str_caption, bold));
            g_.set_text(p.first, 0, c.str_caption);
            g_.merge_in_col(p.first, 0, 1, g_.cell(p.first, 1));
            break;
        }
        case column_spacer:
            g_.set_col_width(p.first, std::clamp(c.i_qz_to, 0, grid_bitmap_width));
            g_.merge_in_col(p.first, 0, 1, g_.cell(p.first, 1));
            break;
        case column_groups: {
            set_caption(p, c.str_caption);
            g_.merge_in_row(0, p.first, last, g_.cell(last, 0));
            const std::vector<std::string> items = delimited_split(c.str_b, '\\');
            if (!items.empty()) {
                // The last item of str_b holds the labels: "x\a$b$c" puts a, b and c above the
                // first three columns. Labels beyond the width are dropped.
                const std::vector<std::string> labels = delimited_split(items.back(), '$');
                for (std::size_t k = 0; k < labels.size() && static_cast<int32_t>(k) < p.width; ++k)
                    set_fitting_text(p.first + static_cast<int32_t>(k), 1, labels[k]);
            }
            break;
        }
        default: {
            set_caption(p, c.str_caption);
            g_.merge_in_row(0, p.first, last, g_.cell(last, 0));
            if (c.gridtype == column_trend && c.tzstyle != 0) {
                const std::vector<std::string>& names = attribute_value_names(c.tzstyle);
                for (std::size_t k = 0; k < names.size(); ++k)
                    set_fitting_text(p.first + 2 * static_cast<int32_t>(k), 1, names[k]);
                break;
            }
            const vertical_column_values& v = d_.column(i);
            for (int32_t x = c.i_qz_from; x <= c.i_qz_to; ++x) {
                std::string label = vertical_value_text(c, x);
                // lay_trend draws values beyond the range in the edge columns, and the sign tells
                // so: a range of 3 to 9 can be headed "3-" and "9+".
                if (c.gridtype == column_trend && x == c.i_qz_from && v.below) label += "-";
                if (c.gridtype == column_trend && x == c.i_qz_to && v.above) label += "+";
                set_fitting_text(p.first + x - c.i_qz_from, 1, label);
            }
        }
        }
    }
    // Comes after the set_col_color calls so that the headers end up white whatever the column's
    // colour.
    for (int32_t col = 1; col < used_cols_; ++col) {
        g_.cell(col, 0).back_color = clr_white;
        g_.cell(col, 1).back_color = clr_white;
    }
    g_.set_row_border_widths(0, 4, 2, 2, 2);
    g_.set_row_border_widths(1, 0, 0, 2, 0);
    g_.set_col_border_widths(0, 0, 4, 0, 0);
}

void vertical_layout::lay_draw_row(int32_t r, int32_t row) {
    t_s_dm& t = active_work_set();
    // get_field reads the row the cursor is on, so the cursor moves first; run() restores it.
    t.set_rec_no(row);
    const int32_t issue = t.get_field(0);
    g_.set_text(0, r, issue == forecast_issue ? "预测区" : std::to_string(issue));
    if (g_.fixed_cols == 2) {
        t_s_cell& cell = g_.cell(1, r);
        // Leading zeros are kept: with three main numbers, 47 reads "047".
        cell.text = padded_number(zb_z_dxhm(), work_main_count);
        cell.back_color = palette_entry(g_.palette2, work_main_count - zb_z_wzgs());
    }
    // The chart data starts at first_row, so an earlier row gets its issue and number but no chart
    // cells, and offset() is not asked for it.
    if (row < d_.first_row) return;
    const std::size_t o = d_.offset(row);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const titem_data_info& c = d_.columns[i];
        const vertical_column_values& v = d_.column(i);
        const int32_t first = places_[i].first;
        switch (c.gridtype) {
        case column_spacer: g_.cell(first, r).back_color = clr_white; break;
        case column_list: g_.set_text(first, r, v.texts[o]); break;
        case column_single: {
            const int32_t x = v.values[o];
            t_s_cell& cell = g_.cell(first, r);
            cell.text = vertical_value_text(c, x);
            if (c.bln_vari_bgcolor && !c.str_a.empty()) cell.back_color = palette_entry(g_.palette1, x);
            break;
        }
        case column_groups:
            for (std::size_t k = 0; k < v.groups[o].size() && static_cast<int32_t>(k) < places_[i].width; ++k) {
                t_s_cell& cell = g_.cell(first + static_cast<int32_t>(k), r);
                const int32_t x = v.groups[o][k];
                cell.font.size = 8;
                cell.text = vertical_value_text(c, x);
                if (c.bln_vari_bgcolor) cell.back_color = palette_entry(g_.palette1, x);
                cell.font.color = clr_black;
            }
            break;
        case column_distribution: lay_distribution(i, r, row); break;
        case column_trend: lay_trend(i, r, row); break;
        default: break;
        }
    }
}

void vertical_layout::lay_omission(std::size_t i, int32_t cell_col, int32_t r, int32_t row,
                                   const std::vector<int32_t>& hits) {
    const titem_data_info& c = d_.columns[i];
    const int32_t om = omission_at(hits, d_.first_row, row);
    if (om == 0 || !c.bln_showylz) return;
    t_s_cell& cell = g_.cell(cell_col, r);
    cell.font.size = 8;
    set_fitting_text(cell_col, r, std::to_string(om));
    cell.font.color = palette_entry(g_.palette3, static_cast<int32_t>(i));
    cell.tag = 0;
    // Marks the gap still open at the end of the range: with the last hit in row 95 and last_row
    // 100, rows 96 to 100 get the bar colour and white digits.
    if (c.bln_showcyli && row > last_hit_at(hits, d_.first_row, d_.last_row)) {
        cell.back_color = omission_bar_color;
        cell.font.color = clr_white;
    }
}

void vertical_layout::lay_distribution(std::size_t i, int32_t r, int32_t row) {
    const titem_data_info& c = d_.columns[i];
    const vertical_column_values& v = d_.column(i);
    const int32_t first = places_[i].first;
    for (int32_t x = v.cell_low; x <= v.cell_high; ++x)
        lay_omission(i, first + x - v.cell_low, r, row, v.hit_rows[static_cast<std::size_t>(x - v.cell_low)]);
    // Balls go in after the omissions so that a ball's text and tag win in a shared cell. They are
    // placed from i_qz_from but the omissions from cell_low, so both land in the same column only
    // while the two are equal.
    for (const auto& [u, colour] : v.balls[d_.offset(row)]) {
        if (u < c.i_qz_from || u > c.i_qz_to) continue;
        set_ball(g_.cell(first + u - c.i_qz_from, r), palette_entry(g_.palette4, colour), vertical_value_text(c, u));
    }
}

void vertical_layout::lay_trend(std::size_t i, int32_t r, int32_t row) {
    const titem_data_info& c = d_.columns[i];
    const vertical_column_values& v = d_.column(i);
    const int32_t first = places_[i].first;
    const bool attribute = c.tzstyle != 0;
    for (int32_t x = v.cell_low; x <= v.cell_high; ++x) {
        // Attribute values take every second column, counted from 0 rather than from cell_low:
        // value 3 stands at offset 6.
        const int32_t offset = attribute ? 2 * x : x - v.cell_low;
        lay_omission(i, first + offset, r, row, v.hit_rows[static_cast<std::size_t>(x - v.cell_low)]);
    }
    const int32_t x = v.values[d_.offset(row)];
    const tcolor colour = palette_entry(g_.palette4, static_cast<int32_t>(i % 2));
    if (attribute) {
        const std::vector<std::string>& names = attribute_value_names(c.tzstyle);
        // A value without a name gets no ball, and the polyline breaks at this row.
        if (x < 0 || x >= static_cast<int32_t>(names.size())) return;
        set_ball(g_.cell(first + 2 * x, r), colour, names[static_cast<std::size_t>(x)]);
        return;
    }
    // Values outside the range go to its edge columns but keep their own text: for 3 to 9, a 1
    // lands at offset 0, a 5 at offset 2 and a 12 at offset 6.
    const int32_t offset = x <= c.i_qz_from ? 0 : (x > c.i_qz_to ? c.i_qz_to - c.i_qz_from : x - c.i_qz_from);
    // Catches a range whose end lies before its start, where the offset can turn negative.
    if (offset < 0 || offset >= places_[i].width) return;
    set_ball(g_.cell(first + offset, r), colour, vertical_value_text(c, x));
}

void vertical_layout::lay_selection_row(int32_t r) {
    g_.restore_row(r);
    g_.set_text(0, r, "选号区");
    const tcolor entry0 = palette_entry(g_.palette2, 0);
    for (int32_t col = 0; col < g_.fixed_cols; ++col) g_.cell(col, r).back_color = entry0;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const uint8_t kind = d_.columns[i].gridtype;
        if (kind == column_single) g_.cell(places_[i].first, r).back_color = entry0;
        if (kind == column_spacer) g_.cell(places_[i].first, r).back_color = clr_white;
    }
}

void vertical_layout::lay_statistics(int32_t r) {
    static const char* const captions[] = {"出现总次数", "最大遗漏值", "平均遗漏值", "当前遗漏值", "最大连出值"};
    // Captions and figures are paired by k, so both lists must keep one order. The statistics take
    // what is left below row r: with three rows only the first three appear, and rows past the
    // fifth get a striped background and no text.
    for (int32_t k = 1; r + k <= visible_ + 1; ++k) {
        const int32_t row = r + k;
        for (int32_t col = 0; col < used_cols_; ++col)
            g_.cell(col, row).back_color = palette_entry(g_.palette2, row % 2);
        g_.cell(0, row).font.style = font_bold;
        if (k > 5) continue;
        g_.set_text(0, row, captions[k - 1]);
        for (std::size_t i = 0; i < places_.size(); ++i) {
            if (!has_cells(i)) continue;
            const vertical_column_values& v = d_.column(i);
            const bool attribute = d_.columns[i].gridtype == column_trend && d_.columns[i].tzstyle != 0;
            for (int32_t x = v.cell_low; x <= v.cell_high; ++x) {
                // The figures cover the chart's whole range, not just the rows shown.
                const vertical_value_stats s =
                    value_stats_at(v.hit_rows[static_cast<std::size_t>(x - v.cell_low)], d_.first_row, d_.last_row);
                const int32_t figures[] = {s.hits, s.max_gap, s.average_gap, s.current_omission, s.longest_run};
                const int32_t col = places_[i].first + (attribute ? 2 * x : x - v.cell_low);
                set_fitting_text(col, row, std::to_string(figures[k - 1]));
            }
        }
    }
}

void vertical_layout::lay_polylines() {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const titem_data_info& c = d_.columns[i];
        if (c.gridtype != column_trend || !c.bln_drawlinkline) continue;
        const column_place p = places_[i];
        // Gives the first tagged cell of the row, or null for a row without a ball; such a row
        // interrupts the line, as no link spans it.
        auto picked = [&](int32_t r) -> t_s_cell* {
            for (int32_t col = p.first; col < p.first + p.width; ++col)
                if (g_.cell(col, r).tag == 1) return &g_.cell(col, r);
            return nullptr;
        };
        for (int32_t r = 2; r <= visible_; ++r) {
            t_s_cell* from = picked(r);
            t_s_cell* to = picked(r + 1);
            if (from == nullptr || to == nullptr) continue;
            from->link_on = 1;
            // This points into the grid itself, so it holds only while the grid's cells stay in
            // place; reset_cells clears it for the columns in use at the next layout.
            from->link_target = to;
            from->link_pen = {clr_black, 2, pen_solid};
        }
    }
}

}  // namespace

// lay_vertical_chart does not call this, so it has to come first. Entries are picked by index and
// repeat after 7: palette2 for backgrounds, palette3 for omission digits, palette4 for balls.
// palette1, used for backgrounds chosen by value, is left alone.
void set_vertical_palettes(t_s_grid& grid) {
    grid.palette2.count = 7;
    grid.palette2.colors = {rgb(219, 219, 219), rgb(128, 255, 128), rgb(255, 255, 0), rgb(255, 128, 255),
                            rgb(128, 255, 255), rgb(128, 255, 128), rgb(255, 255, 0)};
    grid.palette3.count = 7;
    grid.palette3.colors = {rgb(0, 128, 0),     rgb(128, 128, 128), rgb(128, 128, 128), rgb(255, 255, 255),
                            rgb(128, 128, 128), rgb(0, 0, 0),       rgb(172, 168, 153)};
    grid.palette4.count = 7;
    grid.palette4.colors = {rgb(255, 0, 0),  rgb(0, 0, 255),   rgb(0, 125, 0), rgb(255, 0, 255),
                            rgb(132, 66, 0), rgb(75, 20, 150), rgb(90, 68, 56)};
}

tcolor vertical_palette_entry(const tgrid_palette& p, int32_t i) {
    if (p.count <= 0) return clr_white;
    // Wraps both ways: with 7 colours, 9 gives entry 2 and -1 gives entry 6, as the added count
    // undoes the negative remainder.
    return p.colors[static_cast<std::size_t>(((i % p.count) + p.count) % p.count)];
}

void set_vertical_ball(t_s_cell& cell, tcolor colour, const std::string& text) {
    cell.text = text;
    cell.shape_kind = 2;
    cell.shape_brush_color = colour;
    cell.shape_pen = {colour, 1, pen_clear};
    cell.font.color = clr_white;
    // lay_polylines finds the balls by this tag.
    cell.tag = 1;
}

std::string vertical_value_text(const titem_data_info& c, int32_t v) {
    if (!c.str_a.empty()) {
        const std::vector<std::string> items = delimited_split(c.str_a, '\\');
        // With the items "a\b\c", value 1 reads "b" and value 5 falls back to "5". A single item
        // does not count as a list, so the number is written, and without padding.
        if (items.size() >= 2 && v >= 0 && static_cast<std::size_t>(v) < items.size())
            return items[static_cast<std::size_t>(v)];
        return std::to_string(v);
    }
    return c.b_szws > 0 ? padded_number(v, c.b_szws) : std::to_string(v);
}

int32_t vertical_column_width(const titem_data_info& c) {
    switch (c.gridtype) {
    case column_single:
    case column_list:
    case column_spacer: return 1;
    case column_trend:
        // A highest label of 3 gives 7 columns: values at offsets 0, 2, 4 and 6 with a free column
        // between neighbours.
        if (c.tzstyle != 0) return 2 * attribute_highest_label(c.tzstyle) + 1;
        [[fallthrough]];
    default: return std::max(c.i_qz_to - c.i_qz_from + 1, 1);
    }
}

int32_t vertical_font_size(int32_t cell_size) {
    if (cell_size >= 20) return 10;
    if (cell_size >= 15) return 8;
    if (cell_size >= 10) return 6;
    if (cell_size >= 5) return 4;
    return 2;
}

// A fresh object per call keeps the places and cached widths of one drawing out of the next. The
// result is the width of all placed columns, or 0 for an empty chart.
int32_t lay_vertical_chart(t_s_grid& grid, const vertical_chart_data& d, const vertical_view& view,
                           const vertical_text_width& text_width) {
    return vertical_layout(grid, d, view, text_width).run();
}
