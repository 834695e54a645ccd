/*
 * Checks the model behind a pair of trend charts against five fixed draws. load_indicator compiles
 * a code and fills the indicator series, and apply_feature derives the feature series from those
 * kept values, so a test loads before it applies. layout and prepare_draw then give the value
 * range and the first visible point, while zooming and extending change the visible window. The
 * last test needs no draws: it checks the free functions that turn a code and a feature choice
 * into a filter formula and its condition texts.
 */
#include "trend/indicator_trend.h"

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "formula/functions_classes.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

namespace {

class indicator_trend : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // 红号一 rises, falls, stays, rises: 3 5 4 4 9; 红号六 is 20 on every draw.
        use_draws(6, 1,
                  {{3, 10, 11, 12, 13, 20, 1},
                   {5, 10, 11, 12, 13, 20, 2},
                   {4, 10, 11, 12, 13, 20, 3},
                   {4, 10, 11, 12, 13, 20, 4},
                   {9, 10, 11, 12, 13, 20, 5}});
        register_class_functions();
        prepare_evaluation_context();
    }
    recording_messages rec;
    indicator_trend_model m;

    std::vector<int32_t> feature_values() const {
        std::vector<int32_t> out;
        for (int32_t i = 1; i <= m.feature.point_count; ++i)
            out.push_back(m.feature.points[static_cast<std::size_t>(i)].y);
        return out;
    }
};

}  // namespace

TEST_F(indicator_trend, features_from_the_kept_values_with_the_first_draw_falling) {
    ASSERT_TRUE(m.load_indicator("z_num1", "红号一"));
    EXPECT_EQ(m.indicator.point_count, 5);
    EXPECT_EQ(m.indicator.points[5].y, 9);
    m.apply_feature({});
    EXPECT_EQ(feature_values(), (std::vector<int32_t>{1, 2, 1, 1, 2}));  // 降 升 降 降(equal) 升
    EXPECT_EQ(m.feature.labels[1], "降");
    EXPECT_EQ(m.feature.caption, "红号一的升降");
    struct feature_case {
        trend_feature_choice choice;
        std::vector<int32_t> values;
    };
    for (const feature_case& c : {
             // The draws are 3 5 4 4 9. Odd gives 2 and prime gives 2, otherwise 1; 012路 is the
             // remainder by 3 plus one. 振幅 is the distance from the draw before, with the first
             // measured from 0. 遗漏 counts the draws between two appearances of a value, or all
             // draws before it when it is new: 9 on the fifth draw gives 4. With the middle value
             // 5, 5 itself is big.
             feature_case{{trend_feature_source::feature, 1, 17, 4}, {2, 2, 1, 1, 2}},  // 奇偶
             feature_case{{trend_feature_source::feature, 2, 17, 4}, {2, 2, 1, 1, 1}},  // 质合
             feature_case{{trend_feature_source::feature, 3, 17, 4}, {1, 3, 2, 2, 1}},  // 012路
             feature_case{{trend_feature_source::feature, 5, 17, 4}, {3, 2, 1, 0, 5}},  // 振幅
             feature_case{{trend_feature_source::feature, 6, 17, 4}, {0, 1, 2, 0, 4}},  // 遗漏
             feature_case{{trend_feature_source::big_small, 0, 5, 4}, {1, 2, 1, 1, 2}},
             feature_case{{trend_feature_source::remainder, 0, 17, 4}, {3, 1, 0, 0, 1}},
         }) {
        m.apply_feature(c.choice);
        EXPECT_EQ(feature_values(), c.values) << trend_feature_name(c.choice);
    }
}

TEST_F(indicator_trend, a_constant_indicator_gets_the_main_count_less_one_above_its_value) {
    ASSERT_TRUE(m.load_indicator("z_num6", "红号六"));
    m.apply_feature({trend_feature_source::feature, 4, 17, 4});
    m.layout(1000, 600, 13);
    m.prepare_draw();
    EXPECT_EQ(m.indicator.y_min, 20);
    EXPECT_EQ(m.indicator.y_max, 25);
    EXPECT_EQ(m.indicator.first_visible, 1);  // fewer draws than the window: from the first

    // With one main number the range would have no width: the chart widens it by one.
    work_main_count = 1;
    // The range is worked out again here with the changed main count: 20 + 1 - 1 is 20, widened to
    // 21.
    m.prepare_draw();
    EXPECT_EQ(m.indicator.y_max, 21);
}

TEST_F(indicator_trend, a_code_that_does_not_compile_is_refused_and_the_charts_keep_their_series) {
    ASSERT_TRUE(m.load_indicator("z_num1", "红号一"));
    EXPECT_FALSE(m.load_indicator("no_such(", "坏"));
    EXPECT_TRUE(rec.saw("无权限使用该指标，或指标有误"));
    EXPECT_EQ(m.code(), "z_num1");
    EXPECT_EQ(m.indicator.caption, "红号一");
}

TEST_F(indicator_trend, zooming_keeps_to_its_limits_and_extending_never_starts_before_the_first_point) {
    t_s_zsd& z = m.indicator;
    z.resize(100);
    m.feature.resize(100);
    z.first_visible = 6;
    z.visible_count = 61;
    EXPECT_FALSE(m.zoom_out());  // 6 - 5 is not beyond 1
    z.first_visible = 7;
    // A step is five points: the start moves from 7 to 2 and the window grows from 61 to 66, in
    // the feature chart as well.
    EXPECT_TRUE(m.zoom_out());
    EXPECT_EQ(z.first_visible, 2);
    EXPECT_EQ(z.visible_count, 66);
    EXPECT_EQ(m.feature.visible_count, 66);

    z.visible_count = 6;
    EXPECT_FALSE(m.zoom_in());  // one point would remain
    z.visible_count = 7;
    z.first_visible = 96;
    EXPECT_FALSE(m.zoom_in());  // beyond the last point
    z.first_visible = 95;
    EXPECT_TRUE(m.zoom_in());
    EXPECT_EQ(z.visible_count, 2);

    z.first_visible = 10;
    z.visible_count = 20;
    // Ninety points ending at the old last point, 29, would begin at -60, so the window starts at
    // 1.
    EXPECT_TRUE(m.extend_to(90));
    EXPECT_EQ(z.first_visible, 1);
    EXPECT_EQ(z.visible_count, 90);
    EXPECT_FALSE(m.extend_to(1));
    EXPECT_FALSE(m.extend_to(101));
}

TEST_F(indicator_trend, statistics_lines_name_both_charts_and_the_range) {
    ASSERT_TRUE(m.load_indicator("z_num1", "红号一"));
    m.apply_feature({});
    const std::vector<std::string> lines = m.statistics_lines();
    ASSERT_EQ(lines.size(), 3u);
    // 中间值 is halfway between the extremes, (3 + 9) / 2 = 6, and not the median, which is 4.
    EXPECT_EQ(
        lines[0].rfind(
            "红号一统计结果：（最小值：3；最大值：9；中间值：6）；（最小遗传：0；最大遗传：1；当前遗传：0）；", 0),
        0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("红号一的升降统计结果：", 0), 0u);
    EXPECT_EQ(lines[2], "（统计范围：从1至5）（在走势图上右键菜单中可进行转至过滤等操作）");
}

TEST(IndicatorTrendFilters, FeatureFormulasAndTheirRoutes) {
    const feature_filter rise = feature_filter_of("z_hz", "和值", {});
    EXPECT_EQ(rise.formula, "sj(z_hz)");
    EXPECT_EQ(rise.caption, "和值升降");
    // The filter numbers its answers from 0 with 升 first, unlike the chart, where 升 is 2 and 降 is
    // 1.
    EXPECT_EQ(rise.picker_items, (std::vector<std::string>{"0= 升", "1= 降"}));
    const feature_filter big = feature_filter_of("z_hz", "和值", {trend_feature_source::big_small, 0, 100, 4});
    // The middle value itself is big: for whole numbers, above 99 means 100 or more, and big gives
    // 0.
    EXPECT_EQ(big.formula, "if(z_hz>99,0,1)");
    EXPECT_EQ(big.caption, "和值大小(100是中间值)");
    const feature_filter rest = feature_filter_of("z_hz", "和值", {trend_feature_source::remainder, 0, 17, 7});
    // The brackets make % apply to the whole code, also when it is a sum.
    EXPECT_EQ(rest.formula, "(z_hz)%7");
    EXPECT_TRUE(rest.picker_items.empty());
    EXPECT_EQ(feature_filter_of("z_hz", "和值", {trend_feature_source::feature, 7, 17, 4}).formula, "zf(ylz(z_hz))");
    EXPECT_EQ(picked_condition_line("和值升降", {0, 1}, true), "和值升降  取值: 0  1    容错");
    EXPECT_EQ(whole_number_at_least("17", 1), 17);
    EXPECT_FALSE(whole_number_at_least("0", 1));
    EXPECT_FALSE(whole_number_at_least("1.5", 1));
    EXPECT_FALSE(whole_number_at_least("", 1));
}
