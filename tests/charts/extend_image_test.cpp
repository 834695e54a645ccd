// The pictures of "扩展图表": the seven counts, the zone counts and the sum ranges, with the draw
// column beside the issue.
#include <gtest/gtest.h>

#include "charts/extend_image.h"
#include "formula/evaluation_context.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

const trect extend_bounds{10, 10, 950, 520};

class extend_image : public work_set_fixture {
protected:
    // The value column of the ball of group g in a row, -1 for none.
    int32_t ball_value(const image_frame& f, int32_t g, int32_t row) {
        const image_group group = f.groups[static_cast<std::size_t>(g)];
        // A group's columns stand for the values from 0 up, so the offset of the picked cell is
        // the value itself.
        for (int32_t c = group.first; c < group.first + group.count; ++c)
            if (grid.cell(c, row).tag == image_picked) return c - group.first;
        return -1;
    }
    t_s_grid grid{image_grid_columns, image_grid_rows};
};

TEST_F(extend_image, seven_counts_of_a_draw_under_their_values) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {1, 12, 13, 20, 27, 33, 9}});
    const image_frame f = extend_frame(extend_kind::counts, 3);
    lay_extend_image(grid, extend_kind::counts, 3, 160, extend_bounds);
    // The issue and draw columns come first, then seven groups of seven columns for the values 0
    // to 6: 2 + 7 * 7 = 51. The last group therefore starts at 2 + 6 * 7 = 44.
    EXPECT_EQ(grid.cols_drawn, 51);
    EXPECT_EQ(grid.get_text(1, 0), "开奖号");
    EXPECT_EQ(grid.get_text(2, 0), "大数个数");
    EXPECT_EQ(grid.get_text(44, 0), "高尾个数");
    EXPECT_EQ(grid.get_text(8, 1), "6");
    EXPECT_EQ(grid.get_text(1, 2), "1 2 3 4 5 6 - 7 ");
    EXPECT_EQ(grid.cell(1, 2).font.color, clr_red);
    EXPECT_EQ(grid.col_width(1), 160);
    // In 1 to 6 no number is above 16, there are five adjacent pairs, and 5 and 6 have high tails.
    // The second draw has three big numbers (20, 27, 33), one pair (12 13) and one high tail (27).
    // The blue 7 and 9 also have high tails but are not counted.
    const int32_t first[] = {0, 3, 4, 0, 5, 6, 2};
    const int32_t second[] = {3, 4, 2, 1, 1, 5, 1};
    // Rows 0 and 1 are headers, so the draws stand in rows 2 and 3 and the selection row follows
    // them in row 4.
    for (int32_t g = 0; g < 7; ++g) {
        EXPECT_EQ(ball_value(f, g, 2), first[g]) << g;
        EXPECT_EQ(ball_value(f, g, 3), second[g]) << g;
    }
    EXPECT_EQ(grid.cell(f.groups[4].first + 5, 2).ball_index, 4);
    EXPECT_EQ(grid.get_text(0, 4), "选号区");
}

TEST_F(extend_image, two_zones_over_1_to_33_and_seven_or_more_main_numbers) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 33, 7}});
    prepare_evaluation_context();
    const image_frame f = extend_frame(extend_kind::zones, 2);
    lay_extend_image(grid, extend_kind::zones, 2, 160, extend_bounds);
    EXPECT_EQ(f.used_cols, 16);
    EXPECT_EQ(grid.get_text(2, 0), "2-1分区个数");
    EXPECT_EQ(grid.get_text(9, 0), "2-2分区个数");
    // 1 to 5 lie in the first zone and 33 in the second; the two groups of seven columns and the
    // two leading ones make 16.
    EXPECT_EQ(ball_value(f, 0, 2), 5);
    EXPECT_EQ(ball_value(f, 1, 2), 1);

    // Seven main numbers: eight value columns a group, so seven of them can count; eleven zones of
    // eight columns do not fit, and the note says so.
    use_draws(7, 0, {{1, 2, 3, 4, 5, 6, 7}});
    prepare_evaluation_context();
    const image_frame wide = extend_frame(extend_kind::zones, 11);
    EXPECT_EQ(wide.groups[0].count, 8);
    // Eleven groups of eight and the two leading columns come to 90, within the 92 columns of the
    // grid, so every group is kept.
    EXPECT_EQ(wide.groups.size(), 11u);
    lay_extend_image(grid, extend_kind::zones, 11, 160, extend_bounds);
    EXPECT_EQ(ball_value(wide, 0, 2), 3);  // 1 2 3 in the first of eleven zones of 1..33
    const image_frame counts = extend_frame(extend_kind::counts, 3);
    lay_extend_image(grid, extend_kind::counts, 3, 160, extend_bounds);
    EXPECT_EQ(ball_value(counts, 4, 2), 6);  // six adjacent pairs
    // The count of numbers matters here, not their values. A group now takes 21 columns, for 0 to
    // 20, so four groups reach 2 + 4 * 21 = 86 and a fifth would reach 107.
    use_draws(20, 0, {std::vector<int32_t>(20, 1)});
    EXPECT_EQ(extend_frame(extend_kind::counts, 3).groups.size(), 4u);
    EXPECT_EQ(image_cut_note(extend_frame(extend_kind::counts, 3)), "图宽超出92列，只显示前4组（共7组）");
}

TEST_F(extend_image, sums_fall_into_their_ranges) {
    // The red sums are 40, 41 and 161, on either side of the first limit and just past the last;
    // the blue 1 is left out.
    use_draws(6, 1, {{1, 2, 3, 4, 5, 25, 1}, {1, 2, 3, 4, 5, 26, 1}, {23, 24, 25, 28, 29, 32, 1}});
    lay_extend_image(grid, extend_kind::sums, 3, 160, extend_bounds);
    // Issue, draw and sum take columns 0 to 2 and the eight ranges 3 to 10, so range n is in
    // column 3 + n.
    EXPECT_EQ(grid.cols_drawn, 11);
    EXPECT_EQ(grid.get_text(3, 0), "红球和值分布");
    EXPECT_EQ(grid.get_text(3, 1), "40以下");
    EXPECT_EQ(grid.get_text(10, 1), "161以上");
    EXPECT_EQ(grid.get_text(2, 2), "40");
    EXPECT_EQ(grid.cell(3, 2).tag, image_picked);
    EXPECT_EQ(grid.cell(4, 3).tag, image_picked);
    EXPECT_EQ(grid.get_text(4, 1), "41-60");
    EXPECT_EQ(grid.cell(10, 4).tag, image_picked);
    EXPECT_EQ(grid.cell(10, 4).ball_index, 7);
    EXPECT_EQ(grid.cell(10, 4).text, "");
    EXPECT_EQ(grid.cell(5, 2).back_color, clr_white);
    // Between the open ends a range spans 20 sums, both limits included: 61 opens range 2, and 160
    // is the last sum of range 6.
    EXPECT_EQ(extend_sum_range(160), 6);
    EXPECT_EQ(extend_sum_range(61), 2);
}

}  // namespace
