/*
 * Checks the number grid: a title row, one row per draw and a last row for picking numbers, with
 * columns for the issue, each number and the draw as text. fill() builds it from the global
 * work_set, so tests load draws first and fill again to see changed records. A selection can
 * become a forecast record in work_set. Further tests cover the zone limits, the file extension
 * and the exported text lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "charts/number_grid_model.h"
#include "draw_view_fixture.h"
#include "platform/files.h"

namespace {

class number_grid_test : public draw_view_fixture {
protected:
    // work_set := the draws under issues 1, 2, ..; 6 of 1..33 plus 1.
    static void use_draws(const std::vector<std::vector<int32_t>>& draws) {
        work_main_count = 6;
        work_extra_count = 1;
        main_min = 1;
        main_max = 33;
        work_set.clear(false);
        for (std::size_t r = 0; r < draws.size(); ++r) {
            work_set.append();
            tdm_record& row = work_set.row(work_set.rec_no());
            // Clears the record before filling it, so fields the draw does not list hold no
            // leftovers.
            row = tdm_record{};
            row.fields[0] = static_cast<int32_t>(r) + 1;
            for (std::size_t i = 0; i < draws[r].size(); ++i) row.fields[i + 1] = draws[r][i];
        }
        work_set.restore_cursor({});
        work_set.last();
    }
};

}  // namespace

TEST(number_grid_zones_test, the_last_zones_take_the_rest) {
    struct zone_case {
        int32_t main_max;
        int zones;
        std::vector<int32_t> bounds;
    };
    // 33 over 5 zones gives 6 each with 3 left over, so the last three zones take 7: limits 6, 12,
    // 19, 26, 33. A limit belongs to the zone it closes, which puts 12 in zone 2 and 13 in zone 3.
    for (const zone_case& c :
         std::vector<zone_case>{{33, 3, {0, 11, 22, 33}},
                                {33, 5, {0, 6, 12, 19, 26, 33}},
                                {35, 15, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23, 26, 29, 32, 35}},
                                {9, 2, {0, 4, 9}}}) {
        EXPECT_EQ(grid_zone_bounds(c.main_max, c.zones), c.bounds) << c.main_max << "/" << c.zones;
    }
    const std::vector<int32_t> five = grid_zone_bounds(33, 5);
    EXPECT_EQ(grid_zone_of(five, 1), 1);
    EXPECT_EQ(grid_zone_of(five, 12), 2);
    EXPECT_EQ(grid_zone_of(five, 13), 3);
    EXPECT_EQ(grid_zone_of(five, 33), 5);
}

TEST(number_grid_export_test, a_name_without_txt_gets_it) {
    EXPECT_EQ(with_extension("/tmp/a", ".txt"), "/tmp/a.txt");
    EXPECT_EQ(with_extension("/tmp/a.txt", ".txt"), "/tmp/a.txt");
    // An extension that is already there stays, even when it is not .txt.
    EXPECT_EQ(with_extension("/tmp/a.txt.bak", ".txt"), "/tmp/a.txt.bak");
}

TEST_F(number_grid_test, extra_numbers_show_as_the_second_ball_only_with_red_and_blue) {
    use_draws({{1, 2, 3, 4, 5, 6, 7}, {10, 11, 12, 13, 14, 15, 2}});
    number_grid_model grid;
    grid.fill(true);
    ASSERT_EQ(grid.rows(), 4);
    // The issue, the numbers 1 to 33 and the draw text make 35 columns. Below, sprite 0 marks a
    // main number, 1 an extra one and -1 no ball.
    ASSERT_EQ(grid.columns(), 35);
    EXPECT_EQ(grid.text(0, 0), "期号");
    EXPECT_EQ(grid.text(34, 1), "01 02 03 04 05 06 | 07");
    EXPECT_EQ(grid.text(7, 1), "07");
    EXPECT_EQ(grid.ball_sprite(7, 1), 1);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid.ball_sprite(c, 1), 0) << c;
    EXPECT_EQ(grid.ball_sprite(8, 1), -1);
    EXPECT_EQ(grid.ball_sprite(2, 2), 1);  // "| 02" after the main numbers
    EXPECT_EQ(grid.text(0, 3), "选号区");
    EXPECT_EQ(grid.text(33, 3), "33");
    EXPECT_EQ(grid.ball_sprite(1, 3), -1);

    grid.fill(false);
    EXPECT_EQ(grid.text(34, 1), "01 02 03 04 05 06");
    EXPECT_EQ(grid.text(7, 1), "");
    EXPECT_EQ(grid.ball_sprite(7, 1), -1);
    EXPECT_EQ(grid.ball_sprite(6, 1), 0);
}

TEST_F(number_grid_test, selection_goes_to_the_forecast_row_only_with_the_right_count) {
    use_draws({{1, 2, 3, 4, 5, 6, 7}, {10, 11, 12, 13, 14, 15, 2}});
    number_grid_model grid;
    grid.fill(false);
    grid.select({3, 9, 12, 20, 28, 31, 33});
    EXPECT_FALSE(grid.selection_to_forecast());
    EXPECT_TRUE(messages_.saw("选号区红号个数应为6个"));
    EXPECT_EQ(work_set.record_count(), 2);

    // Toggling takes 33 out of the seven, leaving the six that the import needs.
    grid.toggle(33);
    ASSERT_TRUE(grid.selection_to_forecast());
    ASSERT_EQ(work_set.record_count(), 3);
    const tdm_record& forecast = std::as_const(work_set).row(3);
    EXPECT_EQ(forecast.fields[0], forecast_issue);
    // Fields 1 to 6 hold the selection in order; fields 7 and 8 hold 1 and 2, which were not
    // picked.
    EXPECT_EQ(std::vector<int32_t>(forecast.fields.begin() + 1, forecast.fields.begin() + 9),
              (std::vector<int32_t>{3, 9, 12, 20, 28, 31, 1, 2}));
    grid.fill(false);
    EXPECT_EQ(grid.text(0, 3), "预测区");
    EXPECT_EQ(grid.text(9, 3), "09");

    // A second import rewrites the row; clearing removes it.
    grid.select({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(grid.selection_to_forecast());
    EXPECT_EQ(work_set.record_count(), 3);
    EXPECT_EQ(std::as_const(work_set).row(3).fields[6], 6);
    grid.clear_forecast();
    EXPECT_EQ(work_set.record_count(), 2);
    grid.clear_selection();
    EXPECT_TRUE(grid.selected_numbers().empty());
}

TEST_F(number_grid_test, export_lines_of_both_windows) {
    use_draws({{1, 2, 3, 4, 5, 16, 7}, {10, 11, 12, 13, 14, 15, 12}});
    // This format pads issue and numbers to two digits and ends each line with a blank; the
    // interval format leaves the issue unpadded, joins the numbers and has no extra number.
    EXPECT_EQ(transform_export_text(true), "01 01 02 03 04 05 16 07 \r\n02 10 11 12 13 14 15 12 \r\n");
    EXPECT_EQ(transform_export_text(false), "01 01 02 03 04 05 16 \r\n02 10 11 12 13 14 15 \r\n");
    EXPECT_EQ(interval_export_text(), "1 010203040516\r\n2 101112131415\r\n");
}

TEST_F(number_grid_test, a_zone_from_zero_has_a_column_for_zero) {
    use_history("fc3d.txt", fc3d_type());
    number_grid_model grid;
    grid.fill(false);
    // A range from 0 shifts the numbers one column to the right: column c stands for c - 1, so the
    // issue, 0 to 9 and the draw text make 12 columns.
    ASSERT_EQ(grid.columns(), 12);
    EXPECT_EQ(grid.text(1, 0), "00");
    EXPECT_EQ(grid.text(10, 0), "09");
    EXPECT_EQ(grid.zone_of_column(1), 1);  // 0 lies in the first zone
    // The numbers in this text have two digits with blanks between them, so a search for 01 cannot
    // match across two neighbours.
    const std::string draw = grid.text(11, 1);
    for (int32_t c = 1; c <= 10; ++c)
        EXPECT_EQ(grid.ball_sprite(c, 1) == 0, draw.find(format_ball_number(c - 1)) != std::string::npos) << c;
    grid.select({0, 9});
    EXPECT_EQ(grid.selected_numbers(), (std::vector<int32_t>{0, 9}));
}
