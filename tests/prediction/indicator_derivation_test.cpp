// "指标派生": the wrappers of 常规法, the random combinations and number groups from a seeded
// engine, and the settings refused before anything is generated.
#include "prediction/indicator_derivation.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

// The tests turn indicator lines of caption and code into derived lines and compare the exact
// text. This helper clears the ticks before setting one box, so a result comes from a single
// wrapper and not from defaults. The random derivations take the engine from the caller, and the
// fixed seeds make a failure repeatable. A refused request is recognised by the refusal text in
// its outcome.
regular_derivation only_box(int box) {
    regular_derivation d;
    d.ticked = {};
    d.ticked[static_cast<std::size_t>(box)] = true;
    return d;
}

TEST(indicator_derivation_test, regular_wrappers_build_caption_and_code) {
    EXPECT_EQ(derive_regular({"和值    z_hz"}, only_box(1)),
              (std::vector<std::string>{"和值的30期遗漏    ylz_limit(z_hz,30)"}));
    // A line without a caption uses its trimmed code as the caption.
    EXPECT_EQ(derive_regular({" z_hz "}, only_box(4)), (std::vector<std::string>{"z_hz的尾数    z_hz%10"}));
    regular_derivation glue = only_box(13);
    // The two pieces are joined around the code alone, "ref(" + "z_hz" + ",1)". The input here has
    // one space between caption and code and still splits, and the empty second line yields
    // nothing.
    glue.code_front = "ref(";
    glue.code_after = ",1)";
    EXPECT_EQ(derive_regular({"和值 z_hz", ""}, glue), (std::vector<std::string>{"拼凑指标:和值    ref(z_hz,1)"}));
    regular_derivation none;
    none.ticked = {};
    EXPECT_TRUE(derive_regular({"和值    z_hz", "跨度    z_kd"}, none).empty());
    regular_derivation all;
    all.ticked.fill(true);
    // Two indicators with every box ticked give 2 * 14 lines.
    EXPECT_EQ(derive_regular({"和值    z_hz", "跨度    z_kd"}, all).size(), 28U);
}

TEST(indicator_derivation_test, combinations_use_k_different_sources) {
    std::mt19937_64 random(7);
    combination_derivation d;
    d.k = 2;
    d.count = 50;
    const derivation_outcome o = derive_combinations({"和值    z_hz", "跨度    z_kd"}, d, random);
    ASSERT_EQ(o.lines.size(), 50U);
    std::set<std::string> seen(o.lines.begin(), o.lines.end());
    const std::set<std::string> both{"和值,跨度的组合的奇数个数    combine(z_hz,z_kd,0)",
                                     "跨度,和值的组合的奇数个数    combine(z_kd,z_hz,0)"};
    // Equality of the sets rules out a source paired with itself and also requires both orders to
    // turn up. Fifty lines with two distinct texts show that repeats are kept.
    EXPECT_EQ(seen, both);

    // With one source and k = 1 a single result is possible, so the random engine cannot change
    // the expected line.
    d.k = 1;
    d.count = 1;
    d.tails = true;
    d.feature = 27;
    EXPECT_EQ(derive_combinations({"和值    z_hz"}, d, random).lines,
              (std::vector<std::string>{"和值的尾的组合的和值    combine((z_hz)%10,27)"}));
}

TEST(indicator_derivation_test, combination_and_group_limits_are_refused_before_generating) {
    std::mt19937_64 random(1);
    combination_derivation d;
    d.k = 3;
    EXPECT_EQ(derive_combinations({"a", "b"}, d, random).refusal, combination_too_many_text);
    d.k = 51;
    // Sixty sources are enough for k = 51, so the refusal can come only from the upper limit and
    // not from a shortage of sources.
    EXPECT_EQ(derive_combinations(std::vector<std::string>(60, "z_hz"), d, random).refusal,
              combination_above_limit_text);
    // A group of up to 34 different numbers cannot be filled from the 33 numbers of 1..33.
    EXPECT_EQ(derive_number_groups(5, 1, 34, 1, 33, random).refusal, number_group_count_text);
    const derivation_outcome reversed = derive_number_groups(5, 5, 2, 1, 33, random);
    EXPECT_EQ(reversed.refusal, number_group_order_text);
    EXPECT_TRUE(reversed.lines.empty());
}

TEST(indicator_derivation_test, number_groups_of_lo_equal_hi_hold_exactly_lo_different_numbers) {
    std::mt19937_64 random(11);
    const derivation_outcome o = derive_number_groups(200, 4, 4, 1, 33, random);
    ASSERT_EQ(o.lines.size(), 200U);
    for (const std::string& line : o.lines) {
        ASSERT_EQ(line.rfind("e_hmzh(0,", 0), 0U) << line;
        // The prefix "e_hmzh(0," is 9 characters long; taking size - 10 from there also drops the
        // closing bracket and leaves the bare number list.
        std::istringstream in(line.substr(9, line.size() - 10));
        std::set<int> numbers;
        std::string n;
        int count = 0;
        while (std::getline(in, n, ',')) {
            const int v = std::stoi(n);
            EXPECT_TRUE(v >= 1 && v <= 33) << line;
            numbers.insert(v);
            ++count;
        }
        EXPECT_EQ(count, 4) << line;
        // The count alone would accept a repeated number; a set of the same size proves the four
        // differ.
        EXPECT_EQ(numbers.size(), 4U) << line;
    }
    // The whole zone in one line: "e_hmzh(0" and ")" around 9 one-digit and 24 two-digit numbers.
    EXPECT_EQ(derive_number_groups(1, 33, 33, 1, 33, random).lines[0].size(), 9U + 9 * 2 + 24 * 3);
}

}  // namespace
