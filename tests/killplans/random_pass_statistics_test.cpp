// "随机统计演绎": the header lines, each pass counted like 统计, the passes of a plan and the plans
// condensed; a stop keeps the lines written; bad parameters are refused before anything runs.
#include "killplans/random_pass_statistics.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "store/lottery_types.h"

namespace {

// Drives run_random_pass_statistics through three hooks that replace evaluation, the stop request
// and the output. The grid is fixed and the hooks count evaluations and collect lines, so the
// whole text can be compared and a test can tell how far a run got. The main number range is
// global state, narrowed to 1..5 to keep the summaries short and restored afterwards.
class random_pass_statistics_test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = {main_min, main_max};
        main_min = 1, main_max = 5;
        // n = 3 draws, the forecast row 4 (the last counted row); four formulas in columns 3..6.
        grid_.resize(3 + 4, 8);
        // The counted row holds 5 twice and 3 twice, one of the 3s with a hit mark behind it that
        // must not spoil the number. With a minimum of 2 in the first round, both numbers qualify.
        const std::vector<std::string> forecast{"5", "5", "3", "3    正确"};
        for (int32_t c = 0; c < 4; ++c) grid_.set(4, c + 3, forecast[static_cast<std::size_t>(c)]);
        // The draw rows hold only 1. If a row other than the forecast were counted, 01 would
        // appear in the output.
        for (int32_t r = 1; r <= 3; ++r)
            for (int32_t c = 3; c < 7; ++c) grid_.set(r, c, "1");
        request_.plan_from = request_.plan_to = 1;
        request_.formulas = "4";
        request_.passes = 1;
        request_.n = 3;
        request_.first_from = "2";
        request_.third_from = "1";
    }
    void TearDown() override { main_min = saved_[0], main_max = saved_[1]; }
    // The evaluation hook hands out a pointer to the fixture's grid, so repeated passes see the
    // same cells. The stop hook turns true only once an evaluation has happened, which lets
    // exactly one pass through. The lambdas capture this, so they must not outlive the fixture.
    random_pass_hooks hooks(bool stop_after_first) {
        return {[this](int32_t, int32_t) {
                    ++evaluations_;
                    return &grid_;
                },
                [this, stop_after_first] { return stop_after_first && evaluations_ > 0; },
                [this](const std::string& l) { lines_.push_back(l); }};
    }
    plan_grid grid_;
    random_pass_request request_;
    std::vector<std::string> lines_;
    int evaluations_ = 0;
    std::vector<int> saved_;
};

// One pass over one plan leaves each round with the same two numbers: 03 and 05 pass the first
// round and occur once in its result, which satisfies the minimum of 1 in the next two rounds.
// That is why one summary text serves all three blocks.
TEST_F(random_pass_statistics_test, one_pass_over_one_plan_writes_every_block) {
    EXPECT_TRUE(run_random_pass_statistics(request_, hooks(false)));
    const std::vector<std::string> summary{"====总共2次，平均0次====", "共0次：01,02,04,", "共1次：03,05,"};
    std::vector<std::string> expected{"参数信息：统计方案1至方案1，使用4个公式，将每个方案的公式随机产生1次，",
                                      "随机公式中由指标：z_hw组成，统计最后1期（包括预测期）。",
                                      "2<=第一轮统计提取号码要求次数<=100，1<=第二轮统计提取号码要求次数<=100，1<="
                                      "综合统计（第三轮）提取号码要求次数<=100",
                                      "方案1",
                                      "--------方案1的第一轮第1次统计---------",
                                      "03 05 ",
                                      "针对方案1第1次结果的汇总"};
    expected.insert(expected.end(), summary.begin(), summary.end());
    for (const char* l :
         {" ", "============================================", "方案1的第二轮统计：（对第一次汇总结果按要求提取）",
          "03,05,", "", "针对方案1第二轮统计结果的汇总"})
        expected.push_back(l);
    expected.insert(expected.end(), summary.begin(), summary.end());
    for (const char* l :
         {" ", "============================================",
          "方案1至方案1的综合统计（即第三轮统计）：（对第二轮汇总结果按要求提取）", "03,05,", "", "综合统计结果的汇总"})
        expected.push_back(l);
    expected.insert(expected.end(), summary.begin(), summary.end());
    EXPECT_EQ(lines_, expected);
    // The later rounds condense the lines of earlier ones and do not evaluate again.
    EXPECT_EQ(evaluations_, 1);
}

// Three passes are requested, but the stop shows after the first evaluation. The pass in progress
// is still written to its end, and false tells the caller that the run was incomplete.
TEST_F(random_pass_statistics_test, a_stop_between_passes_keeps_the_lines_written) {
    request_.passes = 3;
    EXPECT_FALSE(run_random_pass_statistics(request_, hooks(true)));
    EXPECT_EQ(evaluations_, 1);
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.back(), " ");  // the first pass's block, complete
    // Indices 0 to 2 are the header lines and 3 is the plan title, so the first pass starts at 4.
    EXPECT_EQ(lines_[4], "--------方案1的第一轮第1次统计---------");
}

// Each case copies the good request and spoils one field, so the error type points to that field.
TEST_F(random_pass_statistics_test, bad_parameters_are_refused_before_anything_runs) {
    random_pass_request bad_text = request_;
    // The middle character is the letter o, so the text is not a number.
    bad_text.second_to = "1o0";
    EXPECT_THROW(run_random_pass_statistics(bad_text, hooks(false)), conversion_error);
    random_pass_request too_many_rows = request_;
    // Three draws and the forecast row make four countable rows; 5 is one too many.
    too_many_rows.last_rows = 5;
    EXPECT_THROW(run_random_pass_statistics(too_many_rows, hooks(false)), state_error);
    random_pass_request bad_plans = request_;
    bad_plans.plan_to = 11;
    EXPECT_THROW(run_random_pass_statistics(bad_plans, hooks(false)), range_error);
    // Neither a header line nor an evaluation may come from a refused request, so the checks must
    // precede the first hook call.
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(evaluations_, 0);
}

}  // namespace
