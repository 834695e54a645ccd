// The value picker without a display: ticks, the result, and the filter assistant that hands the
// series of the picker's formula to the analysis window.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/store/t_s_dm.h"
#include "formula/evaluation_context.h"
#include "shell/value_picker.h"
#include "support/shell/provided_slot.h"
#include "support/store/work_set_fixture.h"

namespace {

TEST(value_picker_ticks, start_unticked_and_tick_all_none_and_invert) {
    value_picker_model m;
    m.start({.values = {"0", "1", "2", "3"}, .formula = "z_jsgs", .name = "奇数个数"});
    EXPECT_TRUE(m.result().ticked.empty());
    m.tick(1, true);
    m.set_tolerance(true);
    m.start({.values = {"0", "1", "2", "3"}});  // every show starts afresh
    EXPECT_TRUE(m.result().ticked.empty());
    EXPECT_FALSE(m.tolerance());

    m.tick_all();
    EXPECT_EQ(m.result().ticked.size(), 4u);
    m.untick_all();
    EXPECT_TRUE(m.result().ticked.empty());
    m.tick(2, true);
    m.invert();
    m.set_tolerance(true);
    m.set_name("改名");
    const value_pick_result r = m.result();
    EXPECT_EQ(r.ticked, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(r.name, "改名");
    EXPECT_TRUE(r.tolerance);
}

t_s_dm table_of(std::initializer_list<int32_t> issues) {
    t_s_dm t;
    for (int32_t issue : issues) {
        t.append();
        t.set_field(0, issue);
    }
    t.post();
    return t;
}

TEST(filter_assistant, writes_each_value_into_field_ten_and_returns_the_range) {
    t_s_dm t = table_of({1, 2, 3, 4});
    const int32_t values[] = {7, -2, 15, 4};
    const auto range = filter_assistant_range(t, [&] { return values[t.rec_no() - 1]; }, 6);
    EXPECT_EQ(range.low, -2);
    EXPECT_EQ(range.high, 15);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(t.row(r).fields[10], values[r - 1]);
}

TEST(filter_assistant, a_constant_value_gets_a_range_of_the_main_count) {
    t_s_dm t = table_of({1, 2, 3});
    const auto range = filter_assistant_range(t, [] { return 5; }, 6);
    EXPECT_EQ(range.low, 5);
    EXPECT_EQ(range.high, 10);
}

class filter_assistant_on_work_set : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
    }
};

TEST_F(filter_assistant_on_work_set, puts_the_sum_of_every_draw_into_field_ten_and_stands_36_back) {
    use_history("ssq.txt", 6, 1, 1, 33);
    const auto view = prepare_filter_assistant("z_hz");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->caption, "z_hz（过滤助手）");
    int32_t low = 9999999, high = -999;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        int32_t sum = 0;
        for (int i = 1; i <= 6; ++i) sum += at(r, i);
        ASSERT_EQ(at(r, 10), sum) << r;
        low = std::min(low, sum);
        high = std::max(high, sum);
    }
    EXPECT_EQ(view->range.low, low);
    EXPECT_EQ(view->range.high, high);
    EXPECT_EQ(work_set.rec_no(), work_set.record_count() - 36);
}

TEST_F(filter_assistant_on_work_set, a_constant_formula_spans_the_working_main_count) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}});
    const auto view = prepare_filter_assistant("5");
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->range.low, 5);
    EXPECT_EQ(view->range.high, 10);
    EXPECT_EQ(work_set.rec_no(), 1);  // fewer than 36 draws: the first one
}

TEST_F(filter_assistant_on_work_set, a_formula_that_does_not_compile_changes_nothing) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_FALSE(prepare_filter_assistant("no_such_code").has_value());
    EXPECT_EQ(at(1, 10), 0);
}

TEST_F(filter_assistant_on_work_set, opens_the_analysis_window_with_caption_and_range) {
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9}});
    value_picker_model m;
    m.start({.values = {"5"}, .formula = "5", .name = "常数"});
    {
        provided_slot none(series_analysis_window(), nullptr);
        EXPECT_FALSE(value_picker_model::filter_assistant_available());
        m.filter_assistant();  // without the window nothing is written either
        EXPECT_EQ(at(2, 10), 0);
    }
    std::vector<series_analysis_request> shown;
    provided_slot window(series_analysis_window(), [&](const series_analysis_request& r) { shown.push_back(r); });
    m.filter_assistant();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "5（过滤助手）");
    EXPECT_EQ(shown[0].value_min, 5);
    EXPECT_EQ(shown[0].value_max, 10);
    EXPECT_EQ(at(2, 10), 5);
}

}  // namespace
