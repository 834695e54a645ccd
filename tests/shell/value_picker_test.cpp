// The value picker without a display: ticks, the result, and the filter assistant that hands the
// picker's formula to the analysis window.
#include <gtest/gtest.h>

#include "shell/dialog_requests.h"
#include "shell/value_picker.h"
#include "support/platform/provided_request.h"

namespace {

// A second start must drop both the tick and the tolerance set after the first one, since the same
// model serves one show after another.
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
    // Ticks are positions in the list, not values: with only 2 ticked among 0..3, invert leaves 0,
    // 1 and 3, in ascending order.
    m.tick(2, true);
    m.invert();
    m.set_tolerance(true);
    m.set_name("改名");
    const value_pick_result r = m.result();
    EXPECT_EQ(r.ticked, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(r.name, "改名");
    EXPECT_TRUE(r.tolerance);
}

// The request goes through whatever handler is currently provided, so the test first provides none
// and then one that records what it gets.
TEST(value_picker_filter_assistant, hands_the_formula_and_the_name_to_the_analysis_window) {
    value_picker_model m;
    m.start({.values = {"5"}, .formula = "z_hz", .name = "和值"});
    {
        // A null handler stands for a program without the window; the block ends it before the
        // recording handler is provided.
        provided_request<series_analysis_request> none(nullptr);
        EXPECT_FALSE(value_picker_model::filter_assistant_available());
        m.filter_assistant();  // nothing to open
    }
    // Declared before the handler, which holds a reference to it and so must be destroyed first.
    std::vector<series_analysis_request> shown;
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { shown.push_back(r); });
    m.filter_assistant();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].instance, analysis_instance::page);
    EXPECT_FALSE(shown[0].values.has_value());
    EXPECT_EQ(shown[0].formula, "z_hz");
    EXPECT_EQ(shown[0].caption, "z_hz（过滤助手）");
    // The picker's name travels as the series code, while the caption is built from the formula.
    EXPECT_EQ(shown[0].series_code, "和值");
    EXPECT_FALSE(shown[0].range.has_value());  // taken from the series
}

}  // namespace
