// The picture of "特性分布" laid into its grid on the real 双色球 history and on small draw sets:
// where the newest draw and the selection row stand, the balls under their values, the picks and
// their lines, the highlighted draw, and a layout wider than the grid.
#include <gtest/gtest.h>

#include "charts/feature_image.h"
#include "charts/image_chart.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

// 940 x 510 pixels of cells: two header rows and 23 rows of draws.
const trect image_bounds{10, 10, 950, 520};

class feature_image : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].name = "双色球";
        set_zone_labels();
    }
    void TearDown() override {
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    image_grid_place lay(feature_kind k) { return lay_feature_image(grid, k, image_bounds); }
    // The column of the first ball of group g in a row, -1 for none.
    int32_t ball_column(feature_kind k, int32_t g, int32_t row) {
        const image_group group = feature_frame(k).groups[static_cast<std::size_t>(g)];
        for (int32_t c = group.first; c < group.first + group.count; ++c)
            if (grid.cell(c, row).tag == image_picked) return c;
        return -1;
    }
    int32_t selection_row() const { return grid.fixed_rows + grid.visible_rows - 1; }

    t_s_grid grid{image_grid_columns, image_grid_rows};

private:
    tcpstyle saved_type_;
};

TEST_F(feature_image, newest_draw_in_the_second_last_row_and_balls_under_their_tails) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t cursor = work_set.rec_no();
    const image_grid_place place = lay(feature_kind::tails);
    ASSERT_EQ(grid.visible_rows, 23);
    const int32_t newest = grid.fixed_rows + grid.visible_rows - 2;
    EXPECT_EQ(place.first_row, work_set.record_count() - 21);
    EXPECT_EQ(grid.get_text(0, newest), std::to_string(at(work_set.record_count(), 0)));
    EXPECT_EQ(grid.get_text(0, newest + 1), "选号区");
    EXPECT_EQ(work_set.rec_no(), cursor);
    EXPECT_EQ(place.used_cols, 77);
    EXPECT_EQ(grid.get_text(1, 0), "红号1");
    EXPECT_EQ(grid.get_text(67, 0), "蓝号");
    EXPECT_EQ(grid.get_text(10, 1), "9");
    EXPECT_EQ(grid.cell(11, 5).visible, 0);  // the gap between groups
    for (int32_t g = 0; g < 7; ++g) {
        const int32_t n = at(work_set.record_count(), g + 1);
        const int32_t c = ball_column(feature_kind::tails, g, newest);
        EXPECT_EQ(c, 11 * g + 1 + n % 10) << g;
        EXPECT_EQ(grid.cell(c, newest).text, std::to_string(n % 10));
        EXPECT_EQ(grid.cell(c, newest).shape_kind, 1);
        EXPECT_EQ(grid.cell(c, newest).ball_set, 1);
        EXPECT_EQ(grid.cell(c, newest).ball_index, g % 9);
        // A line from the ball above down to this one.
        const int32_t above = ball_column(feature_kind::tails, g, newest - 1);
        EXPECT_EQ(grid.cell(above, newest - 1).link_target, &grid.cell(c, newest));
        EXPECT_EQ(grid.cell(above, newest - 1).link_on, 1);
    }
    EXPECT_EQ(grid.cell(1, 0).back_color, image_title_color);
    EXPECT_EQ(grid.cell(1, 1).back_color, image_label_color);
    EXPECT_EQ(grid.cell(12, 9).back_color, grid.palette2.colors[1]);
}

TEST_F(feature_image, labels_and_values_of_every_kind) {
    use_draws(6, 1, {{7, 2, 9, 14, 25, 33, 16}});
    struct expectation {
        feature_kind kind;
        int32_t columns_each;
        int32_t first_value_column;  // of 07 in group 1
        const char* text;
    };
    const expectation cases[] = {{feature_kind::parity, 2, 1, "奇"}, {feature_kind::prime, 2, 1, "质"},
                                 {feature_kind::mod3, 3, 2, "1"},    {feature_kind::mod4, 4, 4, "3"},
                                 {feature_kind::mod7, 7, 1, "0"},    {feature_kind::mod9, 9, 8, "7"}};
    for (const expectation& e : cases) {
        lay(e.kind);
        EXPECT_EQ(grid.get_text(0, 2), "1");
        EXPECT_EQ(ball_column(e.kind, 0, 2), e.first_value_column);
        EXPECT_EQ(grid.get_text(e.first_value_column, 2), e.text);
        EXPECT_EQ(feature_frame(e.kind).groups[1].first, e.columns_each + 2);
        EXPECT_EQ(grid.get_text(0, 3), "选号区");  // one draw: the selection row follows it
    }
    lay(feature_kind::parity);
    EXPECT_EQ(grid.get_text(1, 1), "奇");
    EXPECT_EQ(grid.get_text(2, 1), "偶");
    EXPECT_EQ(ball_column(feature_kind::parity, 1, 2), 5);  // 02 is even
    EXPECT_EQ(grid.cell(5, 2).ball_index, 1);
    lay(feature_kind::prime);
    EXPECT_EQ(ball_column(feature_kind::prime, 3, 2), 3 * 3 + 2);  // 14 is composite
}

TEST_F(feature_image, picks_move_within_a_group_are_removed_and_survive_scrolling) {
    use_history("ssq.txt", 6, 1, 1, 33);
    lay(feature_kind::parity);
    const int32_t pick_row = selection_row();
    const image_frame f = feature_frame(feature_kind::parity);
    const image_pick_style style = feature_pick_style(feature_kind::parity);
    const auto press = [&](int32_t col, int32_t row, bool left) {
        const image_press p = press_image(grid, f, {col, row}, left, style);
        lay(feature_kind::parity);
        return p;
    };

    EXPECT_EQ(press(2, pick_row, true), image_press::picked);
    EXPECT_EQ(grid.get_text(2, pick_row), "偶");
    const int32_t newest = ball_column(feature_kind::parity, 0, pick_row - 1);
    EXPECT_EQ(grid.cell(newest, pick_row - 1).link_target, &grid.cell(2, pick_row));

    // The other value of the group moves the pick; a click on it removes it.
    press(1, pick_row, true);
    EXPECT_EQ(grid.get_text(1, pick_row), "奇");
    EXPECT_EQ(grid.cell(2, pick_row).tag, 0);
    EXPECT_EQ(grid.get_text(2, pick_row), "");
    press(4, pick_row, true);  // group 2 too
    press(1, pick_row, true);
    EXPECT_EQ(grid.cell(1, pick_row).tag, 0);
    EXPECT_EQ(grid.get_text(1, pick_row), "");
    EXPECT_EQ(grid.get_text(4, pick_row), "奇");
    // The right button does not pick.
    EXPECT_EQ(press(7, pick_row, false), image_press::nothing);
    EXPECT_EQ(grid.cell(7, pick_row).tag, 0);

    // Ten draws back the selection row is gone; forward again, the pick is back.
    grid.top_row -= 10;
    lay(feature_kind::parity);
    for (int32_t r = grid.fixed_rows; r < grid.fixed_rows + grid.visible_rows; ++r)
        EXPECT_NE(grid.get_text(0, r), "选号区");
    grid.top_row += 10;
    lay(feature_kind::parity);
    EXPECT_EQ(grid.get_text(0, pick_row), "选号区");
    EXPECT_EQ(grid.get_text(4, pick_row), "奇");
    EXPECT_EQ(grid.cell(4, pick_row).tag, image_picked);
}

TEST_F(feature_image, a_press_on_a_draw_row_highlights_that_draw) {
    use_history("ssq.txt", 6, 1, 1, 33);
    lay(feature_kind::tails);
    const image_frame f = feature_frame(feature_kind::tails);
    EXPECT_EQ(press_image(grid, f, {30, 5}, false, feature_pick_style(feature_kind::tails)), image_press::highlighted);
    EXPECT_EQ(grid.hl_row, grid.top_row + 3);
    EXPECT_EQ(press_image(grid, f, {-1, 5}, true, feature_pick_style(feature_kind::tails)), image_press::nothing);
}

TEST_F(feature_image, a_layout_wider_than_the_grid_shows_the_groups_that_fit_and_says_so) {
    use_draws(9, 0, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    const image_frame f = feature_frame(feature_kind::tails);
    EXPECT_EQ(f.groups.size(), 8u);
    EXPECT_EQ(f.used_cols, 88);
    EXPECT_EQ(image_cut_note(f), "图宽超出92列，只显示前8组（共9组）");
    lay(feature_kind::tails);
    EXPECT_EQ(grid.cols_drawn, 88);
    EXPECT_EQ(image_cut_note(feature_frame(feature_kind::parity)), "");
    // Beyond the ball pictures a group gets a plain disc.
    use_draws(10, 0, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    lay(feature_kind::parity);
    const int32_t c = ball_column(feature_kind::parity, 9, 2);
    EXPECT_EQ(grid.cell(c, 2).shape_kind, 2);
    EXPECT_EQ(grid.cell(c, 2).text, "偶");
}

TEST_F(feature_image, an_empty_history_shows_the_headers_and_the_selection_row) {
    use_draws(6, 1, {});
    const image_grid_place place = lay(feature_kind::tails);
    EXPECT_EQ(place.draw_count, 0);
    EXPECT_EQ(grid.get_text(0, 2), "选号区");
    EXPECT_EQ(grid.get_text(1, 0), "红号1");
}

}  // namespace
