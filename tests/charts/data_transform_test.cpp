/*
 * Checks how a transform replaces the main numbers in work_set by other values, mostly on a real
 * history. apply_transform fills transform_map_set with reorderings of the zone and shows a draw
 * through the map row before it; change_transform does the same while carrying the selection and
 * the forecast row along, and returns to the original draws when a formula fails. The sets are
 * globals shared by these calls, so a value has to be turned back into its drawn number before the
 * next transform replaces the map. The fixture empties the map sets after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "charts/data_transform.h"
#include "charts/number_grid_model.h"
#include "charts/transform_map.h"
#include "draw_view_fixture.h"
#include "formula/evaluation_context.h"
#include "store/indicator_sets.h"

namespace {

// The main numbers of every row of work_set.
std::vector<std::vector<int32_t>> view_rows() {
    // Field 0 is the issue and the extras stand behind the main numbers, so the copy runs from
    // field 1 over work_main_count fields.
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const tdm_record& row = std::as_const(work_set).row(r);
        rows.emplace_back(row.fields.begin() + 1, row.fields.begin() + 1 + work_main_count);
    }
    return rows;
}

// A view under a transform, the map left empty again.
std::vector<std::vector<int32_t>> view_of(int style, int32_t parameter) {
    // An ASSERT needs a function returning void, so a failure is recorded here and the rows are
    // returned all the same. On return work_set still holds the transformed draws, and callers
    // that want the originals rebuild it.
    EXPECT_TRUE(apply_transform(style, parameter));
    std::vector<std::vector<int32_t>> rows = view_rows();
    transform_map_set.set_record_count(0);
    transform_work_set.set_record_count(0);
    return rows;
}

class data_transform_test : public draw_view_fixture {
protected:
    // Some tests call apply_transform or change_transform directly and leave the map filled, so
    // both sets are emptied here before the base class puts back its own state.
    void TearDown() override {
        transform_map_set.set_record_count(0);
        transform_work_set.set_record_count(0);
        draw_view_fixture::TearDown();
    }
};

}  // namespace

// permute_numbers works in place on slots whose element 0 is the count and whose numbers start at
// 1.
TEST(permute_numbers_test, swaps_the_index_then_chains_by_the_values) {
    struct shuffle_case {
        std::vector<int32_t> numbers;
        int32_t index;
        std::vector<int32_t> expected;
    };
    // The first case step by step: swapping slots 1 and 3 gives 15 8 3 22 27 31. Slot 2 then swaps
    // with (14 mod 5) + 2 = 6, slot 3 with (30 mod 5) + 2 = 2, slot 4 with 2 again, and slot 5
    // with (2 mod 5) + 2 = 4, which ends in 15 22 31 27 3 8. The chain stops before the last slot,
    // which is why two numbers get no chained swap.
    const std::vector<shuffle_case> cases{
        // slot 3 to the front, then slot j swaps with ((slot j-1 - 1) mod 5) + 2
        {{3, 8, 15, 22, 27, 31}, 3, {15, 22, 31, 27, 3, 8}},
        // index 1: the first swap is void, the chained swaps still run
        {{3, 8, 15, 22, 27, 31}, 1, {3, 27, 15, 31, 22, 8}},
        {{4, 9}, 2, {9, 4}},  // two numbers: only the first swap
        {{5}, 1, {5}},
    };
    for (const shuffle_case& c : cases) {
        permute_slots slots{};
        slots[0] = static_cast<int32_t>(c.numbers.size());
        std::copy(c.numbers.begin(), c.numbers.end(), slots.begin() + 1);
        permute_numbers(slots, c.index);
        EXPECT_EQ(std::vector<int32_t>(slots.begin() + 1, slots.begin() + 1 + slots[0]), c.expected) << c.index;
    }
}

TEST_F(data_transform_test, one_pass_map_equals_the_backward_walk_on_real_histories) {
    // The second type has a zone from 0 to 9, so the two order passes are also compared where the
    // lowest number is 0.
    for (const auto& [name, type] : {std::pair{"ssq.txt", ssq_type()}, std::pair{"fc3d.txt", fc3d_type()}}) {
        use_history(name, type);
        ASSERT_GT(work_set.record_count(), 3000) << name;
        // The shuffled rows of parameter 2, then both order passes over copies of them.
        t_s_dm shuffled;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            permute_slots slots{};
            slots[0] = work_main_count;
            for (int i = 1; i <= work_main_count; ++i)
                slots[static_cast<std::size_t>(i)] = std::as_const(work_set).row(r).fields[static_cast<std::size_t>(i)];
            permute_numbers(slots, 2);
            shuffled.append();
            tdm_record& row = shuffled.row(r);
            // The new record is cleared first, so the fields behind the main numbers are equal in
            // both copies when whole records are compared below.
            row = tdm_record{};
            std::copy(slots.begin() + 1, slots.begin() + 1 + work_main_count, row.fields.begin() + 1);
        }
        t_s_dm one_pass;
        t_s_dm walked;
        // The order passes rewrite the rows they are given, so each gets its own copy and shuffled
        // keeps the input for the last check.
        shuffled.copy_rows_to(one_pass);
        shuffled.copy_rows_to(walked);
        order_transform_map(one_pass, work_main_count, main_min, main_max);
        order_transform_map_by_backward_walk(walked, work_main_count, main_min, main_max);
        for (int32_t r = 1; r <= shuffled.record_count(); ++r)
            ASSERT_EQ(one_pass.row(r).fields, walked.row(r).fields) << name << " row " << r;
        // The first row is the zone ascending; the second starts with the first draw's shuffled numbers.
        EXPECT_EQ(one_pass.row(1).fields[1], main_min);
        EXPECT_EQ(one_pass.row(2).fields[1], shuffled.row(1).fields[1]);
    }
}

TEST_F(data_transform_test, transformed_draws_are_ascending_values_of_the_zone) {
    use_history("ssq.txt", ssq_type());
    const std::vector<std::vector<int32_t>> original = view_rows();
    // Style 1 uses the map row as it is, while 2 and 9 shuffle it a second time; the checks on
    // order, range and repeats hold for the three of them.
    for (const int style : {1, 2, 9}) {
        const std::vector<std::vector<int32_t>> view = view_of(style, 4);
        ASSERT_EQ(view.size(), original.size());
        // The first draw keeps its numbers; under "变换1" the second keeps its set, ascending (map
        // row 1 is the zone in order).
        EXPECT_EQ(view[0], original[0]) << style;
        std::vector<int32_t> second = original[1];
        std::sort(second.begin(), second.end());
        if (style == 1) {
            EXPECT_EQ(view[1], second);
        }
        // A map row holds each number of the zone once, so different drawn numbers must give
        // different values.
        for (const std::vector<int32_t>& row : view) {
            ASSERT_TRUE(std::is_sorted(row.begin(), row.end())) << style;
            ASSERT_GE(row.front(), 1);
            ASSERT_LE(row.back(), 33);
            ASSERT_EQ(std::adjacent_find(row.begin(), row.end()), row.end()) << "values repeat";
        }
    }
}

TEST_F(data_transform_test, the_second_shuffle_sets_the_styles_apart) {
    use_history("ssq.txt", ssq_type());
    // Both calls use shuffle index 1, so the style alone can make the difference. For the views to
    // be comparable, a call must start from the stored draws and not from the view the previous
    // one left.
    const auto first = view_of(1, 1);
    const auto second = view_of(2, 1);
    EXPECT_NE(first, second);
    // Item 40 of 33 numbers shuffles with index ((40 - 2) mod 33) + 1 = 6, as item 7 does.
    EXPECT_EQ(view_of(40, 1), view_of(7, 1));
    // Item 6 shuffles with index ((6 - 2) mod 33) + 1 = 5, one less than item 40.
    EXPECT_NE(view_of(40, 1), view_of(6, 1));
    // "原始数据" builds the map yet leaves the draws as they were.
    rebuild_work_set();
    const auto rebuilt = view_rows();
    EXPECT_TRUE(apply_transform(0, 1));
    EXPECT_EQ(transform_map_set.record_count(), work_set.record_count());
    EXPECT_EQ(view_rows(), rebuilt);
}

TEST_F(data_transform_test, small_parameters_are_constants_larger_ones_name_indicators) {
    use_history("ssq.txt", ssq_type());
    prepare_evaluation_context();
    // Larger parameters count through the sets in order, system sets before own ones, so both
    // lists and their counts are emptied to make the positions below known.
    indicator_sets.system_sets.clear();
    indicator_sets.own_sets.clear();
    indicator_sets.system_count = 0;
    indicator_sets.own_count = 0;
    tzbcollect_node& set = indicator_sets.add_system_set("测试");
    set.add("5", "常数五");
    set.add("z_hz", "和值");
    indicator_sets.add_own_set("自选").add("zz_no_such_code", "无此指标");
    // With six main numbers the first indicator is parameter 7, here the code 5; 8 and 9 follow,
    // the latter from the own set. Parameter 10 is past the last indicator and falls back to 1.
    EXPECT_EQ(transform_formula_text(3), "3");
    EXPECT_EQ(transform_formula_text(7), "5");
    EXPECT_EQ(transform_formula_text(8), "z_hz");
    EXPECT_EQ(transform_formula_text(9), "zz_no_such_code");
    EXPECT_EQ(transform_formula_text(10), "1");

    // Every draw shuffled with the same index: the compiled constant gives the constant's map.
    EXPECT_EQ(view_of(1, 7), view_of(1, 5));
    EXPECT_NE(view_of(1, 8), view_of(1, 5));
    EXPECT_EQ(view_of(1, 10), view_of(1, 1));

    // A formula that does not compile: the message, the original draws and no transform in force.
    rebuild_work_set();
    const auto original = view_rows();
    // A transform is marked as in force beforehand, so the 0 expected at the end shows that the
    // failed change reset it.
    data_transform_index = 3;
    std::vector<int32_t> selected;
    EXPECT_FALSE(change_transform(3, 9, selected));
    EXPECT_TRUE(messages_.saw(transform_formula_failed_text("zz_no_such_code")));
    EXPECT_EQ(view_rows(), original);
    EXPECT_EQ(data_transform_index, 0);
}

TEST_F(data_transform_test, selection_and_forecast_row_follow_a_change_of_transform) {
    use_history("ssq.txt", ssq_type());
    std::vector<int32_t> selected;
    ASSERT_TRUE(change_transform(1, 2, selected));
    EXPECT_EQ(data_transform_index, 1);
    // Values 1..6 of the view stand for drawn numbers that the next transform shows elsewhere.
    number_grid_model grid;
    grid.fill(false);
    grid.select({1, 2, 3, 4, 5, 6});
    std::vector<int32_t> drawn;
    // The lookup goes through the current map, so it has to happen before the next
    // change_transform builds another.
    for (const int32_t v : grid.selected_numbers()) drawn.push_back(drawn_number_of_value(v));
    std::sort(drawn.begin(), drawn.end());
    ASSERT_TRUE(grid.selection_to_forecast());
    // Counted after selection_to_forecast, so rows is also the number of the forecast row.
    const int32_t rows = work_set.record_count();

    // change_transform rewrites selected in place: values of the old view go in, and values of the
    // new view for the same drawn numbers come out.
    selected = grid.selected_numbers();
    ASSERT_TRUE(change_transform(5, 2, selected));
    EXPECT_EQ(data_transform_index, 5);
    std::vector<int32_t> drawn_after;
    for (const int32_t v : selected) drawn_after.push_back(drawn_number_of_value(v));
    std::sort(drawn_after.begin(), drawn_after.end());
    EXPECT_EQ(drawn_after, drawn);
    EXPECT_NE(selected, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

    // The forecast row is still there and stands for the same drawn numbers.
    ASSERT_EQ(work_set.record_count(), rows);
    EXPECT_EQ(std::as_const(work_set).row(rows).fields[0], forecast_issue);
    // Under style 0 a value is the drawn number itself, so the forecast row and the selection can
    // be compared with drawn directly, without a lookup.
    ASSERT_TRUE(change_transform(0, 2, selected));
    EXPECT_EQ(main_numbers(rows), drawn);
    EXPECT_EQ(data_transform_index, 0);
    EXPECT_EQ(selected, drawn);
}

TEST_F(data_transform_test, value_lines_show_the_map_row_before_the_period) {
    use_history("ssq.txt", ssq_type());
    ASSERT_TRUE(apply_transform(1, 1));
    const std::vector<std::string> periods = transform_value_periods();
    ASSERT_EQ(periods.size(), static_cast<std::size_t>(work_set.record_count()) + 1);
    EXPECT_EQ(periods.back(), transform_next_period_item);
    EXPECT_EQ(periods.front(), "2003001");

    // The first argument is the period's position in the list from 0, so position 1, the second
    // draw, reads map row 1.
    const std::vector<std::string> first = transform_value_lines(1, periods[1]);
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0].rfind("变值：01  02  03  ", 0), 0U);
    EXPECT_EQ(first[1].rfind("原值：01  02  03  ", 0), 0U);  // map row 1 is the zone ascending
    EXPECT_EQ(first[1].size(), first[0].size());
    const tdm_record& last = std::as_const(transform_map_set).row(transform_map_set.record_count());
    // The extra item at the end has position record_count and so reads the last map row, the one
    // that applies to the coming draw.
    const std::vector<std::string> next = transform_value_lines(static_cast<int>(periods.size()) - 1, periods.back());
    EXPECT_EQ(
        next[1].rfind("原值：" + format_ball_number(last.fields[1]) + "  " + format_ball_number(last.fields[2]), 0),
        0U);
    // The first draw has no map row before it; its lines show the last row, the same as for the
    // next period.
    EXPECT_EQ(transform_value_lines(0, periods[0])[1], next[1]);
}

TEST_F(data_transform_test, zones_from_zero_do_not_fit_the_map) {
    use_history("fc3d.txt", fc3d_type());
    EXPECT_FALSE(transform_fits_zone());
    use_history("ssq.txt", ssq_type());
    EXPECT_TRUE(transform_fits_zone());
}

TEST_F(data_transform_test, a_history_without_draws_transforms_its_placeholder_row) {
    use_history("ssq.txt", ssq_type());
    // This empties the stored draws but not work_set, which keeps the old history until
    // change_transform rebuilds it.
    base_set.clear(false);
    std::vector<int32_t> selected{3};
    EXPECT_TRUE(change_transform(2, 1, selected));
    ASSERT_EQ(work_set.record_count(), 1);  // the rebuild's placeholder draw 1..6
    EXPECT_EQ(transform_map_set.record_count(), 1);
    EXPECT_EQ(main_numbers(1), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(selected.size(), 1U);
    EXPECT_EQ(transform_value_periods(), (std::vector<std::string>{"1", transform_next_period_item}));
    EXPECT_EQ(transform_value_lines(0, "1")[1].size(), transform_value_lines(0, "1")[0].size());
}
