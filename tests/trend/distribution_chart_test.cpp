// The distribution chart's grid over small histories: where the rows go, the "选号区" row and its
// picks, the colour levels of the drawn numbers, the cold/hot view and the types whose numbers
// do not start at 1 or go beyond the grid.
#include <gtest/gtest.h>

#include "store/indicators/cold_hot.h"
#include "store/paint/grid_test_canvas.h"
#include "support/store/work_set_fixture.h"
#include "trend/distribution_chart.h"

namespace {

class distribution : public work_set_fixture {
protected:
    void draw(distribution_chart::view v = distribution_chart::view::patterns, int mark = 0, int32_t height = 300) {
        chart.draw(work_set, canvas, {900, height}, v, mark, 0);
    }
    const t_s_cell& cell(int32_t n, int32_t row) const {
        return chart.grid().cell(distribution_chart::column_of(n), row);
    }
    // A point inside the cell, as the image shows it.
    tpoint point_of(int32_t column, int32_t row) const {
        const t_s_grid& g = chart.grid();
        const t_s_cell& c = g.cell(column, row);
        return {g.bounds.left + c.left - g.scroll_x + 3, g.bounds.top + c.top + 3};
    }
    recording_canvas canvas;
    distribution_chart chart;
};

TEST_F(distribution, few_draws_start_at_the_top_and_the_selection_row_follows_the_newest) {
    use_draws(3, 0, {{1, 2, 3}, {7, 8, 9}, {11, 13, 30}});
    draw();
    EXPECT_EQ(chart.first_draw(), 1);
    EXPECT_EQ(chart.grid().cell(0, 2).text, "1");
    EXPECT_EQ(chart.grid().cell(1, 3).text, "07 08 09 ");
    EXPECT_EQ(chart.selection_row(), 5);
    EXPECT_EQ(chart.grid().cell(0, 5).text, "选号区");
    EXPECT_EQ(chart.grid().cell(1, 0).text, "开奖号");
    EXPECT_EQ(cell(1, 1).text, "01");
    // 07 08 09: a run of three; 01 02 03 likewise; 30 alone is plain.
    for (int n : {7, 8, 9}) EXPECT_EQ(cell(n, 3).ball_index, 0) << n;
    EXPECT_EQ(cell(30, 4).ball_index, 2);
    EXPECT_EQ(cell(30, 4).shape_kind, 1);
    EXPECT_EQ(cell(30, 4).text, "30");
    EXPECT_EQ(cell(29, 4).shape_kind, 0);

    // A pick of 12 under 11 and 13: two diagonal pairs, level 1.
    EXPECT_EQ(chart.click(point_of(distribution_chart::column_of(12), 5), false),
              distribution_chart::click_effect::redraw);
    EXPECT_EQ(chart.picked_numbers(), std::vector<int32_t>{12});
    draw();
    EXPECT_EQ(cell(12, 5).shape_kind, 1);
    EXPECT_EQ(cell(12, 5).ball_index, 1);
    EXPECT_EQ(cell(11, 4).ball_index, 1);
    EXPECT_EQ(chart.click(point_of(3, 5), true), distribution_chart::click_effect::selection_menu);
    EXPECT_EQ(chart.click(point_of(3, 2), true), distribution_chart::click_effect::draw_menu);
    EXPECT_EQ(chart.click(point_of(3, 3), false), distribution_chart::click_effect::redraw);
    EXPECT_EQ(chart.highlighted_draw(), 2);
}

TEST_F(distribution, many_draws_put_the_newest_one_row_above_the_bottom) {
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 60; ++i) draws.push_back({1 + i % 30, 2 + i % 30, 33 - i % 20});
    use_draws(3, 0, draws);
    draw();
    const int32_t fit = chart.grid().visible_rows;
    ASSERT_GT(fit, 3);
    EXPECT_EQ(chart.first_draw(), 60 - fit + 2);
    EXPECT_EQ(chart.draw_rows_shown(), fit - 1);
    EXPECT_EQ(chart.selection_row(), fit + 1);
    // Scrolled back, the rows stop at the bottom without a selection row.
    chart.set_first_draw(10);
    draw();
    EXPECT_EQ(chart.selection_row(), 0);
    EXPECT_EQ(chart.grid().cell(0, 2).text, "10");
    // A first draw beyond the draws there are shows the newest one.
    chart.set_first_draw(70);
    draw();
    EXPECT_EQ(chart.first_draw(), 60);
    EXPECT_EQ(chart.grid().cell(0, 2).text, "60");
    EXPECT_EQ(chart.selection_row(), 3);
}

TEST_F(distribution, the_cold_hot_view_colours_every_number_by_its_class_before_the_draw) {
    use_draws(3, 0, {{1, 2, 3}, {1, 2, 4}, {1, 5, 6}, {1, 7, 8}});
    const tlwr_rule saved = lwr_main_set;
    lwr_main_set = {3, 0, 2};  // over three draws: never drawn cold, twice or more hot
    draw(distribution_chart::view::cold_hot);
    lwr_main_set = saved;
    // Row of the fourth draw (grid row 5), classified as of the third.
    EXPECT_EQ(cell(1, 5).ball_index, 2);
    EXPECT_EQ(cell(1, 5).shape_kind, 1);
    EXPECT_EQ(cell(3, 5).ball_index, 1);
    EXPECT_EQ(cell(9, 5).ball_index, 0);
    EXPECT_EQ(cell(9, 5).font.color, clr_red);
    EXPECT_EQ(cell(9, 5).text, "09");
}

TEST_F(distribution, digit_games_and_wide_ranges_keep_inside_the_grid) {
    use_draws(3, 0, {{0, 1, 9}, {0, 0, 5}}, 0, 9);
    draw();
    EXPECT_EQ(distribution_chart::column_of(0), 2);
    EXPECT_EQ(cell(0, 2).text, "00");
    EXPECT_EQ(cell(0, 3).ball_index, 1);  // repeated in the next draw
    EXPECT_EQ(chart.grid().cols_drawn, 12);

    use_draws(3, 0, {{1, 45, 70}, {2, 46, 80}}, 1, 80);
    EXPECT_NO_THROW(draw());
    EXPECT_EQ(chart.grid().cols_drawn, distribution_columns);
    EXPECT_EQ(cell(45, 2).shape_kind, 1);
}

}  // namespace
