// The number matrix: orders (plain, random, ranked per draw), the matrix files and the list of order
// names, the page geometry and captions, and what the filter pages build from a matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/tdm_record.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "trend/hns_matrix.h"
#include "trend/hns_view.h"

namespace {

// A canvas that only measures: the page painter's captions and hit cells are read from its result.
class hns_null_canvas final : public tcanvas {
public:
    void rectangle(const trect&) override {}
    void ellipse(const trect&) override { ++discs; }
    void fill_rect(const trect&) override {}
    void line(tpoint, tpoint) override {}
    // The width is 6 per byte, not per character: 预测区 is nine bytes in UTF-8 and measures 54. A
    // fixed measure keeps the page layout independent of installed fonts.
    tsize text_extent(const std::string& text) override { return {static_cast<int32_t>(text.size()) * 6, 12}; }
    void text_out(int32_t, int32_t, const std::string&) override {}
    void text_rect(const trect&, int32_t, int32_t, const std::string&) override {}
    void copy_picture(int, const trect&, const trect&) override {}
    int discs = 0;
};

class hns_files_test : public program_folder_test {};

TEST_F(hns_files_test, sort_names_are_written_with_their_defaults_once_and_kept_afterwards) {
    // With no names file present, this call supplies the eleven defaults, the plain matrix and ten
    // slots, and the file exists afterwards.
    const std::vector<std::string> names = load_hns_sort_names();
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "常规行列式");
    EXPECT_EQ(names[10], "内置行列式10");
    // Five characters take two bytes each in GBK and the line end two more, which makes the 12
    // bytes compared.
    EXPECT_EQ(read_file_bytes(path("save/hnssort.txt")).substr(0, 12), utf8_to_gbk("常规行列式\r\n"));
    // Only the ten slots are saved, without the fixed first name, so slots[2] comes back as
    // names[3].
    std::vector<std::string> slots(names.begin() + 1, names.end());
    slots[2] = "我的矩阵";
    save_hns_sort_names(slots);
    EXPECT_EQ(load_hns_sort_names()[3], "我的矩阵");
}

TEST_F(hns_files_test, both_file_forms_read_back_alike) {
    hns_matrix m;
    m.name = "测试";
    m.columns = 3;
    m.rows = 2;
    m.order = hns_plain_order(false);
    // 99 stands for an empty cell. Index 4 is the middle of the second row in a matrix of 3
    // columns, where the typed form below has 空.
    m.order[4] = 99;
    write_hns_file(path("a.jz"), hns_plain_file_text(m, "3", "2"));
    write_hns_file(path("b.jz"), hns_file_text("测试", "3", "2",
                                               {hns_cell_text_two_digits("1") + " 02 03 ",
                                                "04 " + hns_cell_text_two_digits("空") + " " +
                                                    hns_cell_text_two_digits("106") + " "}));
    const number_order base = hns_plain_order(false);
    const hns_file_read a = read_hns_file(path("a.jz"), base);
    const hns_file_read b = read_hns_file(path("b.jz"), base);
    ASSERT_TRUE(a.matrix && b.matrix) << a.error << b.error;
    EXPECT_EQ(a.matrix->name, "测试");
    // The whole orders are compared, also past the sixth cell; those cells agree because both
    // reads start from the same base.
    EXPECT_EQ(a.matrix->order, b.matrix->order);
    EXPECT_EQ(b.matrix->at(4), 99);
    EXPECT_EQ(b.matrix->at(5), 6);  // "106" keeps its last two digits
}

// Every size the reader takes, in the orders the tab saves (plain, tail, random over the size, and
// what was read before): the file reads back as the matrix that was written, in both file forms.
TEST_F(hns_files_test, every_matrix_written_reads_back_the_same_up_to_the_readers_limit) {
    std::mt19937 engine(11);
    int sizes = 0;
    for (int32_t columns = 1; columns <= hns_max_cells; ++columns)
        for (int32_t rows = 1; rows <= hns_max_cells; ++rows) {
            if (!hns_size_fits(columns, rows)) continue;
            ++sizes;
            const int32_t cells = columns * rows;
            for (int kind = 0; kind < 3; ++kind) {
                hns_matrix m;
                m.name = "矩阵";
                m.columns = columns;
                m.rows = rows;
                // Kind 0 counts from 1, kind 1 from 0 for tails, and kind 2 shuffles the cells of
                // this size only.
                m.order = kind == 2 ? hns_random_order(engine, cells, false) : hns_plain_order(kind == 1);
                const std::string where =
                    std::to_string(columns) + "x" + std::to_string(rows) + " kind " + std::to_string(kind);
                const hns_file_read plain = parse_hns_file(
                    hns_plain_file_text(m, std::to_string(columns), std::to_string(rows)), hns_plain_order(false));
                ASSERT_TRUE(plain.matrix) << where << ": " << plain.error;
                EXPECT_EQ(plain.matrix->columns, columns);
                EXPECT_EQ(plain.matrix->rows, rows);
                // Only the cells of the matrix are compared. Past them the parsed order holds the
                // base given to the reader, which differs from m.order for the tail kind.
                for (int32_t k = 0; k < cells; ++k) ASSERT_EQ(plain.matrix->at(k), m.at(k)) << where << " cell " << k;
                // The form of the matrix dialog: every cell as two digits.
                std::vector<std::string> lines;
                for (int32_t r = 0; r < rows; ++r) {
                    std::string line;
                    // Cells run row by row: with 3 columns, row 1 and column 1, both counted from
                    // 0, give index 4.
                    for (int32_t c = 0; c < columns; ++c)
                        line += hns_cell_text_two_digits(std::to_string(m.at(r * columns + c))) + " ";
                    lines.push_back(line);
                }
                // The base is the order just read, so the cells past the matrix match too and the
                // two whole orders can be compared.
                const hns_file_read typed = parse_hns_file(
                    hns_file_text(m.name, std::to_string(columns), std::to_string(rows), lines), plain.matrix->order);
                ASSERT_TRUE(typed.matrix) << where << ": " << typed.error;
                EXPECT_EQ(typed.matrix->order, plain.matrix->order) << where;
            }
        }
    // Without this count the loops would pass even if hns_size_fits refused every size. A limit of
    // 100 cells lets 482 pairs through.
    EXPECT_GT(sizes, 400);
    EXPECT_TRUE(hns_size_fits(10, 10));  // the matrix dialog's largest
    EXPECT_EQ(parse_hns_file("n\r\n11\r\n10\r\n", hns_plain_order(false)).error,
              "行乘列不能大于100，且行数和列数至少为1");
}

TEST_F(hns_files_test, bad_files_are_refused_with_a_message) {
    const number_order base = hns_plain_order(false);
    // Each text breaks one rule: 400 cells, the cell value 150, a zero side, a size that is not a
    // number, a letter among the cells, and negative sizes. The last needs a check of each side,
    // because -1 times -1 is 1 and would pass a test of the product alone.
    for (const char* text : {"n\r\n20\r\n20\r\n1 2 3 ", "n\r\n6\r\n6\r\n1 150 3 ", "n\r\n0\r\n6\r\n", "n\r\nx\r\n6\r\n",
                             "n\r\n6\r\n6\r\n1 a 3", "n\r\n-1\r\n-1\r\n"}) {
        const hns_file_read r = parse_hns_file(text, base);
        EXPECT_FALSE(r.matrix) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
    EXPECT_FALSE(read_hns_file(path("missing.jz"), base).matrix);
    // Cells the file leaves out keep the values they had.
    const hns_file_read short_file = parse_hns_file("n\n2\n2\n7 8", base);
    ASSERT_TRUE(short_file.matrix);
    EXPECT_EQ(short_file.matrix->at(1), 8);
    EXPECT_EQ(short_file.matrix->at(2), 3);
}

TEST(hns_orders, random_order_shuffles_only_the_cells_of_the_matrix) {
    std::mt19937 engine(7);
    const number_order order = hns_random_order(engine, 36, false);
    // Sorting a copy shows that the first 36 cells are a permutation of 1 to 36, whatever the
    // shuffle did. Index 36 lies outside the matrix and keeps its plain 37.
    std::vector<int32_t> first(order.begin(), order.begin() + 36);
    std::sort(first.begin(), first.end());
    for (int32_t k = 0; k < 36; ++k) EXPECT_EQ(first[static_cast<std::size_t>(k)], k + 1);
    EXPECT_EQ(order[36], 37);
    EXPECT_EQ(hns_plain_order(true)[0], 0);
    EXPECT_TRUE(hns_size_fits(10, 10));
    EXPECT_FALSE(hns_size_fits(11, 10));
    EXPECT_FALSE(hns_size_fits(0, 5));
}

TEST(hns_cells, dialog_texts_become_cell_values) {
    EXPECT_EQ(hns_cell_text_value("5"), 5);
    EXPECT_EQ(hns_cell_text_value("空"), 99);
    EXPECT_EQ(hns_cell_text_value("123"), 23);
    EXPECT_FALSE(hns_cell_text_value("ab"));
}

TEST(hns_layout, a_page_smaller_than_a_line_takes_one_line) {
    // Two draws at eight to a line divide to 0 whole lines; the minimum of one keeps the cell size
    // above zero.
    const hns_page_geometry g = hns_page_layout(1000, 600, {.page = 2, .per_line = 8}, 6, 6);
    EXPECT_EQ(g.lines, 1);
    EXPECT_GT(g.cell_size, 0);
}

class hns_draws_test : public work_set_fixture {};

TEST_F(hns_draws_test, frequency_order_puts_the_most_frequent_first_and_unseen_last) {
    use_draws(3, 0, {{5, 6, 7}, {5, 6, 8}, {5, 9, 10}, {1, 2, 3}}, 1, 12);
    work_set.set_rec_no(4);
    const hns_view view{.matrix = {}, .dynamic = true, .how = {.by_frequency = true, .descending = true, .draws = 5}};
    // The window asks for five draws but only three lie before draw 4, so those three are counted
    // and draw 4 itself is not.
    const number_order o = view.order_at(4, false);
    // Counts before draw 4: 5 three times, 6 twice, 7 8 9 10 once; ties ascending, 1..4 11 12 unseen.
    const std::vector<int32_t> expected{5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 11, 12, 99};
    EXPECT_EQ(std::vector<int32_t>(o.begin(), o.begin() + 13), expected);
    EXPECT_EQ(o[99], 99);
    EXPECT_EQ(work_set.rec_no(), 4);
    // The selection matrix is ranked as of the draw to come: draw 4 counts as well.
    const number_order next = view.order_at(0, true);
    EXPECT_EQ(next[0], 5);
    EXPECT_EQ(next[1], 6);
    // Draw 4 adds 1 2 3, which now share one appearance with 7 8 9 10, and 1 is the smallest of
    // them.
    EXPECT_EQ(next[2], 1);
    // Ranking for the coming draw must leave no extra record behind and must not move the cursor.
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.rec_no(), 4);
}

TEST_F(hns_draws_test, the_page_captions_draws_the_forecast_row_and_the_selection_zone) {
    use_draws(3, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 1, 12);
    // The third draw is turned into the forecast row: its issue field becomes forecast_issue, and
    // its caption is then 预测区 instead of 3期.
    work_set.last();
    work_set.edit();
    work_set.set_field(0, forecast_issue);
    work_set.post();
    hns_null_canvas canvas;
    hns_view view;
    view.matrix.order = hns_plain_order(false);
    const hns_painted p = paint_hns_page(canvas, 1000, 600, view, {.page = 16, .per_line = 8}, hns_picks{}, 1);
    const std::vector<std::string> expected{"1期", "2期", "预测区", "选号区"};
    EXPECT_EQ(p.captions, expected);
    EXPECT_EQ(canvas.discs, 9);  // the three numbers of each draw, none in the empty selection zone
    // The page is painted from row 1, yet the cursor is still on row 3, where last() left it.
    EXPECT_EQ(work_set.rec_no(), 3);
    ASSERT_TRUE(p.has_selection);
    EXPECT_EQ(hns_selection_number(view, p, p.selection.left + 1, p.selection.top + 1), 1);
    // One cell right and one down in a matrix six columns wide is index 1 * 6 + 1 = 7, which holds
    // number 8 in the plain order.
    EXPECT_EQ(hns_selection_number(view, p, p.selection.left + p.cell_size + 1, p.selection.top + p.cell_size + 1), 8);
    EXPECT_EQ(hns_selection_number(view, p, p.selection.left - 1, p.selection.top + 1), -1);
}

TEST_F(hns_draws_test, paging_stops_at_the_end_and_shows_the_last_draws_with_the_selection_zone) {
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 100; ++i) draws.push_back({1 + i % 30, 2 + i % 30, 3 + i % 30});
    use_draws(3, 0, draws, 1, 33);
    hns_cursor c;
    c.last();
    // From row 100 the cursor goes back 14 to row 86. Rows 86 to 100 are 15 draws, which leaves
    // the sixteenth place on the page to the selection zone.
    c.move_by(2 - 16);
    EXPECT_EQ(c.first_row(), 86);
    hns_null_canvas canvas;
    hns_view view;
    view.matrix.order = hns_plain_order(false);
    const hns_page_settings s{.page = 16, .per_line = 8};
    EXPECT_EQ(paint_hns_page(canvas, 1200, 500, view, s, {}, c.first_row()).captions.back(), "选号区");
    c.move_by(16);  // "下一页": past the end, one back
    // 86 + 16 passes row 100, so the cursor stops there with eof set, and prior() moves it to 99.
    // The page then shows draws 99 and 100.
    if (c.eof) c.prior();
    const std::vector<std::string> expected{"99期", "100期", "选号区"};
    EXPECT_EQ(paint_hns_page(canvas, 1200, 500, view, s, {}, c.first_row()).captions, expected);
    EXPECT_TRUE(c.go_to_issue(5));
    EXPECT_FALSE(c.go_to_issue(500));
    EXPECT_EQ(c.first_row(), 5);
}

TEST_F(hns_draws_test, counts_follow_the_ticked_lines_and_the_typed_hit_counts) {
    use_draws(3, 0, {{1, 2, 7}, {1, 9, 10}, {12, 22, 31}}, 1, 33);
    hns_view view;
    view.matrix.order = hns_plain_order(false);
    hns_lines_ticked t;
    t.rows[0] = true;     // 1..6
    t.columns[0] = true;  // 1, 7, 13, 19, 25, 31
    const std::vector<int32_t> picked = hns_picked_numbers(view.matrix, view.matrix.order, t);
    // Number 1 lies in both the ticked row and the ticked column but appears once: 6 + 6 - 1 = 11
    // numbers.
    EXPECT_EQ(picked, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 13, 19, 25, 31}));
    const std::vector<int32_t> counts = hns_hit_counts("3", 3);
    EXPECT_EQ(counts, std::vector<int32_t>{3});
    EXPECT_EQ(hns_count_in(work_set, 1, picked, false, false), 3);  // passes "3"
    EXPECT_EQ(hns_count_in(work_set, 2, picked, false, false), 1);
    EXPECT_EQ(hns_count_series(view, t, false), (std::vector<int32_t>{3, 1, 1}));
    EXPECT_EQ(hns_hit_counts("1 2 4", 6), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(hns_count_caption(t, view.matrix, false, false), "行：1, 列：1, 的奖号出现个数走势图（过滤助手）");

    // Tail mode, 2 columns x 5 rows of digits, column 1: 0 2 4 6 8; 12 22 31 counts digit 2 once.
    hns_view tail;
    tail.matrix.columns = 2;
    tail.matrix.rows = 5;
    tail.matrix.order = hns_plain_order(true);
    tail.how.tail = true;
    hns_lines_ticked column1;
    column1.columns[0] = true;
    const std::vector<int32_t> digits = hns_picked_numbers(tail.matrix, tail.matrix.order, column1);
    EXPECT_EQ(digits, (std::vector<int32_t>{0, 2, 4, 6, 8}));
    // 12 and 22 share the tail 2, which counts once with the last argument true and twice with it
    // false; 31 has the tail 1, which is not among the digits.
    EXPECT_EQ(hns_count_in(work_set, 3, digits, true, true), 1);
    EXPECT_EQ(hns_count_in(work_set, 3, digits, true, false), 2);
}

TEST(hns_groups, number_and_tail_groups_carry_their_lines) {
    const hns_group_export n = hns_build_group({1, 2, 3, 4, 5, 6}, {1, 2}, false, false, false, true);
    EXPECT_FALSE(n.tail);
    EXPECT_EQ(n.line, "号码组: 01 02 03 04 05 06 ;命中个数: 1 2 ");
    EXPECT_EQ(n.condition.number_count, 6);
    EXPECT_EQ(n.condition.hit_count_count(), 2);
    EXPECT_EQ(n.message,
              "行列式过滤设置结果是：号码组: 01 02 03 04 05 06 ;命中个数: 1 2 。现已成功导出到vava的出号设置中");
    const hns_group_export t = hns_build_group({0, 2, 4}, {1}, true, true, true, true);
    EXPECT_EQ(t.line, "尾号组: 0 2 4 ;命中个数: 1 容错(相同尾数仅计算一次)");
    EXPECT_EQ(t.condition.same_digit_once, 1);
}

TEST(hns_formulas, static_and_dynamic_forms) {
    hns_view view;
    view.matrix.columns = 3;
    view.matrix.rows = 11;
    view.matrix.order = hns_plain_order(false);
    const hns_formula_texts s = hns_filter_formula(view, hns_formula_page::empty_lines, 0, 3, 11, {});
    EXPECT_EQ(s.caption, "3列Ｘ11行（01,02,03,04,05,06,07,...）空行个数");
    EXPECT_EQ(s.formula.rfind("e_hns_khkn_extend(0,3,11,0,1,2,", 0), 0u);
    // Four leading arguments and 33 cells make 37 arguments, hence 36 commas.
    EXPECT_EQ(std::count(s.formula.begin(), s.formula.end(), ','), 3 + 33);
    EXPECT_TRUE(s.formula.ends_with(",33)"));

    view.dynamic = true;
    view.matrix.columns = view.matrix.rows = 6;
    view.how = {.by_frequency = true, .descending = true, .draws = 5};
    const hns_formula_texts d =
        hns_filter_formula(view, hns_formula_page::empty_lines, 0, 6, 6, {"按出现次数排序", "5", "降序"});
    // The dynamic form has no cell list, since the order changes from draw to draw; it ends with
    // frequency 1, descending 1 and 5 draws.
    EXPECT_EQ(d.formula, "e_hns_khkn_dynamic(0,6,6,0,1,1,5)");
    EXPECT_EQ(d.caption, "6列Ｘ6行（按出现次数排序 5期 降序）空行个数");
    // Ranking by omission takes no number of draws, so the formula ends after the two zeros,
    // although the texts still pass a 5.
    view.how = {.by_frequency = false, .descending = false};
    EXPECT_EQ(hns_filter_formula(view, hns_formula_page::patterns, 1, 6, 6, {"按遗漏值排序", "5", "升序"}).formula,
              "e_hns_zhxt_dynamic(1,6,6,0,0,0)");
}

}  // namespace
