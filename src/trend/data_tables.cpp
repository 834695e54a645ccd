/*
 * Turns the draws in work_set into tables of ready-made cell texts, then measures and paints those
 * tables. Each builder sets captions and width texts, then hands each_row a callback that fills
 * one row at a time from the record under the cursor. Captions and cells are appended separately,
 * so a column added to one must be added to the other at the same place. The builders depend on
 * the globals of the current lottery type and, for the third table, on the shared lwr_* lists that
 * classify_lwr refills. Measuring and painting need just the finished data_table.
 */
#include "trend/data_tables.h"

#include <algorithm>
#include <cstdlib>

#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/indicators/indicators_counts.h"
#include "store/indicators/indicators_gaps.h"
#include "store/indicators/indicators_omission.h"
#include "store/indicators/indicators_sums.h"
#include "store/indicators/zones.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"
#include "stats/stats_texts.h"
#include "indicators/grid_cell_text.h"

namespace {

constexpr tcolor data_header_fill = rgb(255, 203, 179);
constexpr tcolor data_issue_fill = rgb(172, 253, 186);

// Reads the record under work_set's cursor: field 0 is the issue, then come the main numbers from
// 1, then the extra numbers. The result changes with each step of each_row.
int32_t field_at(int i) { return work_set.get_field(i); }

std::string issue_cell() {
    const int32_t issue = work_set.get_field(0);
    return issue == forecast_issue ? "预测区" : std::to_string(issue);
}

// "期数" and the number captions: L1 with the position; one extra number L2 alone, more with theirs.
void number_captions(data_table& t) {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    t.captions.push_back("期数");
    for (int i = 1; i <= work_main_count; ++i) t.captions.push_back(type.main_label + std::to_string(i));
    for (int i = 1; i <= work_extra_count; ++i)
        t.captions.push_back(work_extra_count == 1 ? type.extra_label : type.extra_label + std::to_string(i));
    // Painting derives the number colours from these two counts, so they must match the captions
    // pushed above.
    t.main_columns = work_main_count;
    t.extra_columns = work_extra_count;
}

// Pushes cells in the order number_captions pushes captions, so the two line up by column index.
void number_cells(std::vector<std::string>& row) {
    row.push_back(issue_cell());
    for (int i = 1; i <= work_main_count + work_extra_count; ++i) row.push_back(format_ball_number(field_at(i)));
}

// The main numbers that pass, two-digit, each followed by ",".
template <class Pred>
std::string main_list(Pred pass) {
    // Stays empty when no number passes; otherwise the last number keeps its comma, as in
    // "03,09,".
    std::string text;
    for (int i = 1; i <= work_main_count; ++i)
        if (pass(field_at(i))) text += format_ball_number(field_at(i)) + ",";
    return text;
}

std::string list_text(const tseqlist& list) {
    std::string text;
    for (int32_t i = 1; i <= list.count(); ++i) text += format_ball_number(list.get(i)) + ",";
    return text;
}

std::string next_classes_text(const tseqlist& cold, const tseqlist& warm, const tseqlist& hot) {
    return "冷号：" + list_text(cold) + " 温号：" + list_text(warm) + " 热号：" + list_text(hot);
}

// Walks every row of work_set and puts the cursor back where it stood.
template <class Row>
void each_row(data_table& t, Row row) {
    // The callbacks read the current record, so the cursor really moves; it is put back on both
    // ways out, also when a callback throws, because work_set is shared.
    const t_s_dm::cursor_state saved = work_set.save_cursor();
    try {
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            work_set.set_rec_no(r);
            t.rows.emplace_back();
            row(t.rows.back(), r);
        }
    } catch (...) {
        work_set.restore_cursor(saved);
        throw;
    }
    work_set.restore_cursor(saved);
}

// Zero-based zone of n. bounds[z] is the last number of the z-th zone, counted from 1; bounds[0]
// is not read and the last zone has no upper test. With 3 zones, bounds[1] = 11 and bounds[2] =
// 22, the number 15 fails the first test, passes the second and gives 1; 30 passes neither and
// gives 2.
int32_t zone_of(int32_t n, const int32_t* bounds, int zones) {
    for (int z = 1; z < zones; ++z)
        if (n <= bounds[z]) return z - 1;
    return zones - 1;
}

}  // namespace

std::string ratio_text(const std::vector<int32_t>& counts) {
    std::string text;
    // The separator precedes each count but the first: {2, 3, 1} gives "2:3:1", an empty vector an
    // empty text.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += ":";
        text += std::to_string(counts[i]);
    }
    return text;
}

data_table build_data_table_1() {
    data_table t;
    number_captions(t);
    const int32_t s = work_main_count + work_extra_count;
    for (const char* c : {"跨度",       "尾组个数",     "连号组数",     "重复号数",     "邻号组数",     "主区奇偶比",
                          "主区奇数号", "主区偶数号",   "主区质合比",   "主区质数号",   "主区合数号",   "主区连续号",
                          "主区同尾号", "主区邻位间距", "最大邻位间距", "最小邻位间距", "邻位间距个数", "和值",
                          "和值012路",  "尾和",         "尾和012路",    "邻位号"})
        t.captions.push_back(c);
    t.fixed_columns = s + 1;
    t.width_texts.assign(t.captions.size(), std::string());
    // Offsets count the property columns from 1, after the issue and the s numbers: with 6 main
    // and 1 extra number, s is 7 and offset 6 (the odd:even ratio) is column 13. A caption
    // inserted above shifts the offsets used below.
    const auto width = [&](int32_t offset, const char* text) {
        t.width_texts[static_cast<std::size_t>(s + offset)] = text;
    };
    for (int32_t o = 6; o <= 12; ++o) width(o, "01 02 03 04 05 06 07");
    width(13, "01,11 | 02,22 | 03,33 | 04 44");
    width(14, "01,02,03,04,05,06,07");
    width(22, "01,02,03,04,05,06,07");
    for (int32_t o : {15, 16, 17, 19, 21}) width(o, "最大邻位间距");
    const int k = work_main_count;
    each_row(t, [&](std::vector<std::string>& row, int32_t) {
        number_cells(row);
        // Distance between the first and last main fields; abs keeps it positive whichever of them
        // is larger.
        row.push_back(std::to_string(std::abs(field_at(k) - field_at(1))));
        row.push_back(std::to_string(zb_z_wzgs()));
        row.push_back(std::to_string(zb_z_lmzs()));
        row.push_back(std::to_string(zb_z_cmgs()));
        row.push_back(std::to_string(zb_z_nmzs()));
        const int32_t odd = zb_z_jsgs();
        // The second part is the remainder of the k main numbers, so the parts add up to k: 4 odd
        // of 6 gives "4:2".
        row.push_back(std::to_string(odd) + ":" + std::to_string(k - odd));
        row.push_back(main_list([](int32_t n) { return n % 2 != 0; }));
        row.push_back(main_list([](int32_t n) { return n % 2 == 0; }));
        const int32_t primes = zb_z_zsgs();
        row.push_back(std::to_string(primes) + ":" + std::to_string(k - primes));
        row.push_back(main_list([](int32_t n) { return is_prime(n); }));
        // Takes whatever is_prime rejects, so this list and the one before it together hold every
        // main number.
        row.push_back(main_list([](int32_t n) { return !is_prime(n); }));
        row.push_back(text_consecutive_runs());
        row.push_back(text_same_tail_groups());
        std::string gaps;
        // k numbers give k - 1 gaps between neighbouring fields: 3, 8, 15 becomes "05,07,".
        for (int i = 2; i <= k; ++i) gaps += format_ball_number(field_at(i) - field_at(i - 1)) + ",";
        row.push_back(gaps);
        row.push_back(std::to_string(zb_z_zdjj()));
        row.push_back(std::to_string(zb_z_zxjj()));
        row.push_back(std::to_string(zb_z_jjgs()));
        const int32_t sum = zb_z_hz(), tails = zb_z_wh();
        row.push_back(std::to_string(sum));
        row.push_back(std::to_string(sum % 3));
        row.push_back(std::to_string(tails));
        row.push_back(std::to_string(tails % 3));
        row.push_back(text_neighbour_numbers());
    });
    return t;
}

data_table build_data_table_2() {
    data_table t;
    number_captions(t);
    for (const char* c : {"小大比", "三区比", "五区比", "七区比", "除三余数比", "除四余数比", "除五余数比"})
        t.captions.push_back(c);
    t.width_texts.assign(t.captions.size(), std::string());
    // The fourth property column, the seven-zone ratio, has the longest text of this table and
    // takes its width from this sample instead of its caption.
    t.width_texts[static_cast<std::size_t>(work_main_count + work_extra_count + 4)] = " 0 0 0 0 0 0 0 0 0 0 0 ";
    each_row(t, [&](std::vector<std::string>& row, int32_t) {
        number_cells(row);
        const auto zones = [&](const int32_t* bounds, int count) {
            std::vector<int32_t> counts(static_cast<std::size_t>(count), 0);
            for (int i = 1; i <= work_main_count; ++i)
                ++counts[static_cast<std::size_t>(zone_of(field_at(i), bounds, count))];
            return ratio_text(counts);
        };
        const auto remainders = [&](int m) {
            std::vector<int32_t> counts(static_cast<std::size_t>(m), 0);
            for (int i = 1; i <= work_main_count; ++i) {
                // % keeps the sign of a negative operand in C++, so m is added and the remainder
                // taken again to keep the index in 0..m-1. For m = 3, the numbers 3, 7 and 12
                // leave 0, 1 and 0, shown as "2:1:0".
                const int32_t r = ((field_at(i) % m) + m) % m;
                ++counts[static_cast<std::size_t>(r)];
            }
            return ratio_text(counts);
        };
        row.push_back(zones(zone_bounds(2).data(), 2));
        row.push_back(zones(zone_bounds(3).data(), 3));
        row.push_back(zones(zone_bounds(5).data(), 5));
        row.push_back(zones(zone_bounds(7).data(), 7));
        row.push_back(remainders(3));
        row.push_back(remainders(4));
        row.push_back(remainders(5));
    });
    return t;
}

data_table build_data_table_3() {
    data_table t;
    const tcpstyle& type = lottery_types[cur_lottery_type];
    t.captions = {"期数",
                  type.main_label + "冷温热比",
                  type.main_label + "本期开奖冷号",
                  type.main_label + "本期开奖温号",
                  type.main_label + "本期开奖热号",
                  type.main_label + "下期冷温热号",
                  type.extra_label + "冷温热比",
                  type.extra_label + "本期开奖冷号",
                  type.extra_label + "本期开奖温号",
                  type.extra_label + "本期开奖热号",
                  type.extra_label + "下期冷温热号"};
    const std::string lists = "冷号： 温号： 热号：   ";
    std::string main_width, extra_width;
    // The cold, warm and hot lists share one cell, so the sample repeats a number main_max times
    // and adds the three labels.
    for (int32_t i = 0; i < main_max; ++i) main_width += "01,";
    for (int32_t i = 0; i < type_extra_max; ++i) extra_width += "01,";
    // The drawn-number columns fit seven numbers: a whole draw may fall into one class.
    const std::string drawn = "01,02,03,04,05,06,07,";
    t.width_texts = {"",
                     "红码冷温热比",
                     drawn,
                     drawn,
                     drawn,
                     main_width + lists,
                     "红码冷温热比",
                     "红码本期开奖冷号",
                     "红码本期开奖冷号",
                     "红码本期开奖冷号",
                     extra_width + lists};
    // The numbers of fields first..last found in each list: the count and the list text.
    const auto compare = [](int first, int last, const tseqlist* lists3[3], std::vector<std::string>& row) {
        // A number in none of the lists is left out of both counts and texts. If 3 and 15 are cold
        // and 8 is hot, the draw 3, 8, 15 yields four cells: "2:0:1", "03,15,", an empty one and
        // "08,".
        std::vector<int32_t> counts(3, 0);
        std::vector<std::string> found(3);
        for (int i = first; i <= last; ++i) {
            const int32_t n = field_at(i);
            for (std::size_t c = 0; c < 3; ++c)
                for (int32_t e = 1; e <= lists3[c]->count(); ++e)
                    if (lists3[c]->get(e) == n) {
                        ++counts[c];
                        found[c] += format_ball_number(n) + ",";
                    }
        }
        row.push_back(ratio_text(counts));
        for (const std::string& f : found) row.push_back(f);
    };
    each_row(t, [&](std::vector<std::string>& row, int32_t r) {
        // All 11 cells exist from the start because they are filled by index, not in order; for a
        // lottery without extra numbers, cells 6 to 10 simply stay empty.
        row.assign(11, std::string());
        row[0] = issue_cell();
        // Classified as of this draw, for the cells about the next one. The texts must be taken
        // before the second classify_lwr below, which overwrites the same lists.
        classify_lwr(work_set.row(r).fields[0]);
        row[5] = next_classes_text(lwr_main_cold, lwr_main_warm, lwr_main_hot);
        if (work_extra_count > 0) row[10] = next_classes_text(lwr_extra_cold, lwr_extra_warm, lwr_extra_hot);
        // The drawn numbers are judged by the classes that stood before their draw, hence the
        // previous row's issue. The oldest row has no predecessor and uses its own.
        classify_lwr(work_set.row(r > 1 ? r - 1 : r).fields[0]);
        std::vector<std::string> main_cells, extra_cells;
        const tseqlist* main_lists[3] = {&lwr_main_cold, &lwr_main_warm, &lwr_main_hot};
        compare(1, work_main_count, main_lists, main_cells);
        for (std::size_t i = 0; i < 4; ++i) row[1 + i] = main_cells[i];
        if (work_extra_count > 0) {
            const tseqlist* extra_lists[3] = {&lwr_extra_cold, &lwr_extra_warm, &lwr_extra_hot};
            compare(work_main_count + 1, work_main_count + work_extra_count, extra_lists, extra_cells);
            for (std::size_t i = 0; i < 4; ++i) row[6 + i] = extra_cells[i];
        }
    });
    return t;
}

int32_t data_table_column_width(const data_table& t, int32_t column, tcanvas& canvas) {
    const auto c = static_cast<std::size_t>(column);
    // A width text wins outright: neither the caption nor the minimum is considered then.
    if (c < t.width_texts.size() && !t.width_texts[c].empty()) return canvas.text_extent(t.width_texts[c]).width + 8;
    // The issue and property columns get at least 64 pixels, number columns 40. A number caption
    // 30 pixels wide asks for 30 + 12 = 42, which beats 40.
    const int32_t minimum = column == 0 ? 64 : column <= t.main_columns + t.extra_columns ? 40 : 64;
    const int32_t caption = c < t.captions.size() ? canvas.text_extent(t.captions[c]).width + 12 : 0;
    return std::max(minimum, caption);
}

void paint_data_table_cell(const data_table& t, tcanvas& canvas, int32_t column, int32_t row, const trect& rect) {
    const auto c = static_cast<std::size_t>(column);
    // Grid row r shows t.rows[r - 1], as row 0 holds the captions. A missing caption paints blank,
    // but a row or column outside the data throws out_of_range from at().
    const std::string& text = row == 0 ? (c < t.captions.size() ? t.captions[c] : std::string())
                                       : t.rows.at(static_cast<std::size_t>(row - 1)).at(c);
    if (row == 0) {
        fill_cell(canvas, rect, data_header_fill);
        centred_cell_text(canvas, rect, text, clr_black);
        return;
    }
    if (column == 0) {
        fill_cell(canvas, rect, data_issue_fill);
        centred_cell_text(canvas, rect, text, clr_blue);
        return;
    }
    fill_cell(canvas, rect, clr_white);
    tcolor color = clr_black;
    // With 6 main and 1 extra number, columns 1 to 6 are red and column 7 purple. Where both
    // counts are 0, every column after the issue stays black.
    if (column <= t.main_columns)
        color = clr_red;
    else if (column <= t.main_columns + t.extra_columns)
        color = rgb(223, 95, 245);
    centred_cell_text(canvas, rect, text, color);
}
