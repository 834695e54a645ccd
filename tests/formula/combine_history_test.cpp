// The combination functions over the real histories: every draw against references computed
// straight from the rows, against the indicators that mean the same, and the same values on one
// thread and on eight, each with its own copy of the working set.
#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "formula/combine_test_support.h"

namespace {

const std::string F6 = "z_num1,z_num2,z_num3,z_num4,z_num5,z_num6";

using draw_rows = std::vector<std::vector<int32_t>>;

// The main numbers of row r (1-based), as the formulas z_num1..z_numk read them.
std::vector<int32_t> main_numbers(int32_t r, int k) {
    std::vector<int32_t> v;
    for (int i = 1; i <= k; ++i) v.push_back(work_set.row(r).fields[static_cast<std::size_t>(i)]);
    return v;
}

int32_t occurrences(const std::vector<int32_t>& draw, int32_t v) {
    return static_cast<int32_t>(std::count(draw.begin(), draw.end(), v));
}

// The value of the formula on every draw, first to last.
std::vector<int32_t> series(const std::string& text) {
    const tnode_cell tree = formula_compiler.compile(text);
    EXPECT_TRUE(tree) << text;
    std::vector<int32_t> values;
    if (!tree) return values;
    for (int32_t r = 1; r <= active_work_set().record_count(); ++r) {
        active_work_set().set_rec_no(r);
        values.push_back(tree->evaluate());
    }
    return values;
}

// Draws before row r (from r itself when from_current) up to the first on which v is drawn.
int32_t omission(int32_t r, int k, int32_t v, bool from_current) {
    int32_t count = 0;
    for (int32_t q = from_current ? r : r - 1; q >= 1 && occurrences(main_numbers(q, k), v) == 0; --q) ++count;
    return count;
}

// The frequency of v over the n draws from row r back (per draw, or per occurrence).
int32_t frequency(int32_t r, int k, int32_t v, int32_t n, bool per_occurrence) {
    int32_t count = 0;
    for (int32_t q = r; q >= 1 && q > r - n; --q) {
        const int32_t c = occurrences(main_numbers(q, k), v);
        count += per_occurrence ? c : (c > 0 ? 1 : 0);
    }
    return count;
}

// The co-occurrence percentage of a and b over the n draws before row r, counted per draw.
int32_t relation(int32_t r, int k, int32_t a, int32_t b, int32_t n) {
    int32_t ca = 0, cb = 0, both = 0;
    for (int32_t q = r - 1; q >= 1 && q > r - 1 - n; --q) {
        const auto d = main_numbers(q, k);
        const bool ha = occurrences(d, a) > 0, hb = occurrences(d, b) > 0;
        ca += ha;
        cb += hb;
        both += ha && hb;
    }
    return ca + cb == 0 ? 0 : static_cast<int32_t>(200.0 * both / (ca + cb) + 0.5);
}

class combine_history_test : public combine_fixture {
protected:
    void use_ssq() { use_history("ssq.txt", 6, 1, 1, 33, 16); }
    int32_t rows() const { return work_set.record_count(); }
};

TEST_F(combine_history_test, omissions_and_runs_match_the_rows) {
    use_ssq();
    for (int32_t v : {1, 7, 16, 33}) {
        const std::string vs = std::to_string(v);
        const auto ylz = series("combine_num_ylz(" + F6 + "," + vs + ")");
        const auto before_last = series("combine_num_ylz_last(" + F6 + "," + vs + ",1)");
        const auto ycz = series("combine_ycz(" + F6 + "," + vs + ")");
        for (int32_t r = 1; r <= rows(); ++r) {
            const auto i = static_cast<std::size_t>(r - 1);
            ASSERT_EQ(ylz[i], omission(r, 6, v, true)) << "v " << v << " row " << r;
            // The gap before the latest hit: the omission seen from the draw before that hit.
            const int32_t hit = r - ylz[i];
            ASSERT_EQ(before_last[i], hit >= 1 ? omission(hit, 6, v, false) : r) << "v " << v << " row " << r;
            int32_t run = 0;
            for (int32_t q = r - 1; q >= 1 && occurrences(main_numbers(q, 6), v) > 0; --q) ++run;
            ASSERT_EQ(ycz[i], run) << "v " << v << " row " << r;
        }
    }
    // The alarm editor's single-number alarm "07 missed 5 draws or more".
    const auto alarm = series("combine_num_ylz(" + F6 + ",07)>4");
    for (int32_t r = 1; r <= rows(); ++r)
        ASSERT_EQ(alarm[static_cast<std::size_t>(r - 1)], omission(r, 6, 7, true) > 4 ? 1 : 0) << r;
    // The omission of each draw's first number against all six formulas.
    const auto toall = series("combine_yl_toall(" + F6 + ",1)");
    for (int32_t r = 1; r <= rows(); ++r)
        ASSERT_EQ(toall[static_cast<std::size_t>(r - 1)], omission(r, 6, main_numbers(r, 6)[0], false)) << r;
}

TEST_F(combine_history_test, frequencies_and_relations_match_the_rows) {
    use_ssq();
    const auto cs7 = series("combine_num_cs(" + F6 + ",7,10,0)");
    const auto cs = series("combine_cs(" + F6 + ",10,2,3,0)");
    const auto hz = series("combine_num_cs_hz(" + F6 + ",10,0)");
    const auto lwr = series("combine_lwr(" + F6 + ",10,0,2,0,6)");
    const auto same = series("combine_relation(" + F6 + ",7,7,10,0)");
    const auto rel = series("combine_relation(" + F6 + ",7,21,30,0)");
    const auto pairs = series("combine_relation_hz(" + F6 + ",15,0)");
    const auto zero_pairs = series("combine_relation_count(" + F6 + ",0,15,0)");
    for (int32_t r = 1; r <= rows(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const auto d = main_numbers(r, 6);
        ASSERT_EQ(cs7[i], frequency(r, 6, 7, 10, false)) << r;
        int32_t in_range = 0, sum = 0, pair_sum = 0, pair_zero = 0;
        for (std::size_t p = 0; p < d.size(); ++p) {
            const int32_t f = frequency(r, 6, d[p], 10, false);
            in_range += f >= 2 && f <= 3;
            sum += f;
            for (std::size_t q = p + 1; q < d.size(); ++q) {
                const int32_t rr = relation(r, 6, d[p], d[q], 15);
                pair_sum += rr;
                pair_zero += rr == 0;
            }
        }
        ASSERT_EQ(cs[i], in_range) << r;
        ASSERT_EQ(hz[i], sum) << r;
        const int32_t heat = frequency(r - 1, 6, d[5], 10, false);
        ASSERT_EQ(lwr[i], heat <= 0 ? 0 : heat < 2 ? 1 : 2) << r;
        // a = b: 100 whenever 7 came in the window.
        ASSERT_EQ(same[i], frequency(r - 1, 6, 7, 10, false) > 0 ? 100 : 0) << r;
        ASSERT_EQ(rel[i], relation(r, 6, 7, 21, 30)) << r;
        ASSERT_EQ(pairs[i], pair_sum) << r;
        ASSERT_EQ(zero_pairs[i], pair_zero) << r;
    }
}

TEST_F(combine_history_test, repeated_digits_count_once_per_draw_or_per_occurrence) {
    use_history("fc3d.txt", 3, 0, 0, 9);
    const std::string F3 = "z_num1,z_num2,z_num3";
    const auto per_draw = series("combine_num_cs(" + F3 + ",5,20,0)");
    const auto per_occurrence = series("combine_num_cs(" + F3 + ",5,20,1)");
    const auto hz_occurrence = series("combine_num_cs_hz(" + F3 + ",20,1)");
    bool differs = false;
    for (int32_t r = 1; r <= rows(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        ASSERT_EQ(per_draw[i], frequency(r, 3, 5, 20, false)) << r;
        ASSERT_EQ(per_occurrence[i], frequency(r, 3, 5, 20, true)) << r;
        int32_t sum = 0;
        for (int32_t digit : main_numbers(r, 3)) sum += frequency(r, 3, digit, 20, true);
        ASSERT_EQ(hz_occurrence[i], sum) << r;
        differs = differs || per_draw[i] != per_occurrence[i];
    }
    EXPECT_TRUE(differs);
}

TEST_F(combine_history_test, kinds_agree_with_the_indicators_of_the_same_meaning) {
    use_ssq();
    const std::pair<int, const char*> same_as[] = {
        {0, "z_jsgs"}, {1, "z_zsgs"},  {3, "z_wzgs"}, {7, "z_kd"},  {8, "z_zdjj"},
        {9, "z_zxjj"}, {10, "z_jjgs"}, {27, "z_hz"},  {28, "z_hw"}, {29, "z_wh"},
    };
    for (const auto& [kind, code] : same_as)
        EXPECT_EQ(series("combine(" + F6 + "," + std::to_string(kind) + ")"), series(code)) << code;
    // Repeats from the previous draw; the indicator gives 0 on the first draw, where the kind
    // compares the draw with itself.
    auto repeats = series("combine(" + F6 + ",5)");
    EXPECT_EQ(repeats.front(), 6);
    repeats.front() = 0;
    EXPECT_EQ(repeats, series("z_cmgs"));
}

TEST_F(combine_history_test, condition_groups_as_the_combination_window_builds_them) {
    use_ssq();
    const std::string members =
        "in(z_hz,100,101,102,103,104,105,106,107,108,109,110),in(z_kd,20,21,22,23,24,25),"
        "in(z_num1%2,1),";
    const int32_t ranges[][2] = {{0, 0}, {1, 1}, {0, 1}, {2, 3}, {3, 3}};
    for (const auto& range : ranges) {
        const std::string tail = std::to_string(range[0]) + "," + std::to_string(range[1]) + ")";
        const auto cond = series("combine_cond(" + members + tail);
        const auto failing = series("combine_count(" + members + "0,0)");
        for (int32_t r = 1; r <= rows(); ++r) {
            const auto d = main_numbers(r, 6);
            int32_t sum = 0;
            for (int32_t x : d) sum += x;
            const int32_t span = *std::max_element(d.begin(), d.end()) - *std::min_element(d.begin(), d.end());
            const int32_t fails = !(sum >= 100 && sum <= 110) + !(span >= 20 && span <= 25) + (d[0] % 2 != 1);
            const auto i = static_cast<std::size_t>(r - 1);
            ASSERT_EQ(failing[i], fails) << r;
            ASSERT_EQ(cond[i], fails >= range[0] && fails <= range[1] ? 1 : 0) << tail << " row " << r;
        }
    }
}

// Formulas of the family, some nested, evaluated over the whole history.
const char* const threaded_formulas[] = {
    "combine_cond(in(z_hz,90,91,92,93,94,95),in(z_kd,20,21,22),0,1)",
    "combine(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,5)",
    "combine(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,10)",
    "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,7)",
    "combine_cs(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,10,1,2,0)",
    "combine_relation_hz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,8,0)",
    "combine_num_cs(combine(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,3),5,12,0)",
    "combine_ycz_hz(z_num1%10,z_num2%10,z_num3%10)",
};

TEST_F(combine_history_test, eight_threads_with_their_own_working_sets_give_the_one_thread_values) {
    use_ssq();
    std::vector<tnode_cell> trees;
    for (const char* text : threaded_formulas) {
        trees.push_back(formula_compiler.compile(text));
        ASSERT_TRUE(trees.back()) << text;
    }
    const int32_t n = rows();
    const auto evaluate_rows = [&](int32_t from, int32_t to, std::vector<int32_t>& out) {
        for (int32_t r = from; r <= to; ++r) {
            for (std::size_t f = 0; f < trees.size(); ++f) {
                active_work_set().set_rec_no(r);
                out[static_cast<std::size_t>(r - 1) * trees.size() + f] = trees[f]->evaluate();
            }
        }
    };
    std::vector<int32_t> one(static_cast<std::size_t>(n) * trees.size());
    evaluate_rows(1, n, one);

    std::vector<int32_t> eight(one.size(), -1);
    std::vector<t_s_dm> copies(8);
    for (t_s_dm& copy : copies) work_set.copy_to(copy);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            scoped_work_set own(copies[static_cast<std::size_t>(t)]);
            // Interleaved rows, so every thread walks both short and long histories.
            for (int32_t r = 1 + t; r <= n; r += 8) evaluate_rows(r, r, eight);
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(one, eight);
}

}  // namespace
