#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "stats/stats_formula_text.h"
#include "stats/stats_ranges.h"
#include "formula/evaluation_context.h"
#include "formula/tbtreenode.h"
#include "formula/tgs.h"
#include "platform/errors.h"
#include "stats_test_fixture.h"

namespace {

int32_t first_number() { return active_work_set().get_field(1); }

class stats_ranges_test : public stats_fixture {
protected:
    void SetUp() override {
        stats_fixture::SetUp();
        prepare_evaluation_context();
        // Records 1..6; field 1 = 4 9 2 7 7 5, the sum of the two numbers 5 11 8 15 9 10.
        use_draws(2, 0, {{4, 1}, {9, 2}, {2, 6}, {7, 8}, {7, 2}, {5, 5}});
        work_set.set_rec_no(5);
    }

    struct range {
        int32_t min, max;
        bool operator==(const range&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& os, const range& r) { return os << r.min << ".." << r.max; }
    static constexpr range untouched{999999999, -999999999};

    static range of_tree(int32_t from, int32_t to) {
        const tnode_cell tree = create_indicator(first_number);
        range r{};
        formula_range_min_max(tree, from, to, r.min, r.max);
        return r;
    }
    static range of_text(const std::string& text, int32_t from, int32_t to) {
        range r{};
        formula_text_range_min_max(text, from, to, r.min, r.max);
        return r;
    }
    static range of_tgs(const std::string& text, int32_t from, int32_t to) {
        range r{};
        tgs_range_min_max(text, from, to, r.min, r.max);
        return r;
    }
};

TEST_F(stats_ranges_test, compiled_formula_over_a_stretch_of_records) {
    const struct {
        int32_t from, to;
        range expected;
    } cases[] = {
        {1, 6, {2, 9}},    {3, 5, {2, 7}}, {4, 4, {7, 7}}, {4, 100, {5, 7}},  // ends at the last record
        {-3, 2, {4, 9}},    // starts at record 1, wherever the cursor stood
        {5, 4, untouched},  // empty stretch
        {7, 9, untouched},  // beyond the table: nothing, not the cursor's record
    };
    for (const auto& c : cases) {
        EXPECT_EQ(of_tree(c.from, c.to), c.expected) << c.from << ".." << c.to;
        EXPECT_EQ(work_set.rec_no(), 5);
    }
}

TEST_F(stats_ranges_test, formula_text_is_compiled_and_walked) {
    EXPECT_EQ(of_text("z_hz", 1, 6), (range{5, 15}));
    EXPECT_EQ(of_text("z_num1*2-z_num2", 2, 4), (range{-2, 16}));
    EXPECT_EQ(work_set.rec_no(), 5);
    // Texts that do not compile leave the start values.
    EXPECT_EQ(of_text("z_hz+", 1, 6), untouched);
    EXPECT_EQ(of_text("10-3", 1, 6), untouched);  // the compile raises a conversion error
    EXPECT_EQ(work_set.rec_no(), 5);
}

TEST_F(stats_ranges_test, prediction_formula_with_and_without_the_q_prefix) {
    EXPECT_EQ(of_tgs("z_hz", 1, 6), (range{5, 15}));
    EXPECT_EQ(of_tgs("[q]z_hz", 2, 4), (range{8, 15}));
    EXPECT_EQ(of_tgs("[q]z_hz-[-1]z_hz", 2, 6), (range{-6, 7}));
    EXPECT_EQ(work_set.rec_no(), 5);
    // Fails at once: nothing counted.
    EXPECT_EQ(of_tgs("z_hz+", 1, 6), untouched);
    EXPECT_EQ(of_tgs("[q]", 1, 6), untouched);
    EXPECT_EQ(work_set.rec_no(), 5);
}

TEST_F(stats_ranges_test, balance_of_a_formula) {
    // Field 1 = 4 9 2 7 7 5: z_num1%2 = 0 1 0 1 1 1, two values, shares 2/6 and 4/6:
    // the value 1 is over-represented by 16.67 points.
    EXPECT_FALSE(check_formula_balance("z_num1%2", 16));
    EXPECT_TRUE(check_formula_balance("z_num1%2", 17));
    EXPECT_EQ(work_set.rec_no(), 5);
    // 0 2 0 2 2 2 over the three values 0..2 (1 never occurs): 2 has 66.7 - 33.3.
    EXPECT_FALSE(check_formula_balance("z_num1%2*2", 33));
    EXPECT_TRUE(check_formula_balance("z_num1%2*2", 34));
    // A single value is exactly as often as expected.
    EXPECT_TRUE(check_formula_balance("z_num1*0+3", 0));
    EXPECT_FALSE(check_formula_balance("z_hz+", 100));  // does not compile
    EXPECT_FALSE(check_formula_balance("10-3", 100));   // compile raises
    EXPECT_THROW(check_formula_balance("z_num1-5", 100), range_error);
    work_set.set_rec_no(5);
    EXPECT_THROW(check_formula_balance("z_num1+1995", 100), range_error);
}

TEST_F(stats_ranges_test, balance_at_the_exact_bound) {
    use_draws(1, 0, {{0}, {0}, {0}, {1}});
    // share 3/4 against 1/2: 25 points exactly; only "more than" fails.
    EXPECT_TRUE(check_formula_balance("z_num1", 25));
    EXPECT_FALSE(check_formula_balance("z_num1", 24));
    EXPECT_EQ(work_set.rec_no(), 4);
}

TEST_F(stats_ranges_test, real_history_against_direct_sums) {
    use_ssq();
    const int32_t last = work_set.record_count();
    const int32_t from = last - 300;
    int32_t lo = 999999999, hi = -999999999;
    std::map<int32_t, int32_t> counts;
    for (int32_t r = 1; r <= last; ++r) {
        int32_t sum = 0;
        for (int i = 1; i <= 6; ++i) sum += at(r, i);
        if (r >= from) {
            lo = std::min(lo, sum);
            hi = std::max(hi, sum);
        }
        ++counts[sum % 3];
    }
    EXPECT_EQ(of_text("z_hz", from, last), (range{lo, hi}));
    EXPECT_EQ(of_tgs("[q]z_hz", from, last), (range{lo, hi}));
    EXPECT_EQ(work_set.rec_no(), last);

    long double worst = -100;
    for (const auto& [value, n] : counts)
        worst = std::max(worst, (static_cast<long double>(n) / last - 1.0L / 3) * 100);
    const auto bound = static_cast<int32_t>(worst);  // worst lies strictly between bound and bound + 1
    EXPECT_FALSE(check_formula_balance("z_hz%3", bound));
    EXPECT_TRUE(check_formula_balance("z_hz%3", bound + 1));
    EXPECT_EQ(work_set.rec_no(), last);
}

}  // namespace
