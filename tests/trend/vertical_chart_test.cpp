// The vertical trend charts: the evaluation of each column over the range, the attribute classes,
// the statistics looked up from the hit rows, and the grid laid out from them.
#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "store/draw_tables.h"
#include "store/indicators/fbd_globals.h"
#include "store/paint/t_s_grid.h"
#include "trend/vertical_chart_layout.h"
#include "vertical_chart_fixture.h"

namespace {

class vertical_chart_test : public vertical_chart_fixture {
protected:
    // Lays the chart out in an image of the given height (20 px cells).
    void lay(const vertical_chart_data& d, int32_t height = 800, int32_t top_row = 0) {
        grid.top_row = top_row;
        set_vertical_palettes(grid);
        lay_vertical_chart(grid, d, {1200, height, 20},
                           [](const std::string& s, const t_s_font&) { return static_cast<int32_t>(s.size()) * 6; });
    }
    // Grid rows whose issue cell holds the text.
    int row_with(const std::string& text) const {
        for (int r = 0; r < grid.row_count; ++r)
            if (grid.get_text(0, r) == text) return r;
        return -1;
    }
    t_s_grid grid{vertical_grid_cols, vertical_grid_rows};
};

TEST_F(vertical_chart_test, every_column_has_its_own_values_and_a_list_column_keeps_its_place) {
    use_draws(2, 0, {{1, 2}, {3, 5}, {7, 4}});
    const tgrid_item chart = chart_of(
        {column(column_single, "z_num1"), column(column_list, "", 0, 0, "js"), column(column_trend, "z_num2"),
         column(column_distribution, "z_num1", 0, 9, "z_num1\\z_num2\\1"),
         column(column_groups, "z_num1", 1, 2, "z_num2\\z_num1+1\\a$b"), column(column_spacer, "z_num1", 0, 20)});
    const vertical_chart_data d = evaluate_all(chart);
    ASSERT_EQ(d.values.size(), 6u);
    EXPECT_EQ(d.column(0).values, (std::vector<int32_t>{1, 3, 7}));
    EXPECT_EQ(d.column(1).texts, (std::vector<std::string>{"1", "3,5", "7"}));
    EXPECT_EQ(d.column(2).values, (std::vector<int32_t>{2, 5, 4}));
    ASSERT_EQ(d.column(3).balls.size(), 3u);
    EXPECT_EQ(d.column(3).balls[1], (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {5, 1}}));
    EXPECT_EQ(d.column(3).hit_rows[5], (std::vector<int32_t>{2}));
    EXPECT_EQ(d.column(4).groups[2], (std::vector<int32_t>{4, 8}));
    EXPECT_EQ(d.column(5).values, (std::vector<int32_t>{1, 3, 7}));
    EXPECT_EQ(work_set.rec_no(), 3);
}

TEST_F(vertical_chart_test, sixty_one_columns_are_all_evaluated) {
    use_draws(1, 0, {{4}, {6}});
    tgrid_item chart;
    for (int i = 0; i < 61; ++i)
        chart.items[static_cast<std::size_t>(chart.item_count++)] =
            column(column_single, "z_num1+" + std::to_string(i));
    const vertical_chart_data d = evaluate_all(chart);
    ASSERT_EQ(d.values.size(), 61u);
    EXPECT_EQ(d.column(60).values, (std::vector<int32_t>{64, 66}));
    EXPECT_EQ(d.column(34).values, (std::vector<int32_t>{38, 40}));
}

TEST_F(vertical_chart_test, attribute_classes_compare_with_the_draw_before) {
    use_draws(1, 0, {{5}, {7}, {7}, {6}});
    struct attribute_case {
        uint8_t kind;
        std::vector<int32_t> whole, from_second;
    };
    // At the first draw of the working set the draw compares with itself.
    const attribute_case cases[] = {
        {1, {0, 0, 0, 1}, {0, 0, 1}}, {5, {1, 0, 1, 1}, {0, 1, 1}},  {8, {2, 1, 2, 0}, {1, 2, 0}},
        {9, {0, 2, 0, 2}, {2, 0, 2}}, {10, {1, 0, 1, 2}, {0, 1, 2}}, {6, {2, 1, 1, 0}, {1, 1, 0}},
        {7, {1, 0, 0, 0}, {0, 0, 0}}, {3, {0, 0, 0, 0}, {0, 0, 0}},  {2, {0, 0, 0, 1}, {0, 0, 1}},
    };
    for (const attribute_case& c : cases) {
        const tgrid_item chart = chart_of({column(column_trend, "z_num1", 0, 9, "", c.kind)});
        EXPECT_EQ(evaluate_vertical_chart(chart, 1, 4).column(0).values, c.whole) << int(c.kind);
        EXPECT_EQ(evaluate_vertical_chart(chart, 2, 4).column(0).values, c.from_second) << int(c.kind);
    }
}

TEST_F(vertical_chart_test, distribution_colours_are_evaluated_out_of_selection_mode) {
    use_draws(2, 0, {{3, 5}});
    const auto flags = fbd_sel_flags;
    set_fbd_selection(0, 5, {1});
    const vertical_chart_data d = evaluate_all(
        chart_of({column(column_distribution, "z_num1", 0, 9, "z_num1\\z_num2\\fbd_regular(z_num1,z_num1,z_num2)")}));
    EXPECT_EQ(fbd_sel_active, 0);
    EXPECT_EQ(d.column(0).balls[0], (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {5, 0}}));
    set_fbd_selection(0, 0, {});
    end_fbd_selection();
    fbd_sel_flags = flags;
}

TEST_F(vertical_chart_test, a_code_that_does_not_compile_gives_the_message_and_no_columns) {
    use_draws(1, 0, {{5}, {7}});
    const vertical_chart_data d =
        evaluate_all(chart_of({column(column_single, "z_num1"), column(column_trend, "no_such(")}));
    EXPECT_EQ(d.error, "此图表中，第2列指标你无权限使用，或指标有误");
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(d.values.empty());
}

TEST_F(vertical_chart_test, statistics_come_from_the_hit_rows) {
    struct stats_case {
        std::vector<int32_t> hits;
        int32_t row;
        vertical_value_stats expected;  // hits, max gap, average gap, current omission, longest run
    };
    const stats_case cases[] = {
        {{2, 3, 6}, 8, {3, 2, 1, 2, 2}}, {{2, 3, 6}, 3, {2, 1, 0, 0, 2}},  // the later hits do not count yet
        {{}, 8, {0, 8, 0, 8, 1}},      // nothing hits: the whole range is the omission
        {{1, 3}, 3, {2, 1, 0, 0, 1}},  // gaps 0 and 1: a half rounds to the even 0
        {{3, 7}, 7, {2, 3, 2, 0, 1}},  // gaps 2 and 3: 2.5 rounds to 2
        {{2, 5}, 5, {2, 2, 2, 0, 1}},  // gaps 1 and 2: 1.5 rounds to 2
        {{1, 2, 3}, 5, {3, 2, 0, 2, 3}},
    };
    for (const stats_case& c : cases) {
        const vertical_value_stats s = value_stats_at(c.hits, 1, c.row);
        EXPECT_EQ((std::vector<int32_t>{s.hits, s.max_gap, s.average_gap, s.current_omission, s.longest_run}),
                  (std::vector<int32_t>{c.expected.hits, c.expected.max_gap, c.expected.average_gap,
                                        c.expected.current_omission, c.expected.longest_run}))
            << "row " << c.row;
    }
}

TEST_F(vertical_chart_test, values_outside_the_range_show_at_the_edges_with_marked_labels) {
    use_draws(1, 0, {{3}, {10}, {31}});
    const vertical_chart_data d = evaluate_all(chart_of({column(column_trend, "z_num1", 5, 30)}));
    EXPECT_TRUE(d.column(0).below);
    EXPECT_TRUE(d.column(0).above);
    lay(d);
    EXPECT_EQ(grid.get_text(1, 1), "5-");
    EXPECT_EQ(grid.get_text(26, 1), "30+");
    // Draw rows 2..4: the ball at the first cell, in its place, at the last cell.
    EXPECT_EQ(grid.cell(1, 2).shape_kind, 2);
    EXPECT_EQ(grid.cell(1, 2).text, "3");
    EXPECT_EQ(grid.cell(6, 3).shape_kind, 2);
    EXPECT_EQ(grid.cell(26, 4).text, "31");
    // Balls linked from row to row.
    EXPECT_EQ(grid.cell(1, 2).link_target, &grid.cell(6, 3));
    EXPECT_EQ(grid.cell(6, 3).link_target, &grid.cell(26, 4));
    // Omission counts in the other cells: value 6 never hit.
    EXPECT_EQ(grid.cell(2, 4).text, "3");
}

TEST_F(vertical_chart_test, a_short_range_is_followed_by_the_selection_and_statistics_rows) {
    use_draws(1, 0, {{1}, {2}, {1}, {3}});
    const vertical_chart_data d = evaluate_all(chart_of({column(column_trend, "z_num1", 1, 3)}));
    lay(d);
    EXPECT_EQ(grid.top_row, 1);
    EXPECT_EQ(grid.get_text(0, 2), "1");
    EXPECT_EQ(row_with("选号区"), 6);
    EXPECT_EQ(row_with("出现总次数"), 7);
    EXPECT_EQ(row_with("最大连出值"), 11);
    // Value 1: hits at 1 and 3; value 2 at 2; value 3 at 4.
    EXPECT_EQ(grid.get_text(1, 7), "2");
    EXPECT_EQ(grid.get_text(1, 8), "1");   // maximum gap
    EXPECT_EQ(grid.get_text(1, 10), "1");  // current omission
    EXPECT_EQ(grid.get_text(3, 10), "0");
    EXPECT_EQ(grid.cell(0, 7).font.style, font_bold);
}

TEST_F(vertical_chart_test, the_newest_draws_leave_room_below_and_scrolling_up_fills_the_rows_with_draws) {
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 200; ++i) draws.push_back({i % 10});
    use_draws(1, 0, draws);
    const vertical_chart_data d = evaluate_all(chart_of({column(column_trend, "z_num1", 0, 9)}));
    lay(d, 400);
    const int32_t v = grid.visible_rows;
    EXPECT_EQ(grid.top_row, 200 - (v - 7));
    EXPECT_EQ(row_with("选号区"), v - 4);
    lay(d, 400, 50);
    EXPECT_EQ(row_with("选号区"), -1);
    EXPECT_EQ(row_with("出现总次数"), -1);
    EXPECT_EQ(grid.get_text(0, v + 1), std::to_string(50 + v - 1));
}

TEST_F(vertical_chart_test, an_empty_chart_and_a_one_item_distribution_draw_nothing) {
    use_draws(1, 0, {{1}, {2}});
    lay(evaluate_all(tgrid_item{}));
    EXPECT_EQ(grid.cols_drawn, 0);
    const vertical_chart_data d = evaluate_all(chart_of({column(column_distribution, "z_num1", 0, 9, "1")}));
    lay(d);
    for (int c = 0; c < grid.cols_drawn; ++c)
        for (int r = 0; r < grid.rows_drawn; ++r) EXPECT_EQ(grid.cell(c, r).shape_kind, 0);
    EXPECT_EQ(grid.get_text(2, row_with("出现总次数")), "0");
}

TEST_F(vertical_chart_test, only_the_chart_columns_reaching_into_the_picture_are_drawn) {
    use_draws(1, 0, {{1}, {2}});
    std::vector<titem_data_info> columns(6, column(column_trend, "z_num1", 1, 10));
    const vertical_chart_data d = evaluate_all(chart_of(columns));
    grid.top_row = 0;
    grid.scroll_x = 0;
    const int32_t width = lay_vertical_chart(grid, d, {400, 400, 20}, [](const std::string& s, const t_s_font&) {
        return static_cast<int32_t>(s.size()) * 6;
    });
    EXPECT_EQ(width, grid.col_width(0) + 60 * 20);
    EXPECT_EQ(grid.cols_drawn, 1 + 20);  // two whole columns of ten cover the 400 pixels
    grid.scroll_x = 500;
    lay_vertical_chart(grid, d, {400, 400, 20},
                       [](const std::string& s, const t_s_font&) { return static_cast<int32_t>(s.size()) * 6; });
    EXPECT_EQ(grid.cols_drawn, 1 + 50);
}

// The header's texts stay inside their cells, which the painter does not clip: a long caption over
// a narrow column and the three-digit labels of a sum column in 20-pixel cells.
TEST_F(vertical_chart_test, captions_and_value_labels_fit_their_header_cells) {
    use_draws(1, 0, {{170}, {171}, {190}});
    titem_data_info parity = column(column_trend, "z_num1", 0, 1, "", 1);
    parity.str_caption = "主区和值（特征：奇偶）";
    titem_data_info sum = column(column_trend, "z_num1", 165, 180);
    sum.str_caption = "主区和值";
    const vertical_chart_data d = evaluate_all(chart_of({parity, sum}));
    // About as wide as the screen's font: a Chinese character as wide as the size, a digit or sign half.
    const auto width = [](const std::string& s, const t_s_font& f) {
        int32_t w = 0;
        for (std::size_t i = 0; i < s.size(); i += utf8_sequence_length(static_cast<unsigned char>(s[i])))
            w += static_cast<unsigned char>(s[i]) < 0x80 ? f.size * 2 / 3 : f.size * 4 / 3;
        return w;
    };
    grid.top_row = 0;
    lay_vertical_chart(grid, d, {1200, 800, 20}, width);
    // The parity column takes cells 1..3 (奇 gap 偶), the sum column 4..19.
    const struct {
        int32_t col, row, cells;
    } header[] = {{1, 0, 3}, {1, 1, 1}, {3, 1, 1}, {4, 0, 16}, {4, 1, 1}, {10, 1, 1}, {19, 1, 1}};
    for (const auto& h : header) {
        const t_s_cell& c = grid.cell(h.col, h.row);
        EXPECT_LE(width(c.text, c.font), h.cells * 20 - 2) << c.text << " at " << h.col << "," << h.row;
        EXPECT_GE(c.font.size, 2);
    }
    // The long caption keeps its beginning, and readable: at most two points smaller than the rows.
    EXPECT_EQ(grid.cell(1, 0).text.rfind("主区", 0), 0u) << grid.cell(1, 0).text;
    EXPECT_EQ(grid.cell(1, 0).text.substr(grid.cell(1, 0).text.size() - 3), "…");
    EXPECT_GE(grid.cell(1, 0).font.size, vertical_font_size(20) - 2);
    EXPECT_EQ(grid.cell(4, 0).text, "主区和值");
    EXPECT_EQ(grid.cell(10, 1).text, "171");
    EXPECT_EQ(grid.cell(19, 1).text, "180+");
}

TEST_F(vertical_chart_test, a_digit_game_colours_the_winning_number_by_its_repeated_digits) {
    lottery_types[cur_lottery_type].lotto_style = 0;
    use_draws(3, 0, {{1, 2, 3}, {1, 1, 2}, {5, 5, 5}}, 0, 9, 0);
    lay(evaluate_all(chart_of({column(column_single, "z_num1")})));
    EXPECT_EQ(grid.fixed_cols, 2);
    EXPECT_EQ(grid.get_text(1, 0), "奖号");
    EXPECT_EQ(grid.get_text(1, 3), "112");
    EXPECT_EQ(grid.cell(1, 2).back_color, grid.palette2.colors[0]);
    EXPECT_EQ(grid.cell(1, 3).back_color, grid.palette2.colors[1]);
    EXPECT_EQ(grid.cell(1, 4).back_color, grid.palette2.colors[2]);
}

TEST_F(vertical_chart_test, value_texts_take_replacements_and_digits) {
    titem_data_info c = column(column_single, "z_num1");
    c.b_szws = 3;
    EXPECT_EQ(vertical_value_text(c, 7), "007");
    c.str_a = "零\\一";
    EXPECT_EQ(vertical_value_text(c, 1), "一");
    EXPECT_EQ(vertical_value_text(c, 2), "2");
    EXPECT_EQ(vertical_column_width(column(column_trend, "x", 0, 0, "", 6)), 5);
    EXPECT_EQ(vertical_column_width(column(column_trend, "x", 0, 0, "", 1)), 3);
    EXPECT_EQ(vertical_font_size(4), 2);
}

}  // namespace
