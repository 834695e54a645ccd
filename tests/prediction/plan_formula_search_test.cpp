// The formula search of the search plans: the generator's shapes, the judgement of a formula as
// the engine judges a plan, the filters (a formula without a finished plan fails them all), the
// same list on 1 and 8 workers, and the grid's sort, digit count and library entry.
#include "prediction/plan_formula_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "formula/evaluation_context.h"
#include "prediction/search_plan_engine.h"
#include "store/draw_tables.h"
#include "store/history_snapshot.h"
#include "store/lottery_types.h"
#include "support/store/work_set_fixture.h"

namespace {

class plan_formula_search_test : public work_set_fixture {
protected:
    // Loads the three-digit history (digits 0 to 9, no extra number) and then prepares the
    // evaluation context. The tests that judge or search formulas call it first, because they need
    // draws to evaluate against; the others work on values they build themselves.
    void fc3d() {
        use_history("fc3d.txt", 3, 0, 0, 9, 0);
        prepare_evaluation_context();
    }
    static std::size_t count_of(const std::string& text, char c) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
    }
};

// The random source has a fixed seed, but the checks look only at the shape of the text, so they
// hold whatever numbers the generator draws.
TEST_F(plan_formula_search_test, the_generator_makes_one_formula_per_ten_values_in_each_group) {
    std::mt19937_64 random(3);
    const std::string ten = generate_plan_formula(random, 10, 1);
    EXPECT_EQ(count_of(ten, '$'), 0U);
    EXPECT_EQ(count_of(ten, '~'), 0U);
    EXPECT_EQ(ten.rfind("ref(((", 0), 0U);
    EXPECT_EQ(ten.substr(ten.size() - 4), "),1)");
    // 33 values need four formulas (10 + 10 + 10 + 3), and four formulas are joined by three '$'.
    EXPECT_EQ(count_of(generate_plan_formula(random, 33, 1), '$'), 3U);
    const std::string three = generate_plan_formula(random, 10, plan_formula_group_count("直选复式"));
    // '~' parts the groups and '$' the formulas inside a group, so three groups show two '~'.
    EXPECT_EQ(count_of(three, '~'), 2U);
    EXPECT_EQ(plan_formula_group_count("十个位复式"), 2);
    EXPECT_EQ(plan_formula_group_count("不定位胆码"), 1);
}

TEST_F(plan_formula_search_test, a_formula_without_a_finished_plan_fails_every_filter) {
    plan_formula_stats none;
    none.left = 1;
    EXPECT_FALSE(plan_accuracy(none));
    plan_search_filters open;
    // A lower bound of 0 admits every accuracy that exists, so the refusal below shows that a
    // missing accuracy is not treated as 0%.
    open.accuracy_from = 0;
    EXPECT_FALSE(plan_passes(none, open));
    plan_formula_stats some;
    some.finished = 3;
    some.wrong = 1;
    some.max_wrong_run = 1;
    // Two of three finished plans were right: 2 / 3 = 66.67%, rounded to one decimal.
    EXPECT_DOUBLE_EQ(*plan_accuracy(some), 66.7);
    EXPECT_TRUE(plan_passes(some, open));
    open.max_wrong = 0;
    EXPECT_FALSE(plan_passes(some, open));
    // The wrong-run limit is lifted first, so that only the range 2..5 can cause the next refusal;
    // left was not set on this formula.
    open.max_wrong.reset();
    open.left = plan_range_filter{2, 5};
    EXPECT_FALSE(plan_passes(some, open));
}

TEST_F(plan_formula_search_test, a_formula_is_judged_as_the_engine_judges_its_plans) {
    fc3d();
    plan_search_settings s;
    s.item_type = "不定位胆码";
    s.hmgs = 3;
    s.zq = 2;
    s.draws = 30;
    const plan_formula_stats st = judge_plan_formula(work_set_snapshot(), "ref(z_hz,1)*7.3", s);
    ASSERT_FALSE(st.faulty);
    // Runs of zero plans would satisfy the upper bounds too, so at least one finished plan is
    // demanded.
    EXPECT_GT(st.finished, 0);
    EXPECT_LE(st.wrong, st.finished);
    EXPECT_GE(st.left, 1);
    // Three numbers with two commas between them make five characters.
    EXPECT_EQ(st.prediction.size(), 5U);  // "d,d,d"
    // A plan finishes at its first hit or after its period: at most 30 plans over 30 draws.
    EXPECT_LE(st.finished, 30);
    // An unknown code is reported through the faulty flag and not by an exception, so a caller
    // must read the flag before using the counts.
    EXPECT_TRUE(judge_plan_formula(work_set_snapshot(), "no_such_code", s).faulty);
}

TEST_F(plan_formula_search_test, group_base_predictions_are_group_codes) {
    fc3d();
    plan_search_settings s;
    s.item_type = "组选大底";
    s.hmgs = 5;
    s.zq = 3;
    s.draws = 20;
    s.sort = true;
    const plan_formula_stats st = judge_plan_formula(work_set_snapshot(), "ref(z_hz,1)*37.3$ref(z_kd,1)*3.7", s);
    ASSERT_FALSE(st.faulty);
    std::string code;
    // The index runs one past the end so that the last code, which has no comma after it, is
    // checked as well. The length test comes first in the condition and keeps that extra step from
    // reading a character. An empty prediction fails too, as its only code has length 0.
    for (std::size_t i = 0; i <= st.prediction.size(); ++i) {
        if (i < st.prediction.size() && st.prediction[i] != ',') {
            code += st.prediction[i];
            continue;
        }
        ASSERT_EQ(code.size(), 3U) << st.prediction;
        // A group code ignores order, so its digits stand in non-descending order: 112 is
        // accepted, 211 is not.
        EXPECT_TRUE(code[0] <= code[1] && code[1] <= code[2]) << code;
        code.clear();
    }
}

TEST_F(plan_formula_search_test, a_seed_gives_the_same_list_on_one_and_eight_workers) {
    fc3d();
    // The count is compared again at the end, because a search runs on a snapshot and must leave
    // the working set's records as they were.
    const int32_t rows = work_set.record_count();
    plan_search_settings s;
    s.item_type = "不定位胆码";
    s.hmgs = 3;
    s.zq = 2;
    s.draws = 50;
    s.wanted = 6;
    s.seed = 42;
    s.filters.accuracy_from = 60;
    const plan_search_outcome one = search_plan_formulas(work_set_snapshot(), s, 1, nullptr);
    const plan_search_outcome eight = search_plan_formulas(work_set_snapshot(), s, 8, nullptr);
    ASSERT_EQ(one.found.size(), 6U);
    ASSERT_EQ(eight.found.size(), 6U);
    for (std::size_t i = 0; i < one.found.size(); ++i) {
        // Comparing whole rows covers the formula, its figures and its prediction, and going by
        // index makes the order part of the promise.
        EXPECT_EQ(plan_result_row_of(one.found[i]), plan_result_row_of(eight.found[i]));
        // Reading the accuracy without a check is allowed here, since the filter of 60 refuses
        // formulas that have none.
        EXPECT_GE(*plan_accuracy(one.found[i].stats), 60.0);
    }
    EXPECT_EQ(work_set.record_count(), rows);
}

TEST_F(plan_formula_search_test, a_header_sorts_ascending_then_descending_and_a_new_column_ascending) {
    const auto row = [](const char* accuracy, const char* plans, const char* prediction) {
        plan_result_row r;
        r[0] = "f";
        r[1] = accuracy;
        r[2] = plans;
        r[9] = prediction;
        return r;
    };
    std::vector<plan_result_row> rows{row("90", "12", "5,6"), row("100", "3", "1,2"), row("95.5", "7", "3,4")};
    // -1 means that no column is held as sorted ascending, so the next sort of any sortable column
    // goes upwards.
    int32_t sort_column = -1;
    // Takes the rows by reference, so each call shows the order left by the latest sort.
    const auto column = [&](int c) {
        std::vector<std::string> out;
        for (const plan_result_row& r : rows) out.push_back(r[static_cast<std::size_t>(c)]);
        return out;
    };
    sort_plan_rows(rows, 1, sort_column);
    EXPECT_EQ(column(1), (std::vector<std::string>{"90", "95.5", "100"}));  // as numbers, not text
    EXPECT_EQ(sort_column, 1);
    // The second sort on the same column goes downwards and sets the state back to -1, which is
    // why the third one goes upwards again.
    sort_plan_rows(rows, 1, sort_column);
    EXPECT_EQ(column(1), (std::vector<std::string>{"100", "95.5", "90"}));
    EXPECT_EQ(sort_column, -1);
    sort_plan_rows(rows, 1, sort_column);
    EXPECT_EQ(column(1), (std::vector<std::string>{"90", "95.5", "100"}));
    sort_plan_rows(rows, 9, sort_column);
    EXPECT_EQ(column(9), (std::vector<std::string>{"1,2", "3,4", "5,6"}));
    EXPECT_EQ(sort_column, 9);
    // Column 0, the formula, is not sortable: the call leaves the remembered column at 9.
    sort_plan_rows(rows, 0, sort_column);
    EXPECT_EQ(sort_column, 9);
}

TEST_F(plan_formula_search_test, digit_counts_and_the_library_entry) {
    // Digits are counted, not numbers: 0 occurs in 01 and 05, 1 in 01 and 12, and 2 and 5 once
    // each.
    const std::array<int32_t, 10> counts = prediction_digit_counts({"01,05,12"});
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[3], 0);
    // The cells follow the grid's column order: formula, accuracy, finished, wrong, left, longest
    // and current wrong run, longest and current right run, prediction. The sentence checked below
    // takes its figures from these positions.
    const plan_result_row r{"ref(z_hz,1)", "66.7", "3", "1", "2", "1", "0", "2", "1", "01,05"};
    const tzhgl_ssjh_gs_library e = plan_library_entry_of(r, {"胆码", "定码", "双色球", "2026001", 2, 5, 2026096, 96});
    EXPECT_EQ(e.formula, "ref(z_hz,1)");
    EXPECT_EQ(e.kind, 100);
    EXPECT_EQ(e.plan_type, "胆码");
    EXPECT_EQ(e.number_count, 2);
    EXPECT_EQ(e.plan_period, 5);
    EXPECT_EQ(e.history_stats,
              "从2026001期到2026096期（共96期）的统计结果：当前共有3个计划，其中错误1个，正确率：66.7%，剩余期数2期，"
              "最大连错1个,当前连错0个,最大连对2个，当前连对1个。");
}

}  // namespace
