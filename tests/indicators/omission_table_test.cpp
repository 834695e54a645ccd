// The omission table read cell by cell: the counts, the summaries, the class orders, the zone
// colours, the filters, the pick row and the limit of 200 values.
#include <gtest/gtest.h>

#include <memory>

#include "store/indicators/number_classes.h"
#include "store/paint/grid_test_canvas.h"
#include "indicators/analysed_table.h"
#include "indicators/omission_table.h"
#include "support/platform/recording_messages.h"

namespace {

// Checks the omission table through its cell texts, recorded drawing calls and click effects,
// without comparing pixels. A test goes through build(), which fills one row per value, computes
// the statistics and only then builds the table that reads them. Row 0 holds the headings, the
// draws follow from row 1, and the pick row and its summaries come last. The value columns start
// at column 3, so with a range from 1 and the plain order, value v stands in column v + 2.
// Painting also depends on number_classes_owner(), which is state shared outside the table.
class omission : public ::testing::Test {
protected:
    // The table over all the draws of the values, for the range low .. high.
    bool build(const std::vector<int32_t>& values, int32_t low, int32_t high, omission_settings settings = {}) {
        const analysed_series s = fill_analysed(rows_, values);
        // The draw range given by the caller is overwritten with all the draws. Indexes count from
        // 0 and issues from 1, so five values give 0 .. 4 and "1" .. "5".
        settings.from_index = 0;
        settings.to_index = static_cast<int>(values.size()) - 1;
        settings.from_issue = "1";
        settings.to_issue = std::to_string(values.size());
        // The statistics are indexed by value, so they are computed only for a range that fits the
        // limit. Otherwise the table is built with the statistics as they stand.
        if (low >= 0 && high <= series_value_limit) compute_value_stats(s, low, high, 1, s.rows(), *stats_);
        return table.build(s, low, high, settings, *stats_);
    }
    // The fill colour a painted cell ends on (the last fill of its rectangle).
    tcolor fill_of(int32_t column, int32_t row, uint8_t mode = 0, int32_t selected = -1) {
        recording_canvas c;
        table.paint_cell(c, column, row, {0, 0, 20, 22}, mode, selected);
        // A cell may be filled more than once, and the last fill is what stays visible. back()
        // needs at least one fill, so use this only for cells that paint a background.
        return c.of_kind(canvas_call::kind_t::fill).back().brush.color;
    }
    t_s_dm rows_;
    // make_unique value-initialises the table, so a test starts with zero counts; several builds
    // within one test share it.
    std::unique_ptr<value_stats_table> stats_ = std::make_unique<value_stats_table>();
    omission_table table;
};

TEST_F(omission, counts_the_draws_since_each_value_last_occurred) {
    ASSERT_TRUE(build({3, 1, 3, 3, 2}, 1, 4));
    // Four values between three leading columns and two hidden ones.
    EXPECT_EQ(table.column_count(), 4 + 5);
    // Five draws, one heading row, and six rows from the pick row to the current omission.
    EXPECT_EQ(table.row_count(), 5 + 1 + 6);
    EXPECT_EQ(table.text(0, 0), "期号");
    EXPECT_EQ(table.text(3, 0), "1");
    // Row 1: "1" everywhere but the hit.
    EXPECT_EQ(table.text(3, 1), "1");
    // A hit cell shows the value itself instead of a count: draw 1 is 3, which stands in column 5.
    EXPECT_EQ(table.text(5, 1), "3");
    EXPECT_EQ(table.text(6, 1), "1");
    EXPECT_EQ(table.hit_column(1), 5);
    EXPECT_EQ(table.text(table.value_count() + 3, 1), "5");  // hidden: the hit column
    EXPECT_EQ(table.text(table.value_count() + 4, 1), "1");  // hidden: the row
    // Value 4 never occurs: 1, 2, 3, 4, 5.
    for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(table.text(6, r), std::to_string(r));
    // Value 1 hit at row 2, then counts on from 1.
    EXPECT_EQ(table.text(3, 3), "1");
    EXPECT_EQ(table.text(3, 5), "3");
    // Summaries of value 3 (count 3, largest 1, mean 0, last 0) and of the value that never occurs.
    const int32_t pick = table.pick_row();
    EXPECT_EQ(table.text(0, pick), "选号区");
    // Below the pick row follow, in this order, the count, the largest omission, the mean and the
    // last one. A value that never occurs has the number of draws, 5, as its largest, but 0 as
    // mean and last.
    EXPECT_EQ(table.text(5, pick), "3");
    EXPECT_EQ(table.text(5, pick + 1), "3");
    EXPECT_EQ(table.text(5, pick + 2), "1");
    EXPECT_EQ(table.text(6, pick + 1), "0");
    EXPECT_EQ(table.text(6, pick + 2), "5");
    EXPECT_EQ(table.text(6, pick + 3), "0");
    EXPECT_EQ(table.text(6, pick + 4), "0");
    // "本次遗漏": 0 on the last draw's value, the last row's count elsewhere.
    EXPECT_EQ(table.text(0, pick + 5), "本次遗漏");
    EXPECT_EQ(table.text(4, pick + 5), "0");
    EXPECT_EQ(table.text(6, pick + 5), "5");
}

TEST_F(omission, a_value_outside_the_range_has_no_hit_and_counts_go_on) {
    ASSERT_TRUE(build({2, 9, 1}, 1, 3));
    // The 9 lies outside 1 .. 3, so row 2 has no hit column. The omission of value 2 still grows
    // over that row: 1 in row 2 and 2 in row 3.
    EXPECT_EQ(table.hit_column(2), -1);
    EXPECT_EQ(table.text(table.value_count() + 3, 2), "");
    EXPECT_EQ(table.text(4, 2), "1");
    EXPECT_EQ(table.text(4, 3), "2");
    table.build(fill_analysed(rows_, {2, 9, 1, 1}), 1, 3,
                {.from_index = 0, .to_index = 3, .from_issue = "1", .to_issue = "4", .broken_line = true}, *stats_);
    const auto line = table.broken_line(1, 4);
    ASSERT_EQ(line.size(), 1u);  // rows 3 and 4; row 2 has no hit
    // Rows 3 and 4 both hit value 1, so the one segment starts at column 3, row 3. A row without a
    // hit breaks the line on both sides.
    EXPECT_EQ(line[0].first, (grid_cell{3, 3}));
}

TEST_F(omission, builds_two_hundred_values_and_refuses_more) {
    recording_messages rec;
    EXPECT_TRUE(build({5, 7}, 0, 199));
    EXPECT_EQ(table.value_count(), 200);
    EXPECT_TRUE(rec.log.empty());
    // 0 .. 200 is 201 values. The refusal gives a message and also empties the table that was just
    // built, so no old content can be painted.
    EXPECT_FALSE(build({5, 7}, 0, 200));
    EXPECT_TRUE(rec.saw(omission_too_wide_text));
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.column_count(), 0);
}

TEST_F(omission, class_orders_lay_out_the_columns) {
    omission_settings primes;
    primes.class_order = 1;
    ASSERT_TRUE(build({1, 2}, 1, 6, primes));
    std::vector<std::string> headers;
    for (int32_t c = 3; c <= 8; ++c) headers.push_back(table.text(c, 0));
    // The first class holds 1, 2, 3 and 5, so 1 counts as prime here; 4 and 6 follow. Values keep
    // ascending order inside a class.
    EXPECT_EQ(headers, (std::vector<std::string>{"1", "2", "3", "5", "4", "6"}));
    EXPECT_EQ(number_classes_owner(), 1);
    omission_settings by_three;
    by_three.class_order = 3;
    ASSERT_TRUE(build({1, 2}, 1, 6, by_three));
    headers.clear();
    for (int32_t c = 3; c <= 8; ++c) headers.push_back(table.text(c, 0));
    // The remainders by 3 come in the order 0, 1, 2: 3 and 6, then 1 and 4, then 2 and 5.
    EXPECT_EQ(headers, (std::vector<std::string>{"3", "6", "1", "4", "2", "5"}));
    EXPECT_EQ(omission_class_orders()[3], "按除3余数");
    EXPECT_EQ(omission_class_orders().back(), "按除20余数");
}

TEST_F(omission, ten_values_in_three_zones_split_three_three_four) {
    omission_settings zones;
    zones.zone_count = 3;
    ASSERT_TRUE(build({1, 2, 3}, 1, 10, zones));
    const tcolor pink = rgb(255, 219, 247);
    const tcolor blue = rgb(231, 239, 255);
    std::vector<tcolor> colours;
    for (int32_t c = 3; c <= 12; ++c) colours.push_back(fill_of(c, 2));
    // 10 / 3 gives 3 values per zone and the last zone takes the rest: 1-3, 4-6, 7-10. The two
    // colours alternate, so the third zone is pink again. Column 4 holds the hit of row 2 and
    // still ends on its zone colour.
    EXPECT_EQ(colours, (std::vector<tcolor>{pink, pink, pink, blue, blue, blue, pink, pink, pink, pink}));
}

TEST_F(omission, filters_show_content_only_in_their_columns) {
    omission_settings two_way;
    two_way.filter = "显示2路号";
    ASSERT_TRUE(build({1, 2, 3, 5}, 1, 6, two_way));
    const auto content = [this](int32_t column) {
        recording_canvas c;
        table.paint_cell(c, column, 4, {0, 0, 20, 22}, 0, -1);
        // One clipped text alone does not count as content; it takes a second one or a picture.
        return c.of_kind(canvas_call::kind_t::text_clipped).size() > 1 ||
               !c.of_kind(canvas_call::kind_t::picture).empty();
    };
    // The filter keeps the values that leave remainder 2 when divided by 3, here 2 and 5.
    EXPECT_TRUE(content(4));   // value 2
    EXPECT_TRUE(content(7));   // value 5: the hit of row 4
    EXPECT_FALSE(content(3));  // value 1
    EXPECT_FALSE(content(5));  // value 3
}

TEST_F(omission, hits_show_a_ball_or_a_square_by_the_display_mode) {
    ASSERT_TRUE(build({2}, 1, 3));
    for (uint8_t mode = 0; mode < 4; ++mode) {
        recording_canvas c;
        table.paint_cell(c, 4, 1, {0, 0, 20, 22}, mode, -1);
        const auto pictures = c.of_kind(canvas_call::kind_t::picture);
        ASSERT_FALSE(pictures.empty());
        // Modes 0 and 1 draw picture 4, modes 2 and 3 picture 1. The even modes also write the
        // number on it, which the loop below recognises by its font colour.
        EXPECT_EQ(pictures.back().picture_no, mode <= 1 ? 4 : 1);
        bool number_on_it = false;
        for (const canvas_call& t : c.of_kind(canvas_call::kind_t::text_clipped))
            if (t.font.color == rgb(252, 254, 216)) number_on_it = true;
        // The mode is cast because a uint8_t would be printed as a character.
        EXPECT_EQ(number_on_it, mode == 0 || mode == 2) << int(mode);
    }
}

TEST_F(omission, the_pick_row_holds_one_value) {
    ASSERT_TRUE(build({1, 2}, 1, 5));
    int32_t picked = -1;
    const grid_cell on_3{5, table.pick_row()};
    const grid_cell on_4{6, table.pick_row()};
    EXPECT_EQ(table.mouse_down(false, on_3, picked), omission_table::click_effect::repaint_cell);
    EXPECT_EQ(picked, 3);
    // A pick has to be released on its own cell before another value can be chosen, so this click
    // leaves 3 in place.
    table.mouse_down(false, on_4, picked);
    EXPECT_EQ(picked, 3);  // another value while one is picked: nothing
    table.mouse_down(false, on_3, picked);
    EXPECT_EQ(picked, -1);
    table.mouse_down(false, on_4, picked);
    // 4 is picked at this point and the click lands on 3: with true as the first argument the pick
    // is cleared whatever the column. The same click on a draw row asks for the menu.
    EXPECT_EQ(table.mouse_down(true, on_3, picked), omission_table::click_effect::repaint_pick_row);
    EXPECT_EQ(picked, -1);
    EXPECT_EQ(table.mouse_down(true, {4, 1}, picked), omission_table::click_effect::display_menu);
    recording_canvas c;
    table.paint_cell(c, 5, table.pick_row(), {0, 0, 20, 22}, 0, 3);
    EXPECT_FALSE(c.of_kind(canvas_call::kind_t::picture).empty());
}

TEST_F(omission, another_owner_of_the_classes_leaves_only_plain_text) {
    ASSERT_TRUE(build({1, 2}, 1, 5));
    // Row 2 hits value 2 in column 4, so this cell would show a picture if the table still owned
    // the classes.
    number_classes_owner() = 0;
    recording_canvas c;
    table.paint_cell(c, 4, 2, {0, 0, 20, 22}, 0, -1);
    EXPECT_TRUE(c.of_kind(canvas_call::kind_t::picture).empty());
    EXPECT_EQ(c.of_kind(canvas_call::kind_t::fill).size(), 1u);
    // Puts the shared owner back for the tests that follow. The checks above are EXPECT, which
    // carry on after a failure, so this line is still reached.
    number_classes_owner() = 1;
}

TEST_F(omission, an_empty_history_gives_rows_without_draws) {
    t_s_dm empty;
    const analysed_series s{empty, analysis_value_field};
    EXPECT_TRUE(table.build(s, 1, 5, {}, *stats_));
    // The range still gives the table its shape, but there is no issue to show in the first row.
    EXPECT_EQ(table.text(0, 1), "");
    EXPECT_TRUE(table.broken_line(0, 10).empty());
    recording_canvas c;
    // There is nothing to compare here: the loop passes when every cell can be painted without a
    // draw behind it.
    for (int32_t r = 0; r < table.row_count(); ++r)
        for (int32_t col = 0; col < table.column_count(); ++col) table.paint_cell(c, col, r, {0, 0, 20, 22}, 0, -1);
}

}  // namespace
