// 关联统计 and the 关联分析 grid: which draws match a group or the conditions, what follows them,
// the memo lines, the columns and counts of the grid, a column as a series, the export of the next
// draws, and both over the real 双色球 history.
#include <gtest/gtest.h>

#include <numeric>

#include "charts/association_grid.h"
#include "charts/association_stats.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

class association : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_type_ = lottery_types[cur_lottery_type];
        lottery_types[cur_lottery_type].main_label = "红号";
        lottery_types[cur_lottery_type].extra_label = "蓝号";
        lottery_types[cur_lottery_type].lotto_style = 1;
    }
    void TearDown() override {
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    // Five 3 + 1 draws, issues 1..5.
    void use_small() {
        use_draws(3, 1, {{1, 5, 9, 2}, {5, 6, 7, 3}, {2, 5, 8, 2}, {1, 2, 3, 4}, {5, 8, 9, 1}}, 1, 9, 4);
    }
    static association_span span(int32_t from, int32_t to, int32_t n, int32_t f) { return {from, to, n, f}; }
    tcpstyle saved_type_;
};

std::vector<int32_t> counts_of(const std::optional<std::vector<int32_t>>& c) { return c ? *c : std::vector<int32_t>{}; }

TEST_F(association, all_any_matches_every_draw_and_counts_the_next_draws) {
    use_small();
    const association_group any;
    // N = 1, F = 1: the number frequencies of the draws after each draw of the range.
    EXPECT_EQ(counts_of(count_association(work_set, any, 3, 1, 9, span(1, 5, 1, 1))),
              (std::vector<int32_t>{1, 2, 1, 0, 3, 1, 1, 2, 1}));
    // F = 0 counts the matching draw itself first: every draw once, the later ones again.
    EXPECT_EQ(counts_of(count_association(work_set, any, 3, 1, 9, span(1, 5, 1, 0))),
              (std::vector<int32_t>{2, 2, 1, 0, 4, 1, 1, 2, 2}));
    // The counting never passes the end issue: the newest match counts fewer following draws.
    EXPECT_EQ(counts_of(count_association(work_set, any, 3, 1, 9, span(1, 3, 5, 1))),
              (std::vector<int32_t>{0, 2, 0, 0, 3, 1, 1, 2, 0}));
    // A start after the end walks nothing; an end issue no draw has counts nothing at all.
    EXPECT_EQ(counts_of(count_association(work_set, any, 3, 1, 9, span(4, 2, 1, 1))), std::vector<int32_t>(9, 0));
    EXPECT_FALSE(count_association(work_set, any, 3, 1, 9, span(1, 77, 1, 1)));
}

TEST_F(association, group_positions_unpositioned_matching_and_issue_tail) {
    use_small();
    struct case_row {
        std::array<int32_t, 3> first;  // group positions 1..3
        bool unpositioned;
        int32_t tail;
        std::vector<int32_t> matching;  // issues
    } cases[] = {
        {{5, -1, -1}, false, -1, {2, 5}},      {{-1, 5, -1}, false, -1, {1, 3}},
        {{-1, 5, -1}, true, -1, {1, 2, 3, 5}}, {{5, 5, -1}, true, -1, {}},  // each drawn number serves one position
        {{5, 9, -1}, true, -1, {1, 5}},        {{-1, -1, -1}, false, 3, {3}},
    };
    for (const case_row& c : cases) {
        association_group g;
        for (int p = 0; p < 3; ++p) g.numbers[static_cast<std::size_t>(p + 1)] = c.first[static_cast<std::size_t>(p)];
        g.unpositioned = c.unpositioned;
        g.issue_tail = c.tail;
        std::vector<int32_t> got;
        for (int32_t r = 1; r <= work_set.record_count(); ++r)
            if (association_group_matches(work_set.row(r), g, 3)) got.push_back(work_set.row(r).fields[0]);
        EXPECT_EQ(got, c.matching) << c.first[0] << "," << c.first[1] << " unpositioned " << c.unpositioned;
    }
    // Positions past the main count are ignored here (the extra number 2 at position 4 is not looked at).
    association_group g;
    g.numbers[4] = 7;
    g.numbers[7] = 7;
    EXPECT_TRUE(association_group_matches(work_set.row(1), g, 3));
}

TEST_F(association, memo_lines_name_the_group_and_order_by_count) {
    association_group g;
    g.numbers[1] = 5;
    const std::vector<int32_t> counts{1, 3, 0, 3};
    const auto lines = association_memo(g, 6, true, 1, counts, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "号码组05，all，all，all，all，all，定位，期号尾：all");
    EXPECT_EQ(lines[1], "以上号码组与其它号码的关联情况如下（格式：号码（次数））：");
    EXPECT_EQ(lines[2], "01（1），02（3），03（0），04（3），");
    g.unpositioned = true;
    g.issue_tail = 7;
    const auto sorted = association_memo(g, 3, false, 0, counts, true);
    EXPECT_EQ(sorted[0], "号码组5，all，all，不定位，期号尾：7");
    EXPECT_EQ(sorted[2], "1（3），3（3），0（1），2（0），");
}

TEST_F(association, grid_of_every_draw_has_one_next_draw_fewer) {
    use_small();
    const association_grid grid = build_association_grid(work_set, {}, {}, 3, 1);
    EXPECT_EQ(grid.half_width(), 5);
    EXPECT_EQ(grid.column_count(), 10);
    EXPECT_EQ(grid.match_count(), 5);
    EXPECT_EQ(grid.next_count(), 4);
    EXPECT_EQ(grid.counts_text(), "本期系列共有5条;下期系列共有4条");
    EXPECT_EQ(grid.header(0), "本期期号");
    EXPECT_EQ(grid.header(1), "红号1");
    EXPECT_EQ(grid.header(4), "蓝号");  // one extra number: the label alone
    EXPECT_EQ(grid.header(5), "下期期号");
    EXPECT_EQ(grid.header(9), "蓝号");
    EXPECT_EQ(grid.cell(0, 0), "1");
    EXPECT_EQ(grid.cell(0, 2), "05");
    EXPECT_EQ(grid.cell(0, 5), "2");
    EXPECT_EQ(grid.cell(0, 6), "05");
    EXPECT_EQ(grid.cell(4, 5), "");  // the newest draw has no next draw
    EXPECT_EQ(grid.cell(4, 6), "");
    EXPECT_EQ(work_set.rec_no(), 5);
}

TEST_F(association, conditions_compare_positions_tail_and_extra_numbers) {
    use_small();
    const auto matching = [](const association_grid& g) {
        std::vector<int32_t> issues;
        for (const association_row& r : g.rows) issues.push_back(r.now.issue);
        return issues;
    };
    association_conditions c;
    c.positions[0] = 5;
    c.positions[1] = 5;
    c.unpositioned = true;  // both combos may match the same drawn 05
    EXPECT_EQ(matching(build_association_grid(work_set, c, {}, 3, 1)), (std::vector<int32_t>{1, 2, 3, 5}));
    association_conditions extra;
    extra.positions[3] = 2;  // position 4 on a 3 + 1 type is the extra number
    extra.unpositioned = true;
    EXPECT_EQ(matching(build_association_grid(work_set, extra, {}, 3, 1)), (std::vector<int32_t>{1, 3}));
    association_conditions tail;
    tail.issue_tail = 4;
    EXPECT_EQ(matching(build_association_grid(work_set, tail, {}, 3, 1)), (std::vector<int32_t>{4}));

    EXPECT_TRUE(association_combo_value("all").acceptable);
    EXPECT_FALSE(association_combo_value("all").number);
    EXPECT_EQ(association_combo_value("07").number, 7);
    EXPECT_FALSE(association_combo_value("x7").acceptable);
    EXPECT_FALSE(association_combo_value("").acceptable);
}

TEST_F(association, indicators_add_columns_and_filter_by_their_values) {
    use_small();
    prepare_evaluation_context();
    work_set.last();
    const tnode_cell first = formula_compiler.compile("z_num1");
    const tnode_cell sum = formula_compiler.compile("z_num1+z_num2");
    ASSERT_FALSE(first.is_nil());
    ASSERT_FALSE(sum.is_nil());
    const association_grid all =
        build_association_grid(work_set, {}, {{&first, {}}, {&sum, {}}}, 3, 1);  // no values: no filter
    EXPECT_EQ(all.match_count(), 5);
    EXPECT_EQ(all.half_width(), 7);
    EXPECT_EQ(all.header(5), "指标1");
    EXPECT_EQ(all.header(6), "指标2");
    EXPECT_EQ(all.header(13), "指标2");
    EXPECT_EQ(all.cell(0, 6), "6");
    EXPECT_EQ(all.cell(0, 13), "11");  // the next draw's value
    const association_grid some = build_association_grid(work_set, {}, {{&first, {1}}}, 3, 1);
    ASSERT_EQ(some.match_count(), 2);
    EXPECT_EQ(some.rows[1].now.issue, 4);
    EXPECT_EQ(some.cell(1, 6), "5");  // the draw after issue 4 starts with 5
}

TEST_F(association, a_column_becomes_a_series_of_its_half) {
    use_small();
    const association_grid grid = build_association_grid(work_set, {}, {}, 3, 1);
    EXPECT_FALSE(association_column_series(grid, 0));
    EXPECT_FALSE(association_column_series(grid, 5));
    EXPECT_FALSE(association_column_series(grid, 10));
    const auto left = association_column_series(grid, 1);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->values, (std::vector<int32_t>{1, 5, 2, 1, 5}));
    EXPECT_EQ(left->value_min, 1);
    EXPECT_EQ(left->value_max, 5);
    const auto right = association_column_series(grid, 6);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->values, (std::vector<int32_t>{5, 2, 1, 5}));  // the next draws only
    EXPECT_EQ(right->draws.front().issue, 2);
    EXPECT_EQ(right->draws.front().numbers, (std::vector<int32_t>{5, 6, 7, 3}));
    // A constant series spans main-count values.
    use_draws(3, 0, {{4, 5, 6}, {4, 7, 8}});
    const auto constant = association_column_series(build_association_grid(work_set, {}, {}, 3, 0), 1);
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant->value_min, 4);
    EXPECT_EQ(constant->value_max, 6);
}

TEST_F(association, export_writes_the_next_issue_and_six_or_seven_cells) {
    use_small();
    const association_grid grid = build_association_grid(work_set, {}, {}, 3, 1);
    const std::string seven = association_next_export(grid, 7);
    EXPECT_EQ(seven.substr(0, seven.find('\r')), "2 05 06 07 03    ");  // cells past the grid stay empty
    EXPECT_EQ(std::count(seven.begin(), seven.end(), '\n'), 4);
    const std::string six = association_next_export(grid, 6);
    EXPECT_EQ(six.substr(0, six.find('\r')), "2 05 06 07 03   ");
}

TEST_F(association, real_history_counts_add_up) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const int32_t r = work_set.record_count();
    const association_grid grid = build_association_grid(work_set, {}, {}, 6, 1);
    EXPECT_EQ(grid.match_count(), r);
    EXPECT_EQ(grid.next_count(), r - 1);
    const auto counts =
        count_association(work_set, {}, 6, 1, 33, {work_set.row(1).fields[0], work_set.row(r).fields[0], 1, 1});
    ASSERT_TRUE(counts);
    EXPECT_EQ(std::accumulate(counts->begin(), counts->end(), int64_t{0}), int64_t{6} * (r - 1));
    // The draws after those holding 01 in first place, counted both ways.
    association_group g;
    g.numbers[1] = 1;
    association_conditions c;
    c.positions[0] = 1;
    const association_grid ones = build_association_grid(work_set, c, {}, 6, 1);
    std::vector<int32_t> expected(33, 0);
    for (const association_row& row : ones.rows)
        if (row.next)
            for (int i = 0; i < 6; ++i)
                ++expected[static_cast<std::size_t>(row.next->numbers[static_cast<std::size_t>(i)] - 1)];
    EXPECT_EQ(counts_of(count_association(work_set, g, 6, 1, 33,
                                          {work_set.row(1).fields[0], work_set.row(r).fields[0], 1, 1})),
              expected);
    EXPECT_GT(ones.match_count(), 100);
}

}  // namespace
