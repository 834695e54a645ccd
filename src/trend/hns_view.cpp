/*
 * Turns the draws of work_set into pages of number matrices, finds the cell under a mouse press,
 * and builds the count series, group conditions and formula texts of the filter pages. The cell
 * order comes from hns_view: the stored one, or in dynamic mode one ranked afresh for the row at
 * hand. Ranking moves the cursor of the shared work_set and then puts it back. A paint has to come
 * before a press can be resolved, since the press is matched against the rectangle that paint
 * returned.
 */
#include "trend/hns_view.h"

#include <algorithm>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/paint/ball_painter.h"
#include "store/tdm_record.h"

namespace {

// Puts work_set's cursor back on its row when it goes.
class hns_cursor_back {
public:
    hns_cursor_back() : row_(work_set.rec_no()), eof_(work_set.eof()) {}
    ~hns_cursor_back() {
        work_set.set_rec_no(row_);
        // Setting the row alone would drop the past-the-end state, so a step beyond the row brings
        // it back.
        if (eof_) work_set.next();
    }
    hns_cursor_back(const hns_cursor_back&) = delete;
    hns_cursor_back& operator=(const hns_cursor_back&) = delete;

private:
    int32_t row_;
    bool eof_;
};

constexpr tcolor hns_page_colour = rgb(165, 97, 201);
constexpr int32_t hns_cell_sprite = 4;
constexpr int32_t hns_empty_line_sprite = 0;

}  // namespace

number_order hns_view::order_at(int32_t row, bool next_draw) const {
    // A static order is the same for every draw, so row and next_draw play no part and the cursor
    // is not touched.
    if (!dynamic) return matrix.order;
    const hns_cursor_back back;
    if (next_draw)
        work_set.last();
    else
        work_set.set_rec_no(row);
    // Makes the ranking read work_set even if another set is active. Being declared after the
    // cursor guard, it ends first, and the cursor goes back last.
    const scoped_work_set on_work_set(work_set);
    return hns_ranked_order(how, next_draw);
}

// The direction with less room per cell sets the cell size, and the other side follows from it.
// For 1000 x 600, 16 matrices, 8 in a line and 6 x 6 cells there are 2 lines and gaps of 12 and
// 50; the shares are 20 and 50, so the width rules: (1000 - 100) / 8 = 112, cells of 18 and a
// height of 108.
hns_page_geometry hns_page_layout(int32_t width, int32_t height, const hns_page_settings& s, int32_t columns,
                                  int32_t rows) {
    hns_page_geometry g;
    const int32_t per_line = std::max(1, s.per_line);
    // A page smaller than one line still takes one line.
    g.lines = std::max(1, s.page / per_line);
    g.gap_x = 100 / per_line;
    g.gap_y = 100 / g.lines;
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    const int32_t column_share = width / (columns * per_line);
    const int32_t row_share = height / (rows * g.lines);
    if (column_share < row_share) {
        g.matrix_width = std::max(0, (width - 100) / per_line);
        g.cell_size = g.matrix_width / columns;
        g.matrix_height = g.cell_size * rows;
    } else {
        g.matrix_height = std::max(0, (height - 110) / g.lines);
        g.cell_size = g.matrix_height / rows;
        g.matrix_width = g.cell_size * columns;
    }
    return g;
}

namespace {

// Field 0 is the issue, so numbers start at field 1, the main ones first and the extra ones after
// them. With 6 main and 1 extra, main covers 1..6, extra 7..7 and both 1..7.
hns_picks hns_hits_of_row(int32_t row, hns_display display, bool tail) {
    hns_picks hits{};
    const tdm_record& r = work_set.row(row);
    int first = 1, last = work_main_count;
    if (display == hns_display::extra) {
        first = work_main_count + 1;
        last = work_main_count + work_extra_count;
    } else if (display == hns_display::both) {
        last = work_main_count + work_extra_count;
    }
    for (int i = first; i <= last; ++i) {
        int32_t n = r.fields[static_cast<std::size_t>(i)];
        if (tail) n %= 10;
        if (n >= 0 && n < 100) hits[static_cast<std::size_t>(n)] = -1;
    }
    return hits;
}

void hns_paint_matrix(tcanvas& canvas, const hns_matrix& m, const number_order& order, const hns_picks& hits, bool tail,
                      int32_t left, int32_t top, int32_t cell) {
    const auto hit = [&](int32_t n) { return n >= 0 && n < 100 && hits[static_cast<std::size_t>(n)] != 0; };
    const auto paint = [&](int32_t r, int32_t c, bool empty_line) {
        const int32_t n = order[static_cast<std::size_t>(r * m.columns + c)];
        const bool is_hit = !empty_line && hit(n);
        draw_ball_cell(canvas, tail ? 1 : 0, is_hit ? 1 : 0, n, empty_line ? hns_empty_line_sprite : hns_cell_sprite,
                       is_hit ? clr_white : clr_black, left + c * cell, top + r * cell, cell);
    };
    // The cells are painted normally first, then rows and columns without a hit are painted over,
    // so these passes must come last. A cell in both an empty row and an empty column ends the
    // same either way.
    for (int32_t r = 0; r < m.rows; ++r)
        for (int32_t c = 0; c < m.columns; ++c) paint(r, c, false);
    for (int32_t r = 0; r < m.rows; ++r) {
        bool any = false;
        for (int32_t c = 0; c < m.columns; ++c) any = any || hit(order[static_cast<std::size_t>(r * m.columns + c)]);
        if (!any)
            for (int32_t c = 0; c < m.columns; ++c) paint(r, c, true);
    }
    for (int32_t c = 0; c < m.columns; ++c) {
        bool any = false;
        for (int32_t r = 0; r < m.rows; ++r) any = any || hit(order[static_cast<std::size_t>(r * m.columns + c)]);
        if (!any)
            for (int32_t r = 0; r < m.rows; ++r) paint(r, c, true);
    }
}

}  // namespace

hns_painted paint_hns_page(tcanvas& canvas, int32_t width, int32_t height, const hns_view& view,
                           const hns_page_settings& s, const hns_picks& picks, int32_t first_row) {
    hns_painted out;
    canvas.brush.set_color(hns_page_colour);
    canvas.fill_rect({0, 0, width, height});
    if (s.page <= 0) return out;
    const hns_matrix& m = view.matrix;
    const hns_page_geometry g = hns_page_layout(width, height, s, m.columns, m.rows);
    out.cell_size = g.cell_size;
    const int32_t per_line = std::max(1, s.per_line);
    canvas.font.size = 9;
    // One fixed width centres all captions, so they start at the same offset under each matrix.
    // The font size has to be set before measuring.
    const int32_t sample_width = canvas.text_extent("2007001期").width;
    const int32_t count = work_set.record_count();
    const int32_t start = std::max(1, first_row);
    for (int32_t k = 0; k < s.page; ++k) {
        const int32_t row = start + k;
        // Rows beyond the last draw become the selection zone. With 100 draws, first_row 95 and a
        // page of 16, k = 0..5 paint draws 95 to 100, k = 6 paints the zone and the loop ends.
        const bool selection = row > count;
        const number_order order = view.order_at(row, selection);
        const hns_picks hits = selection ? picks : hns_hits_of_row(row, s.display, view.tail());
        const int32_t left = (k % per_line) * (g.matrix_width + g.gap_x);
        const int32_t top = (k / per_line) * (g.matrix_height + g.gap_y);
        hns_paint_matrix(canvas, m, order, hits, view.tail(), left, top, g.cell_size);
        std::string caption;
        if (selection) {
            caption = "选号区";
            out.has_selection = true;
            out.selection = {left, top, left + g.matrix_width, top + g.matrix_height};
        } else {
            const int32_t issue = work_set.row(row).fields[0];
            caption = issue == forecast_issue ? "预测区" : std::to_string(issue) + "期";
        }
        canvas.brush.clear = true;
        canvas.font.size = 9;
        canvas.font.color = clr_white;
        canvas.text_out(left + (g.matrix_width - sample_width) / 2, top + g.matrix_height + 10, caption);
        out.captions.push_back(caption);
        if (selection) break;
    }
    return out;
}

int32_t hns_selection_number(const hns_view& view, const hns_painted& painted, int32_t x, int32_t y) {
    const trect& r = painted.selection;
    if (!painted.has_selection || painted.cell_size <= 0) return -1;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return -1;
    const int32_t column = (x - r.left) / painted.cell_size;
    const int32_t row = (y - r.top) / painted.cell_size;
    // The rectangle can be wider or higher than its cells by a division remainder: with a width of
    // 112 and cells of 18, an offset of 110 gives column 6, outside a matrix of 6 columns.
    if (column >= view.matrix.columns || row >= view.matrix.rows) return -1;
    // The same order the zone was painted with; the row argument is ignored for the next draw. An
    // empty cell returns 99 and not -1.
    const number_order order = view.order_at(0, true);
    return order[static_cast<std::size_t>(row * view.matrix.columns + column)];
}

// With no draws, last() leaves row 0 and this gives 1, already past the end, so the page opens on
// the selection zone.
int32_t hns_cursor::first_row() const { return eof ? work_set.record_count() + 1 : std::max(1, row); }

void hns_cursor::last() {
    row = work_set.record_count();
    eof = false;
}

void hns_cursor::prior() {
    // The inner minimum brings a row back into a table that has shrunk since; from eof on row 100
    // of 100 this goes to 99.
    row = std::max(1, std::min(row, work_set.record_count()) - 1);
    eof = false;
}

void hns_cursor::move_by(int32_t n) {
    const int32_t count = work_set.record_count();
    eof = false;
    if (count == 0) {
        row = 0;
        eof = true;
        return;
    }
    // Added in 64 bits, so a large n cannot overflow. From row 95 of 100, a move of 5 lands on 100
    // without eof and a move of 6 stays on 100 with eof set.
    const int64_t target = static_cast<int64_t>(std::clamp(row, 1, count)) + n;
    if (target > count) {
        row = count;
        eof = true;
    } else {
        row = static_cast<int32_t>(std::max<int64_t>(1, target));
    }
}

bool hns_cursor::go_to_issue(int32_t issue) {
    const int32_t count = work_set.record_count();
    // If an issue occurs more than once, the first row wins.
    for (int32_t r = 1; r <= count; ++r)
        if (work_set.row(r).fields[0] == issue) {
            row = r;
            eof = false;
            return true;
        }
    return false;
}

bool hns_lines_ticked::any_within(const hns_matrix& m) const {
    for (int32_t i = 0; i < 11; ++i)
        if ((rows[static_cast<std::size_t>(i)] && i < m.rows) ||
            (columns[static_cast<std::size_t>(i)] && i < m.columns))
            return true;
    return false;
}

std::vector<int32_t> hns_picked_numbers(const hns_matrix& m, const number_order& order, const hns_lines_ticked& t) {
    std::vector<int32_t> picked;
    for (int32_t r = 0; r < m.rows; ++r)
        for (int32_t c = 0; c < m.columns; ++c) {
            // The tick arrays have 11 entries while a matrix can have up to 100 rows or columns;
            // the index test keeps later lines from reading past them.
            const bool ticked =
                (r < 11 && t.rows[static_cast<std::size_t>(r)]) || (c < 11 && t.columns[static_cast<std::size_t>(c)]);
            const int32_t n = order[static_cast<std::size_t>(r * m.columns + c)];
            if (ticked && n != hns_empty_cell) picked.push_back(n);
        }
    // Sorting serves both unique, which drops equal neighbours, and the binary search in
    // hns_count_in. A loaded order may hold a number twice.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    return picked;
}

// picked must be ascending for the binary search. Drawn numbers 3, 13 and 23 with digit 3 picked
// count 3 in tail mode, or 1 with digit_once; outside tail mode digit_once changes nothing.
int32_t hns_count_in(const t_s_dm& table, int32_t row, const std::vector<int32_t>& picked, bool tail, bool digit_once) {
    const tdm_record& r = table.row(row);
    std::array<bool, 100> seen{};
    int32_t count = 0;
    for (int i = 1; i <= work_main_count; ++i) {
        int32_t n = r.fields[static_cast<std::size_t>(i)];
        if (tail) n %= 10;
        if (!std::binary_search(picked.begin(), picked.end(), n)) continue;
        if (tail && digit_once && n >= 0 && n < 100) {
            if (seen[static_cast<std::size_t>(n)]) continue;
            seen[static_cast<std::size_t>(n)] = true;
        }
        ++count;
    }
    return count;
}

std::vector<int32_t> hns_count_series(const hns_view& view, const hns_lines_ticked& t, bool digit_once) {
    std::vector<int32_t> series;
    const int32_t count = work_set.record_count();
    series.reserve(static_cast<std::size_t>(count));
    std::vector<int32_t> picked = hns_picked_numbers(view.matrix, view.matrix.order, t);
    for (int32_t row = 1; row <= count; ++row) {
        // A ranked order can change from draw to draw, so the picks are rebuilt for each row; a
        // static order keeps those taken before the loop.
        if (view.dynamic) picked = hns_picked_numbers(view.matrix, view.order_at(row, false), t);
        series.push_back(hns_count_in(work_set, row, picked, view.tail(), digit_once));
    }
    return series;
}

std::string hns_count_caption(const hns_lines_ticked& t, const hns_matrix& m, bool tail, bool digit_once) {
    std::string caption = "行：";
    for (int32_t i = 0; i < 11; ++i)
        if (t.rows[static_cast<std::size_t>(i)] && i < m.rows) caption += std::to_string(i + 1) + ",";
    caption += " 列：";
    for (int32_t i = 0; i < 11; ++i)
        if (t.columns[static_cast<std::size_t>(i)] && i < m.columns) caption += std::to_string(i + 1) + ",";
    if (tail)
        caption += std::string(" 的开奖尾号") +
                   (digit_once ? "(重复号仅计算一次)出现个数走势图(过滤助手)" : "出现个数走势图(过滤助手)");
    else
        caption += " 的奖号出现个数走势图（过滤助手）";
    return caption;
}

std::vector<int32_t> hns_hit_counts(const std::string& text, int32_t main_count) {
    std::vector<int32_t> counts;
    // Matches are by substring: "2,3" gives 2 and 3, while "12" gives 1 and 2, and 12 as well when
    // main_count reaches it.
    for (int32_t k = 0; k <= main_count; ++k)
        if (text.find(std::to_string(k)) != std::string::npos) counts.push_back(k);
    return counts;
}

hns_group_export hns_build_group(const std::vector<int32_t>& picked, const std::vector<int32_t>& counts, bool tail,
                                 bool tolerance, bool digit_once, bool lotto_style) {
    hns_group_export e;
    e.tail = tail;
    tgroup_cond& g = e.condition;
    std::string numbers;
    for (const int32_t n : picked) {
        // The condition takes tails 0..9 or numbers 1..49; others, and those past max_numbers, are
        // left out of both the condition and the text, so the two agree.
        const bool fits = tail ? (n >= 0 && n <= 9) : (n >= 1 && n <= 49);
        if (!fits || g.number_count >= tgroup_cond::max_numbers) continue;
        g.numbers[g.number_count++] = static_cast<uint8_t>(n);
        numbers += (!tail && lotto_style ? format_ball_number(n) : std::to_string(n)) + " ";
    }
    std::string hits;
    for (const int32_t k : counts) {
        g.hit_counts.push_back(k);
        hits += std::to_string(k) + " ";
    }
    g.tolerance = tolerance ? 1 : 0;
    g.same_digit_once = tail && digit_once ? 1 : 0;
    e.line = std::string(tail ? "尾号组: " : "号码组: ") + numbers + ";命中个数: " + hits;
    if (tolerance) e.line += "容错";
    if (tail && digit_once) e.line += "(相同尾数仅计算一次)";
    e.message = "行列式过滤设置结果是：" + e.line +
                (tail ? "。现已成功导出到vava的尾号设置中" : "。现已成功导出到vava的出号设置中");
    return e;
}

// columns and rows must be those of view.matrix, since a static formula lists the cells of its
// order. A plain 2 x 2 matrix outside tail mode, with kind 0 on the empty-line page, gives
// e_hns_khkn_extend(0,2,2,0,1,2,3,4).
hns_formula_texts hns_filter_formula(const hns_view& view, hns_formula_page page, int32_t kind, int32_t columns,
                                     int32_t rows, const hns_dynamic_texts& texts) {
    hns_formula_texts out;
    const bool tail = view.tail();
    out.caption = std::to_string(columns) + "列Ｘ" + std::to_string(rows) + "行（";
    if (!view.dynamic) {
        // Shows the first seven entries as a sample, whatever the size of the matrix.
        for (std::size_t k = 0; k < 7; ++k) {
            const int32_t n = view.matrix.order[k];
            out.caption += (tail ? std::to_string(n) : format_ball_number(n)) + ",";
        }
        out.caption += "...）";
    } else if (view.how.by_frequency) {
        out.caption += texts.method + " " + texts.draws + "期 " + texts.direction + "）";
    } else {
        out.caption += texts.method + " " + texts.direction + "）";
    }
    if (tail) out.caption += "尾的";
    static const char* const empty_names[] = {"空行个数", "空列个数", "空行+空列个数"};
    static const char* const pattern_names[] = {"行组合形态", "列组合形态", "行列组合形态"};
    const int32_t k = kind == 0 || kind == 1 ? kind : 2;
    out.caption += page == hns_formula_page::empty_lines ? empty_names[k] : pattern_names[k];

    const std::string head = page == hns_formula_page::empty_lines ? "e_hns_khkn" : "e_hns_zhxt";
    const std::string args =
        std::to_string(k) + "," + std::to_string(columns) + "," + std::to_string(rows) + "," + (tail ? "1" : "0");
    if (!view.dynamic) {
        out.formula = head + "_extend(" + args;
        const int32_t cells = std::clamp(columns * rows, 0, hns_max_cells);
        for (int32_t i = 0; i < cells; ++i)
            out.formula += "," + std::to_string(view.matrix.order[static_cast<std::size_t>(i)]);
        out.formula += ")";
    } else {
        const std::string dir = view.how.descending ? "1" : "0";
        // After the tail flag come 1 for frequency or 0 for omission, then the direction, then the
        // draws for frequency alone: descending over 5 draws ends in ",1,1,5)", ascending omission
        // in ",0,0)". The draws are taken from the text but the direction from view.how, so both
        // must describe the same order.
        out.formula =
            head + "_dynamic(" + args + (view.how.by_frequency ? ",1," + dir + "," + texts.draws : ",0," + dir) + ")";
    }
    return out;
}
