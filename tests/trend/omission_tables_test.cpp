// The omission tables of the trend page read cell by cell: the counts and the completed omissions
// behind the statistics rows, the hit tests of the three kinds and their display modes, the class
// order, the default range, the selection rows and the forecast row they write.
#include <gtest/gtest.h>

#include <functional>

#include "store/draw_tables.h"
#include "store/indicators/number_classes.h"
#include "store/paint/grid_test_canvas.h"
#include "store/tdm_record.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_desktop.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/store/work_set_fixture.h"
#include "trend/omission_tables.h"
#include "trend/trend_grid_state.h"

namespace {

class omission_tables : public work_set_fixture {
protected:
    // The table over all draws of work_set.
    void build(omission_kind kind, omission_numbers numbers = omission_numbers::main, uint8_t order = 0) {
        omission_table_settings s;
        s.kind = kind;
        s.numbers = numbers;
        s.class_order = order;
        s.from_index = 0;
        s.to_index = work_set.record_count() - 1;
        // An empty history has no issues to name.
        if (work_set.record_count() > 0) {
            s.from_issue = std::to_string(work_set.row(1).fields[0]);
            s.to_issue = std::to_string(work_set.row(work_set.record_count()).fields[0]);
        }
        table.build(work_set, s);
    }
    // The column of a number (or digit).
    int32_t column_of(int32_t n) const {
        for (int32_t c = 1; c <= table.number_count(); ++c)
            if (table.number_of_column(c) == n) return c;
        return -1;
    }
    std::vector<std::string> column_texts(int32_t n) const {
        std::vector<std::string> texts;
        for (int32_t r = 1; r < table.row_count(); ++r) texts.push_back(table.text(column_of(n), r));
        return texts;
    }
    // The sprites painted in a cell (mode 0).
    std::vector<int32_t> sprites_of(int32_t n, int32_t row, const omission_selection& selection = {}) const {
        recording_canvas c;
        table.paint_cell(c, column_of(n), row, {0, 0, 22, 22}, 0, selection);
        std::vector<int32_t> sprites;
        for (const canvas_call& call : c.of_kind(canvas_call::kind_t::picture)) sprites.push_back(call.source.left);
        return sprites;
    }
    trend_omission_table table;
    recording_messages messages;
};

TEST_F(omission_tables, count_omissions_and_the_completed_ones_behind_the_statistics) {
    use_draws(3, 0, {{1, 2, 3}, {1, 4, 5}, {2, 4, 6}, {1, 2, 3}}, 1, 7);
    build(omission_kind::main);
    ASSERT_EQ(table.row_count(), 4 + 1 + 6);
    ASSERT_EQ(table.column_count(), 7 + 2);
    EXPECT_EQ(table.text(0, 0), "期号");
    EXPECT_EQ(table.text(column_of(1), 0), "01");
    EXPECT_EQ(table.text(8, 1), "01 02 03 ");
    // Rows then 选号区, 出现次数, 最大遗漏, 平均遗漏, 上次遗漏, 本次遗漏.
    // 1: drawn twice in a row (a completed omission of 0), then after one miss (1).
    EXPECT_EQ(column_texts(1), (std::vector<std::string>{"01", "01", "1", "01", "1", "3", "1", "0", "1", "0"}));
    // 6: the leading stretch before its first hit counts as an omission.
    EXPECT_EQ(column_texts(6), (std::vector<std::string>{"1", "2", "06", "1", "6", "1", "2", "2", "2", "1"}));
    // 7: never drawn: the number of rows as the largest, no average, and its running count.
    EXPECT_EQ(column_texts(7), (std::vector<std::string>{"1", "2", "3", "4", "7", "0", "4", "0", "0", "4"}));
    EXPECT_EQ(table.text(0, table.pick_row()), "选号区");
    EXPECT_EQ(table.text(0, table.row_count() - 1), "本次遗漏");
}

TEST_F(omission_tables, averages_halve_to_even) {
    struct average_case {
        int32_t sum, count, expected;
    };
    for (const average_case& c : {average_case{1, 2, 0}, {3, 2, 2}, {5, 2, 2}, {7, 2, 4}, {5, 3, 2}, {4, 3, 1}})
        EXPECT_EQ(average_halves_to_even(c.sum, c.count), c.expected) << c.sum << "/" << c.count;
}

TEST_F(omission_tables, show_the_last_hundred_draws_by_default) {
    std::vector<std::vector<int32_t>> draws(150, {1, 2, 3, 4, 5, 6, 7});
    use_draws(6, 1, draws);
    const std::vector<std::string> items = issue_items(work_set);
    ASSERT_EQ(items.size(), 150u);
    omission_table_settings s;
    s.from_index = default_range_start(150);
    s.to_index = 149;
    s.from_issue = items[static_cast<std::size_t>(s.from_index)];
    s.to_issue = items.back();
    table.build(work_set, s);
    EXPECT_EQ(table.last_draw_row(), 100);
    EXPECT_EQ(table.text(0, 1), "51");
    EXPECT_EQ(table.text(0, 100), "150");
    EXPECT_EQ(default_range_start(100), 0);
    // A start issue not found: the walk starts where work_set stands; the cursor is not moved.
    work_set.set_rec_no(148);
    s.from_issue = "999";
    table.build(work_set, s);
    EXPECT_EQ(table.text(0, 1), "148");
    EXPECT_EQ(table.filled_rows(), 3);
    EXPECT_EQ(table.text(0, 4), "");
    EXPECT_EQ(work_set.rec_no(), 148);
}

TEST_F(omission_tables, hit_extra_numbers_by_the_display_mode) {
    use_draws(3, 1, {{3, 11, 17, 5}, {3, 12, 18, 11}});
    build(omission_kind::main, omission_numbers::main);
    EXPECT_EQ(table.text(column_of(5), 1), "1");
    build(omission_kind::main, omission_numbers::main_and_extra);
    EXPECT_EQ(table.text(table.number_count() + 1, 1), "03 11 17 - 05");
    EXPECT_EQ(table.text(column_of(5), 1), "05");
    EXPECT_EQ(sprites_of(5, 1), sprites_of(11, 2));  // both extra numbers of their draw
    // 11 is a main number in row 1 (sprite 0) and the extra number of row 2 (sprite 1).
    EXPECT_NE(sprites_of(11, 1), sprites_of(11, 2));
    EXPECT_EQ(sprites_of(3, 1), sprites_of(11, 1));
    build(omission_kind::main, omission_numbers::extra);
    EXPECT_EQ(table.text(table.number_count() + 1, 1), "05 ");
    EXPECT_EQ(table.text(column_of(5), 1), "05");
    EXPECT_EQ(table.text(column_of(3), 1), "1");
}

TEST_F(omission_tables, the_extra_table_tests_each_extra_number_whole) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 16}, {1, 2, 3, 4, 5, 6, 6}});
    build(omission_kind::extra);
    ASSERT_EQ(table.number_count(), type_extra_max - type_extra_min + 1);
    EXPECT_EQ(table.text(column_of(16), 1), "16");
    EXPECT_EQ(table.text(column_of(1), 1), "1");
    EXPECT_EQ(table.text(column_of(6), 1), "1");
    EXPECT_EQ(table.text(column_of(6), 2), "6");
    EXPECT_EQ(table.text(0, table.pick_row()), "期号");
    // Never completed: 9999 as largest, average and last omission; 6 was hit only in the last row.
    EXPECT_EQ(table.text(column_of(1), table.pick_row() + 2), "9999");
    EXPECT_EQ(table.text(column_of(1), table.pick_row() + 3), "9999");
    EXPECT_EQ(table.text(column_of(16), table.pick_row() + 3), "9999");  // hit only in the first row: 9999 / 1
    EXPECT_EQ(table.text(column_of(6), table.pick_row() + 2), "1");
}

TEST_F(omission_tables, tails_count_their_occurrences) {
    use_draws(3, 1, {{1, 11, 21, 5}, {2, 12, 5, 15}});
    build(omission_kind::tail);
    ASSERT_EQ(table.number_count(), 10);
    EXPECT_EQ(table.text(11, 1), "1 1 1 ");
    EXPECT_EQ(table.hits_at(column_of(1), 1), 3);
    EXPECT_EQ(table.hits_at(column_of(2), 2), 2);
    EXPECT_EQ(table.hits_at(column_of(5), 2), 1);
    EXPECT_FALSE(sprites_of(1, 1).empty());
    EXPECT_NE(sprites_of(1, 1), sprites_of(2, 2));
    build(omission_kind::tail, omission_numbers::main_and_extra);
    EXPECT_EQ(table.text(11, 2), "2 2 5 - 5 ");
    EXPECT_EQ(table.hits_at(column_of(5), 2), 2);
}

TEST_F(omission_tables, digit_games_lay_columns_out_by_class_position) {
    use_draws(3, 0, {{0, 1, 2}, {3, 3, 4}, {9, 8, 0}}, 0, 9);
    build(omission_kind::main, omission_numbers::main, 2);  // 按奇偶: odd numbers, then even
    EXPECT_EQ(number_classes_owner(), 0);
    ASSERT_EQ(table.number_count(), 10);
    for (int32_t c = 1; c <= 10; ++c) {
        const int32_t n = table.number_of_column(c);
        EXPECT_EQ(n, class_order_number(c));
        EXPECT_EQ(table.text(c, 0), format_ball_number(n));
        EXPECT_EQ(table.text(c, table.pick_row()), std::to_string(n));
    }
    EXPECT_EQ(table.text(column_of(0), 1), "00");
    EXPECT_EQ(table.text(column_of(0), 2), "1");
    EXPECT_EQ(table.text(column_of(0), 3), "00");
    EXPECT_EQ(table.text(column_of(0), table.pick_row() + 1), "2");
    EXPECT_EQ(table.text(column_of(3), table.pick_row() + 1), "1");
}

TEST_F(omission_tables, an_empty_history_gives_an_empty_grid) {
    use_draws(6, 1, {});
    build(omission_kind::main);
    EXPECT_EQ(table.row_count(), 0);
    EXPECT_EQ(table.column_count(), 0);
    EXPECT_EQ(table.text(0, 0), "");
}

TEST_F(omission_tables, selections_are_sized_by_the_type_and_tails_cycle) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    omission_selection s;
    s.reset();
    EXPECT_EQ(s.main_flags.size(), 34u);
    s.toggle_main(33);
    EXPECT_TRUE(s.main_selected(33));
    EXPECT_FALSE(s.main_selected(49));
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(s.tail_counts[7]);
        s.cycle_tail(7);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(omission_tables, the_selection_becomes_the_forecast_row_and_goes_again) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 1}});
    int told = 0;
    scoped_slot<std::function<void()>> charts(zh_desktop().chart_pages_draws_changed, [&] { ++told; });
    omission_selection s;
    s.reset();
    for (int n : {30, 2, 9, 14, 21}) s.toggle_main(n);
    EXPECT_FALSE(selection_to_forecast(s, "选号区主号个数应为"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"选号区主号个数应为6个"});
    EXPECT_EQ(work_set.record_count(), 2);
    EXPECT_EQ(told, 1);  // the chart pages are told all the same
    EXPECT_FALSE(remove_selection_forecast());
    EXPECT_EQ(told, 1);

    s.toggle_main(33);
    EXPECT_TRUE(selection_to_forecast(s, "选号区主号个数应为"));
    ASSERT_EQ(work_set.record_count(), 3);
    const tdm_record& f = work_set.row(3);
    EXPECT_EQ(f.fields[0], forecast_issue);
    EXPECT_EQ((std::vector<int32_t>(f.fields.begin() + 1, f.fields.begin() + 9)),
              (std::vector<int32_t>{2, 9, 14, 21, 30, 33, 1, 2}));
    build(omission_kind::main);
    EXPECT_EQ(table.text(0, 3), "预测区");
    build(omission_kind::main, omission_numbers::extra);
    EXPECT_EQ(table.text(column_of(1), 3), "01");  // the placeholder extra number
    build(omission_kind::extra);
    EXPECT_EQ(table.text(0, 3), "2111111111");
    EXPECT_TRUE(remove_selection_forecast());
    EXPECT_EQ(work_set.record_count(), 2);
    EXPECT_EQ(told, 3);
}

}  // namespace
