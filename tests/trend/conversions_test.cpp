// Conversions of a series, their reverse, the correspondence list and the kill values with their
// accuracy, against series worked out by hand and a direct backward scan on the real history.
#include <gtest/gtest.h>

#include <set>

#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "store/evaluation_job.h"
#include "support/store/work_set_fixture.h"
#include "trend/conversions.h"

namespace {

// The conversion as defined: scan back from the draw before, counting distinct values, to the last
// equal draw.
std::vector<int32_t> scanned_conversion(const std::vector<int32_t>& s) {
    std::vector<int32_t> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::set<int32_t> seen;
        for (std::size_t j = i; j-- > 0;) {
            if (s[j] == s[i]) break;
            seen.insert(s[j]);
        }
        out.push_back(static_cast<int32_t>(seen.size()));
    }
    return out;
}

TEST(conversions, a_series_converts_as_scanned_back) {
    EXPECT_EQ(convert_series(std::vector<int32_t>{1, 2, 1, 3, 1}), (std::vector<int32_t>{0, 1, 1, 2, 1}));
    // A value never seen before converts to the number of distinct earlier values.
    EXPECT_EQ(convert_series(std::vector<int32_t>{4, 4, 7, 9, 5}).back(), 3);
    std::vector<int32_t> s;
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        s.push_back(static_cast<int32_t>((seed >> 16) % 23));
    }
    EXPECT_EQ(convert_series(s), scanned_conversion(s));
    const conversion_table t(s, 5);
    EXPECT_EQ(t.column(3), scanned_conversion(scanned_conversion(scanned_conversion(s))));
}

TEST(conversions, values_outside_0_to_1000_are_refused) {
    EXPECT_EQ(conversion_refusal(std::vector<int32_t>{1, 1200}), "转换指标最大取值是1000,该指标范围太大,不适合转换");
    EXPECT_FALSE(conversion_refusal(std::vector<int32_t>{3, -1}).empty());
    EXPECT_THROW(conversion_table(std::vector<int32_t>{-2, 3}), range_error);
    EXPECT_FALSE(kill_settings_refusal({.low = 0, .high = 200}).size());
    EXPECT_FALSE(kill_settings_refusal({.low = 1, .high = 201}).empty());
    EXPECT_FALSE(kill_settings_refusal({.low = -1, .high = 5}).empty());
}

TEST(conversions, the_reverse_finds_the_smallest_raw_value) {
    const std::vector<int32_t> s{1, 2, 1, 3, 1};
    const conversion_table t(s, 3);
    const reverse_conversion r(t, 4, 3);
    // After 1 2 1 3 1: a 1 converts to 0, 3 to 1, 2 to 2, any new value to 3 (0 is the smallest).
    EXPECT_EQ(r.raw_of(1, 0), 1);
    EXPECT_EQ(r.raw_of(1, 1), 3);
    EXPECT_EQ(r.raw_of(1, 2), 2);
    EXPECT_EQ(r.raw_of(1, 3), 0);
    EXPECT_FALSE(r.raw_of(1, 4));
    // Deeper conversions agree with appending the raw value and converting forward.
    for (int32_t k = 1; k <= 3; ++k)
        for (int32_t c = 0; c < 5; ++c)
            if (const auto x = r.raw_of(k, c)) {
                std::vector<int32_t> longer = s;
                longer.push_back(*x);
                EXPECT_EQ(conversion_table(longer, 3).at(k, 5), c) << k << " " << c;
            }
    EXPECT_EQ(correspondence_list(t, 0, 4), "1（1）  2（2）  3（3）  ");
    EXPECT_EQ(correspondence_list(t, 1, 4), "0（1）  1（3）  2（2）  ");
}

TEST(kills, repetition_gives_ordinary_then_absolute_kills) {
    const kill_settings repeat_only{.repeat = true, .repeat_at = 2, .steps = false, .low = 1, .high = 1};
    // Conversion 1 of 5 5 5: 0 0 0; of 7 5 5: 0 1 0 (the last two are not equal).
    const conversion_table two(std::vector<int32_t>{7, 5, 5, 5}, 2);  // conversion 1: 0 1 0 0
    const kill_prediction k2 = predict_kills(two, 3, repeat_only, 0, 5);
    EXPECT_EQ(k2.ordinary_count[5], 1);  // two equal values: an ordinary kill of the value repeating them
    EXPECT_EQ(k2.kill_text(), "绝杀：普杀：5<1>，");
    EXPECT_EQ(k2.positions_text(), "绝杀位置：普杀位置：1,");
    const conversion_table three(std::vector<int32_t>{7, 5, 5, 5, 5}, 2);
    const kill_prediction k3 = predict_kills(three, 4, repeat_only, 0, 5);
    EXPECT_EQ(k3.absolute_count[5], 1);
    EXPECT_EQ(k3.ordinary_count[5], 0);
}

TEST(kills, an_equal_step_prediction_outside_conversion_1s_range_kills_nothing) {
    const kill_settings steps_only{.repeat = false, .steps = true, .steps_at = 2, .low = 0, .high = 0};
    const conversion_table t(std::vector<int32_t>{1, 2, 3}, 1);
    EXPECT_TRUE(predict_kills(t, 2, steps_only, 0, 3).absolute_count[4] == 0);
    const kill_prediction in_range = predict_kills(t, 2, steps_only, 0, 4);
    EXPECT_EQ(in_range.ordinary_count[4], 1);  // steps 1, 1: the value continuing them
}

class kill_history : public work_set_fixture {};

TEST_F(kill_history, the_accuracy_counts_the_first_row_and_threads_agree) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    prepare_evaluation_context();
    std::vector<int32_t> tails;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        int32_t sum = 0;
        for (int i = 1; i <= 6; ++i) sum += at(r, i);
        tails.push_back(sum % 10);
    }
    const conversion_table t(tails);
    const kill_settings s{.low = 1, .high = 100};
    kill_run one, eight;
    ASSERT_TRUE(run_kills(t, 50, s, 1, nullptr, one));
    ASSERT_TRUE(run_kills(t, 50, s, 8, nullptr, eight));
    ASSERT_EQ(one.predictions.size(), 50u);
    for (std::size_t j = 0; j < 50; ++j) EXPECT_EQ(one.predictions[j].kill_text(), eight.predictions[j].kill_text());
    EXPECT_EQ(one.correct_count, eight.correct_count);
    EXPECT_EQ(one.accuracy, (one.correct_count + 1) * 100 / 50);
    EXPECT_FALSE(one.correct[0]);

    job_control cancelled;
    cancelled.cancel();
    kill_run none;
    EXPECT_FALSE(run_kills(t, 50, s, 2, &cancelled, none));
    kill_run empty;
    EXPECT_TRUE(run_kills(conversion_table(std::vector<int32_t>{}), 50, s, 1, nullptr, empty));
    EXPECT_TRUE(empty.predictions.empty());
}

}  // namespace
