/*
 * Builds and paints a grid that shows, draw by draw, how long each number has been missing, with a
 * selection row and five statistics rows beneath. build fixes the columns and their zones, walks
 * the draws once and stores one signed value per cell; text and paint_cell then only read that
 * result. Main and tail tables take their column order from number class state shared with other
 * code, which is why paint_cell checks its owner. The text made for a draw serves three ends:
 * testing hits, filling the last column and telling extra hits from main ones, so its separators
 * matter.
 */
#include "trend/omission_tables.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/number_classes.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/paint/ball_painter.h"
#include "store/t_s_dm.h"
#include "store/tdm_record.h"
#include "indicators/grid_cell_text.h"

namespace {

constexpr tcolor header_fill = rgb(255, 203, 179);
constexpr tcolor odd_statistics_fill = rgb(176, 240, 182);
constexpr tcolor even_statistics_fill = rgb(236, 176, 240);
constexpr tcolor omission_count_text = rgb(53, 96, 142);
constexpr tcolor numbers_column_text = rgb(0, 128, 0);
// Shown in the gap statistics of an extra number for which no gap was measured.
constexpr int32_t extra_never_completed = 9999;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An issue combo's text as an issue; false when it is none.
bool issue_of_text(const std::string& text, int64_t& issue) {
    // The whole text has to be digits of one number: "12a" fails because parsing stops early,
    // though issue may then already hold 12. Use issue only when the result is true.
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, issue);
    return ec == std::errc() && p == end;
}

int32_t field_of(const tdm_record& row, int i) { return row.fields[static_cast<std::size_t>(i)]; }

// The text in which a draw's hits are tested (and which the last column shows).
std::string numbers_text_of(const tdm_record& row, const omission_table_settings& s) {
    std::string text;
    // Extra numbers are stored directly after the main ones, and field 0 is the issue, so main
    // numbers start at 1.
    const int first_extra = work_main_count + 1, last_extra = work_main_count + work_extra_count;
    if (s.kind == omission_kind::tail) {
        for (int i = 1; i <= work_main_count; ++i) text += std::to_string(field_of(row, i) % 10) + " ";
        if (s.numbers == omission_numbers::main_and_extra && work_extra_count > 0) {
            text += "- ";
            for (int i = first_extra; i <= last_extra; ++i) text += std::to_string(field_of(row, i) % 10) + " ";
        }
        return text;
    }
    if (s.kind == omission_kind::extra || s.numbers == omission_numbers::extra) {
        for (int i = first_extra; i <= last_extra; ++i) text += format_ball_number(field_of(row, i)) + " ";
        return text;
    }
    for (int i = 1; i <= work_main_count; ++i) text += format_ball_number(field_of(row, i)) + " ";
    if (s.numbers == omission_numbers::main_and_extra && work_extra_count > 0) {
        text += "- ";
        for (int i = first_extra; i <= last_extra; ++i) {
            // The first extra number follows "- " and later ones follow ",", as in "11 23 -
            // 14,15". paint_cell looks for exactly these two prefixes, so a change here must be
            // made there too.
            if (i > first_extra) text += ",";
            text += format_ball_number(field_of(row, i));
        }
    }
    return text;
}

// Main and extra numbers count once at most, while a tail digit can occur repeatedly: "3 1 3 "
// gives 2 for digit 3. The extra case compares the fields themselves instead of the text.
int32_t occurrences(const tdm_record& row, const std::string& text, omission_kind kind, int32_t n) {
    switch (kind) {
    case omission_kind::main: return holds(text, format_ball_number(n)) ? 1 : 0;
    case omission_kind::tail: return count_substring(std::to_string(n), text);
    case omission_kind::extra:
        for (int i = work_main_count + 1; i <= work_main_count + work_extra_count; ++i)
            if (field_of(row, i) == n) return 1;
        return 0;
    }
    return 0;
}

// Zone i (1-based) of n when the range up to `top` is cut into k zones with bounds from `b0`; the
// last top mod k zones hold one number more; 0 above every bound.
int32_t zone_of_number(int32_t n, int32_t k, int32_t top, int32_t b0) {
    // At least one zone is needed for the division. With top 33, four zones and b0 0, q is 8 and r
    // is 1, so the bounds are 8, 16, 24 and 33, and 25 falls in zone 4. For digits, top 10 with b0
    // -1 and three zones gives 2, 5 and 9.
    k = std::max(k, 1);
    const int32_t q = top / k, r = top % k;
    int32_t bound = b0;
    for (int32_t i = 1; i <= k; ++i) {
        bound += q + (i > k - r ? 1 : 0);
        if (n <= bound) return i;
    }
    return 0;
}

int32_t class_of_position(int32_t position) {
    // class_totals are read as running totals: with 5 and 9, position 6 passes the first and lands
    // in class 2. The classes must have been built for the current order beforehand.
    for (int32_t i = 1; i <= number_classes().class_count; ++i)
        if (position <= number_classes().class_totals[static_cast<std::size_t>(i)]) return i;
    return 0;
}

}  // namespace

void omission_selection::reset() {
    // Flags are indexed by the number itself, hence one slot more than main_max.
    main_flags.assign(static_cast<std::size_t>(std::max(main_max, 0)) + 1, 0);
    tail_counts.fill(0);
}

bool omission_selection::main_selected(int32_t n) const {
    return n >= 0 && static_cast<std::size_t>(n) < main_flags.size() && main_flags[static_cast<std::size_t>(n)] != 0;
}

void omission_selection::toggle_main(int32_t n) {
    if (n < 0) return;
    // A number past the end enlarges the flags, so toggling works before any reset.
    if (static_cast<std::size_t>(n) >= main_flags.size()) main_flags.resize(static_cast<std::size_t>(n) + 1, 0);
    main_flags[static_cast<std::size_t>(n)] ^= 1;
}

void omission_selection::cycle_tail(int32_t digit) {
    if (digit < 0 || digit > 9) return;
    uint8_t& c = tail_counts[static_cast<std::size_t>(digit)];
    // The count runs 0, 1, 2, 3 and back to 0; paint_cell uses count - 1 as the picture index.
    c = static_cast<uint8_t>((c + 1) % 4);
}

// Rounds an exact half to the even neighbour without floating point: 5 / 2 gives 2 and 7 / 2 gives
// 4. Doubling the remainder compares it with half the count. The sum is expected to be
// non-negative; a count of zero or less returns it unchanged.
int32_t average_halves_to_even(int32_t sum, int32_t count) {
    if (count <= 0) return sum;
    const int32_t q = sum / count, twice_rest = 2 * (sum % count);
    if (twice_rest > count || (twice_rest == count && q % 2 != 0)) return q + 1;
    return q;
}

std::vector<std::string> issue_items(const t_s_dm& draws) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(draws.record_count()));
    for (int32_t r = 1; r <= draws.record_count(); ++r) items.push_back(format_ball_number(draws.row(r).fields[0]));
    return items;
}

// A zero-based item index that leaves the last 100 items in range: 250 items start at 150, and 100
// or fewer start at 0.
int default_range_start(int count) { return count > 100 ? count - 100 : 0; }

void trend_omission_table::clear() {
    rows_ = k_ = filled_ = 0;
    numbers_.clear();
    zone_.clear();
    issues_.clear();
    texts_.clear();
    cells_.clear();
    stats_.clear();
}

// Replaces the whole table. Cells are appended row by row, so each one can look at the finished
// row above it. A positive cell is the number of draws missed so far; a hit is stored as the
// negated number of occurrences.
void trend_omission_table::build(const t_s_dm& draws, const omission_table_settings& settings) {
    clear();
    settings_ = settings;
    if (draws.record_count() == 0) return;  // no draws: an empty grid
    const omission_kind kind = settings.kind;
    // The columns: class order for main numbers and tails, natural order for extra numbers.
    if (kind == omission_kind::extra) {
        for (int32_t n = type_extra_min; n <= type_extra_max; ++n) {
            numbers_.push_back(n);
            zone_.push_back(zone_of_number(n, settings.zone_count, type_extra_max, 0));
        }
    } else {
        const int32_t low = kind == omission_kind::main ? main_min : 0;
        const int32_t high = kind == omission_kind::main ? main_max : 9;
        number_classes_owner() = 0;
        // class_order_number and class_of_position below read what this call sets up, so it has to
        // come before the column loop.
        build_number_classes(settings.class_order, low, high);
        for (int32_t c = 1; c <= high - low + 1; ++c) {
            const int32_t n = class_order_number(c);
            numbers_.push_back(n);
            // With a class order the zone follows the column position; in natural order it follows
            // the number's value.
            if (settings.class_order != 0)
                zone_.push_back(class_of_position(c));
            else if (kind == omission_kind::main)
                zone_.push_back(zone_of_number(n, settings.zone_count, main_max, 0));
            else
                zone_.push_back(zone_of_number(n, settings.zone_count, 10, -1));
        }
    }
    k_ = static_cast<int32_t>(numbers_.size());
    stats_.assign(numbers_.size(), {});
    const int64_t draw_rows = std::llabs(int64_t{settings.to_index} - settings.from_index + 1);
    // Seven rows are added to the draws: the header, the selection row and five statistics.
    // Indexes 150 to 249 give 100 draws and 107 rows. The cap keeps the count within int32_t.
    rows_ = static_cast<int32_t>(std::min<int64_t>(draw_rows, 10'000'000)) + 7;

    int64_t from = 0, to = 0;
    int32_t r = issue_of_text(settings.from_issue, from) ? row_of_issue(draws, from) : 0;
    if (r == 0) r = draws.rec_no();  // not found: the walk starts where the table stands
    const bool has_end = issue_of_text(settings.to_issue, to);
    // The walk may end before the last draw row, at the table's end or at the end issue; the rows
    // left over count as not filled and show no text.
    for (int32_t row = 1; row <= last_draw_row() && r >= 1 && r <= draws.record_count(); ++row, ++r) {
        const tdm_record& draw = draws.row(r);
        issues_.push_back(draw.fields[0]);
        texts_.push_back(numbers_text_of(draw, settings));
        const std::string& text = texts_.back();
        for (int32_t c = 1; c <= k_; ++c) {
            const int32_t h = occurrences(draw, text, kind, numbers_[static_cast<std::size_t>(c - 1)]);
            const bool before_hit = row > 1 && cell(c, row - 1) <= 0;
            int32_t value = 0;
            if (h > 0) {
                // For miss, miss, hit, hit, miss the column holds 1, 2, -1, -1, 1. The two hits
                // close gaps of 2 and 0, so the maximum is 2, the last gap 0 and the average 1.
                value = -h;
                omission_column_stat& st = stats_[static_cast<std::size_t>(c - 1)];
                ++st.hits;
                // A hit in the first row is counted but closes no gap, as nothing is known of the
                // draws before it.
                if (row > 1) {
                    const int32_t gap = before_hit ? 0 : cell(c, row - 1);
                    st.gap_sum += gap;
                    st.max_gap = std::max(st.max_gap, gap);
                    st.last_gap = gap;
                }
            } else {
                value = row == 1 || before_hit ? 1 : cell(c, row - 1) + 1;
            }
            cells_.push_back(value);
        }
        // Set before the end test, so the draw of the end issue is part of the table.
        filled_ = row;
        if (has_end && draw.fields[0] == to) break;
    }
    for (omission_column_stat& st : stats_) {
        // Still -1 means no gap was closed: the number never came, or came in the first row alone.
        // Main and tail columns then show the number of draws as the maximum and zero for the
        // other gaps.
        if (st.max_gap == -1) {
            if (kind == omission_kind::extra) {
                st.max_gap = st.gap_sum = st.last_gap = extra_never_completed;
            } else {
                st.max_gap = static_cast<int32_t>(draw_rows);
                st.gap_sum = st.last_gap = 0;
            }
        }
        // From here gap_sum holds the average, not the sum. The divisor is the full hit count,
        // including a first-row hit that added no gap.
        if (st.hits > 0) st.gap_sum = average_halves_to_even(st.gap_sum, st.hits);
    }
}

int32_t trend_omission_table::hits_at(int32_t column, int32_t row) const {
    // The row is checked before the cell is read; misses and positions outside the filled columns
    // give 0.
    if (!is_filled(row) || column < 1 || column > k_) return 0;
    const int32_t v = cell(column, row);
    return v <= 0 ? -v : 0;
}

std::string trend_omission_table::number_text(int32_t n) const {
    return settings_.kind == omission_kind::main ? format_ball_number(n) : std::to_string(n);
}

std::string trend_omission_table::text(int32_t column, int32_t row) const {
    // Also catches a cleared table, whose row count is 0.
    if (rows_ == 0 || column < 0 || column >= column_count() || row < 0 || row >= rows_) return {};
    const bool number_column = column >= 1 && column <= k_;
    if (row == 0) {
        if (column == 0) return "期号";
        return number_column ? number_text(number_of_column(column)) : std::string();
    }
    if (row <= last_draw_row()) {
        if (!is_filled(row)) return {};
        const auto i = static_cast<std::size_t>(row - 1);
        if (column == 0) {
            if (settings_.kind == omission_kind::extra) return format_ball_number(issues_[i]);
            return issues_[i] == forecast_issue ? "预测区" : std::to_string(issues_[i]);
        }
        if (!number_column) return texts_[i];
        const int32_t v = cell(column, row);
        // A hit shows the number itself, a miss the count of draws missed.
        return v <= 0 ? number_text(number_of_column(column)) : std::to_string(v);
    }
    const int32_t line = row - pick_row();  // 0 the selection row, 1 .. 5 the statistics
    if (column == 0) {
        static constexpr const char* labels[] = {"选号区", "出现次数", "最大遗漏", "平均遗漏", "上次遗漏", "本次遗漏"};
        return line == 0 && settings_.kind == omission_kind::extra ? "期号" : labels[line];
    }
    if (!number_column) return {};
    const omission_column_stat& st = stat(column);
    switch (line) {
    case 0: return std::to_string(number_of_column(column));
    case 1: return std::to_string(st.hits);
    case 2: return std::to_string(st.max_gap);
    case 3: return std::to_string(st.gap_sum);
    case 4: return std::to_string(st.last_gap);
    // The current omission is the last draw row's count, or "0" if that draw was a hit; it stays
    // empty when the walk did not reach that row.
    default: return hits_at(column, last_draw_row()) > 0 ? "0" : text(column, last_draw_row());
    }
}

int32_t trend_omission_table::column_width(int32_t column, tcanvas& canvas, int32_t client_width) const {
    const int32_t first = grid_default_column_width;
    if (column == 0) return first;
    const char* widest = settings_.kind == omission_kind::main    ? "01 02 03 04 05 06 07 08"
                         : settings_.kind == omission_kind::extra ? "01 02 03 04 05 06"
                                                                  : "0 1 2 3 4 5 6 7 8 9";
    // Measured on a sample text for the table kind rather than on the real rows, so the width does
    // not depend on the draws loaded.
    const int32_t last = canvas.text_extent(widest).width + 20;
    if (column == k_ + 1) return last;
    switch (settings_.kind) {
    case omission_kind::tail: return 60;
    case omission_kind::extra: return type_extra_min == 0 ? std::max(20, (client_width - first) / 34) : 22;
    case omission_kind::main: break;
    }
    // Main columns share what the first and last columns leave: 825 pixels over 33 columns give
    // 24, and 20 is the least. The inner maximum avoids dividing by zero in an empty table.
    return std::max(20, (client_width - first - last) / std::max(k_, 1) - 1);
}

// Affects painting alone: a filtered number keeps its column, its cell texts and its statistics. A
// filter value outside 1..7 shows all numbers.
bool trend_omission_table::filter_shows(int32_t n) const {
    switch (settings_.filter) {
    case 1: return n % 2 != 0;
    case 2: return n % 2 == 0;
    case 3: return is_prime(n);
    case 4: return !is_prime(n);
    case 5: return n % 3 == 0;
    case 6: return n % 3 == 1;
    case 7: return n % 3 == 2;
    default: return true;
    }
}

void trend_omission_table::paint_picture(tcanvas& canvas, const trect& rect, int32_t sprite, const std::string& text,
                                         uint8_t mode, tcolor text_color) const {
    // The mode combines two choices: 0 and 1 use one ball style and higher values the other, while
    // 0 and 2 also write the number.
    draw_ball(canvas, rect, mode <= 1 ? 2 : 1, sprite);
    canvas.copy_mode = copy_src;
    if (mode != 0 && mode != 2) return;  // only the modes with the number write it
    // A clear brush lets the number be written over the picture without erasing it; it is switched
    // back so that later fills paint again.
    canvas.brush.clear = true;
    centred_cell_text(canvas, rect, text, text_color);
    canvas.brush.clear = false;
}

// Paints in layers: a plain default cell first, then the ground and text of the area the cell
// belongs to. Each area returns when done, so the code at the end handles number cells of draw
// rows alone.
void trend_omission_table::paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect, uint8_t mode,
                                      const omission_selection& selection) const {
    const std::string cell_text = text(column, row);
    // The grid's own drawing first: the text on the cell's ground.
    fill_cell(canvas, rect, column == 0 || row == 0 ? grid_button_face : clr_white);
    canvas.font.color = clr_black;
    canvas.text_rect(rect, rect.left + 2, rect.top + 2, cell_text);
    const omission_kind kind = settings_.kind;
    // Main and tail tables stop at the plain cell while the shared number classes carry another
    // owner than the 0 set by build. Extra tables do not use the classes and go on.
    if (rows_ == 0 || (kind != omission_kind::extra && number_classes_owner() != 0)) return;

    if (row == 0 || (kind == omission_kind::extra && row == pick_row())) {
        fill_cell(canvas, rect, header_fill);
        centred_cell_text(canvas, rect, cell_text, clr_black);
        return;
    }
    if (row > pick_row()) {
        fill_cell(canvas, rect, row % 2 != 0 ? odd_statistics_fill : even_statistics_fill);
        centred_cell_text(canvas, rect, cell_text, clr_black);
        return;
    }
    // Covers the default text drawn above, which would otherwise show beneath the centred text or
    // the ball.
    fill_cell(canvas, rect, clr_white);
    if (column == 0 || column == k_ + 1) {
        centred_cell_text(canvas, rect, cell_text, column == 0 ? clr_blue : numbers_column_text);
        return;
    }
    const int32_t n = number_of_column(column);
    if (row == pick_row()) {
        if (kind == omission_kind::main && selection.main_selected(n))
            paint_picture(canvas, rect, settings_.numbers == omission_numbers::extra ? 1 : 0, format_ball_number(n),
                          mode, clr_white);
        if (kind == omission_kind::tail && n >= 0 && n <= 9) {
            const int32_t count = selection.tail_counts[static_cast<std::size_t>(n)];
            if (count > 0) paint_picture(canvas, rect, count - 1, std::to_string(n), mode, clr_white);
        }
        return;
    }
    const int32_t zone = zone_[static_cast<std::size_t>(column - 1)];
    // Neighbouring zones alternate in colour by odd and even; zone 0, outside all bounds, stays
    // white.
    if (zone > 0) fill_cell(canvas, rect, zone % 2 != 0 ? grid_odd_fill : grid_even_fill);
    // Tested after the zone fill, so filtered or unfilled cells still keep their zone colour.
    if (!filter_shows(n) || !is_filled(row)) return;
    const int32_t h = hits_at(column, row);
    if (h == 0) {
        canvas.brush.clear = true;
        centred_cell_text(canvas, rect, cell_text, omission_count_text);
        canvas.brush.clear = false;
        return;
    }
    int32_t sprite = 0;
    if (kind == omission_kind::extra) {
        sprite = 1;
    } else if (kind == omission_kind::tail) {
        // Tail hits use pictures 0 to 2 for one, two, and three or more occurrences: 4 hits give
        // min(4, 3) - 1 = 2.
        sprite = std::min(h, 3) - 1;
    } else {
        const std::string& numbers = texts_[static_cast<std::size_t>(row - 1)];
        const std::string two = format_ball_number(n);
        // In "11 23 - 14,15" the number 15 is found as ",15" and gets picture 1, while 23 follows
        // a blank and gets picture 0. With extra numbers alone no prefix is needed, as each hit is
        // an extra one.
        const bool extra_hit =
            settings_.numbers == omission_numbers::extra || (settings_.numbers == omission_numbers::main_and_extra &&
                                                             (holds(numbers, "- " + two) || holds(numbers, "," + two)));
        sprite = extra_hit ? 1 : 0;
    }
    paint_picture(canvas, rect, sprite, cell_text, mode, grid_text_on_symbol);
}
