// The same evaluations over the real 双色球 history give the same values on one thread, on eight
// and without a job: every fixed code, the families, compiled formulas of each function family
// (aggregate, draw filter, combination, class and shape, matrix), a float formula and the
// statistics routines, each worker on its own copy of the working set; and the series of every
// code and family, computed on one and on eight threads, hold the values of the plain walk.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula/codes/indicator_codes.h"
#include "stats/work_set_statistics.h"
#include "store/draw_tables.h"
#include "store/evaluation_job.h"
#include "formula/draw_values.h"
#include "formula/evaluation_context.h"
#include "formula/float_formula_compiler.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "formula/functions_combine.h"
#include "formula/functions_draw_filter.h"
#include "formula/functions_matrix.h"
#include "formula/tmycompiler.h"
#include "support/store/work_set_fixture.h"

namespace {

#define F6 "z_num1,z_num2,z_num3,z_num4,z_num5,z_num6"

// Family codes: the numeric ones, and the formula ones that evaluate prediction formulas on this
// and earlier draws through the interpreter.
const char* const family_codes[] = {
    // clang-format off
    "c_cz_1",  "c_hz_34",           "c_xw_cz_0",        "c_xw_hz_33",          "c_ylz_1_0_5",
    "c_gqch_0_1_3", "c_twyc_1_2_1", "c_fq_0_4_2",       "c_ys_1_3_0",          "c_lwr_30_2_4",
    "c_same_0_10_2", "c_2zbzh_z_num1|z_num2:10", "c_3zbzh_z_hz|z_num1|[-1]z_num6:25",
    "c_3zbzh_z_num1|z_num2|z_num3:34", "c_zhfx_z_num1|z_num2|z_num3|z_num4:5", "c_zhfx_z_hz|[-2]z_hz:27",
    // clang-format on
};

// Condition formulas of each function family and of the operators.
const char* const condition_formulas[] = {
    "(z_hz>100)&(z_kd<25)#(z_num1%3=0)",
    "combine_cond(z_hz>90,z_kd<25,z_num1%2=1,(z_hz%10>2)&(z_hz%10<8),0,1)",
    "combine(" F6 ",10)",
    "combine_num_ylz(" F6 ",7)",
    "combine_cs(" F6 ",10,1,2,0)",
    "combine_lwr(" F6 ",10,0,2,0,1)",
    "dx(z_hz)+lwr(z_hz)*10+fgz(z_hz)*100",
    "e_lgc(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,1,0)",
    "e_lwr(z_num1,z_num2,z_num3,0,0,0,10,1,3)",
    "e_3zbxt(z_num1,z_num2,z_num3,34)+e_2zbxt(z_hz,z_kd,10)*100",
    "e_hns_khkn(2,11,3)",
    "e_hns_khkn_dynamic(2,11,3,0,1,0,30)",
    "e_hns_zhxt_dynamic(0,3,11,0,0,1,0)",
    "ylz(z_hz%10)+ma(z_hz,5)*100",
    "count(z_hz>100,20)+zf(z_hz)*100",
    "mid(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6)",
    "e_fq(0,3,1)+e_ylz(0,0,4)*10+e_cs(10,2,3)*100",
    "e_zblwr(z_hz%10,30,2,5)+e_zbfq_auto(z_hz,5,21,183)*10",
    "e_gqch(0,0,2)+e_twyc(0,0,0)*10",
};

const char* const float_formulas[] = {
    "roundto(abs(z_hz-ref(z_hz,1))/(ref(z_hz,2)+1)*100,-2)+z_num1%3+(z_kd>20)/7",
};

// What one draw gives: a value per evaluation, an error marked as such.
constexpr double raised = -1e300;

class thread_identity_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33);
        register_aggregate_functions();
        register_draw_filter_functions();
        register_combine_functions();
        register_class_functions();
        register_matrix_functions();
        prepare_evaluation_context();
        for (const char* text : condition_formulas) {
            trees.push_back(formula_compiler.compile(text));
            ASSERT_TRUE(trees.back()) << text;
        }
        for (const char* text : float_formulas) {
            float_trees.push_back(compile_float_formula(text));
            ASSERT_TRUE(float_trees.back()) << text;
        }
    }

    template <class Evaluate>
    static void add(std::vector<double>& out, Evaluate evaluate) {
        try {
            out.push_back(static_cast<double>(evaluate()));
        } catch (const std::exception&) {
            out.push_back(raised);
        }
    }

    // Everything evaluated on the current draw of the thread's working set.
    std::vector<double> draw_values() const {
        std::vector<double> v;
        for (const fixed_indicator& f : fixed_indicators()) add(v, [&] { return get_zb_value(f.code); });
        for (const char* code : family_codes) add(v, [&] { return get_zb_value(code); });
        for (const tnode_cell& tree : trees) add(v, [&] { return evaluate_cell(tree); });
        for (const tnode_cell_float& tree : float_trees) add(v, [&] { return evaluate_cell(tree); });

        const int32_t row = active_work_set().rec_no();
        std::array<int32_t, 50> omissions{};
        main_number_omissions(omissions);
        for (int n = 1; n <= 33; ++n) v.push_back(omissions[static_cast<std::size_t>(n)]);
        int32_t min = 0;
        int32_t max = 0;
        formula_range_min_max(trees[0], row - 30, row, min, max);
        v.insert(v.end(), {double(min), double(max)});
        tgs_range_min_max("[-1]z_hz+z_hz", row - 20, row, min, max);
        v.insert(v.end(), {double(min), double(max)});
        const std::span<const tnode_cell> hits(&trees[0], 1);
        add(v, [&] { return count_hits_by_formula(1, hits, 1, std::max(1, row - 100)); });
        int32_t max_gap = 0;
        int32_t average_gap = 0;
        omission_stats_by_field(3, 1, std::max(1, row - 200), 1, 10, max_gap, average_gap);
        v.insert(v.end(), {double(max_gap), double(average_gap)});
        const std::string texts = text_same_tail_groups() + "|" + text_neighbour_numbers();
        v.push_back(static_cast<double>(std::hash<std::string>{}(texts) % 1000000007u));
        return v;
    }

    std::vector<std::vector<double>> on_threads(int threads) const {
        return run_job_over_rows<std::vector<double>>(work_set, threads, [this](t_s_dm&) { return draw_values(); });
    }

    // The fixed codes, then the family codes, as draw_values() begins.
    static std::vector<std::string_view> series_codes() {
        std::vector<std::string_view> codes;
        for (const fixed_indicator& f : fixed_indicators()) codes.push_back(f.code);
        for (const char* code : family_codes) codes.emplace_back(code);
        return codes;
    }

    // One series per code, the codes shared out over the threads; a draw that raised is `raised`.
    static std::vector<std::vector<double>> series_on_threads(int threads) {
        const std::vector<std::string_view> codes = series_codes();
        return run_job<std::vector<double>>(
            work_set, static_cast<int32_t>(codes.size()), threads, [&](t_s_dm& own, int32_t i) {
                const value_series<int32_t> s = series_of(codes[static_cast<std::size_t>(i)], own);
                std::vector<double> v(s.values.begin(), s.values.end());
                for (const draw_error& e : s.errors) v[static_cast<std::size_t>(e.row - 1)] = raised;
                return v;
            });
    }

    std::vector<tnode_cell> trees;
    std::vector<tnode_cell_float> float_trees;
};

TEST_F(thread_identity_test, one_thread_and_eight_give_the_values_of_a_plain_walk) {
    const int32_t rows = work_set.record_count();
    ASSERT_EQ(rows, 3493);
    work_set.set_rec_no(rows - 5);
    const int32_t row_before = work_set.rec_no();

    std::vector<std::vector<double>> plain;
    for (int32_t r = 1; r <= rows; ++r) {
        work_set.set_rec_no(r);
        plain.push_back(draw_values());
    }
    work_set.set_rec_no(row_before);

    const auto one = on_threads(1);
    const auto eight = on_threads(8);
    ASSERT_EQ(one.size(), plain.size());
    ASSERT_EQ(eight.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(one[i], plain[i]) << "row " << i + 1 << " on one thread";
        ASSERT_EQ(eight[i], plain[i]) << "row " << i + 1 << " on eight threads";
    }
    EXPECT_EQ(work_set.rec_no(), row_before);

    // Series: draw r of code c is the plain walk's value of c on draw r, on one thread and on eight.
    for (int threads : {1, 8}) {
        const auto series = series_on_threads(threads);
        ASSERT_EQ(series.size(), series_codes().size());
        for (std::size_t c = 0; c < series.size(); ++c) {
            ASSERT_EQ(series[c].size(), plain.size());
            for (std::size_t r = 0; r < plain.size(); ++r)
                ASSERT_EQ(series[c][r], plain[r][c]) << series_codes()[c] << " draw " << r + 1 << " on " << threads;
        }
    }
    EXPECT_EQ(work_set.rec_no(), row_before);

    // The walk really evaluated: most values are not errors and the values vary over the draws.
    std::size_t errors = 0;
    for (double x : plain.back()) errors += x == raised;
    EXPECT_LT(errors, plain.back().size() / 10);
    EXPECT_NE(plain[100], plain[200]);
}

}  // namespace
