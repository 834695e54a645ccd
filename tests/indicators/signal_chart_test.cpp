// The signal chart without a display: the views of a series, the threshold each view proposes,
// the runs of the signal grid and the paging of the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/analysis_fields.h"
#include "store/tdm_record.h"
#include "formula/evaluation_context.h"
#include "indicators/series_opener.h"
#include "indicators/signal_chart.h"
#include "indicators/signal_chart_model.h"
#include "support/store/work_set_fixture.h"

namespace {

// Small hand-made series go through the same preparation the window uses, and the results are
// compared with values worked out by hand. The fixture makes one draw per value, prepares the
// window model on them, and then the tests build views from the shared work set, turn a view into
// a signal grid, or drive the chart model. Building a view also writes it into a field of the work
// set, so the last view built is the one found there. The paging test works on plain numbers and
// needs neither the fixture nor a work set.
class signal_chart : public work_set_fixture {
protected:
    // One draw per value, the value in the dialog's value column.
    void series(const std::vector<int32_t>& values) {
        // The drawn numbers are the same in each row because only the number of draws matters
        // here: the series comes from the request's values, which need one draw apiece. The draws
        // must be in place before the evaluation context and the series are prepared on them.
        std::vector<std::vector<int32_t>> d(values.size(), std::vector<int32_t>{1, 2, 3, 4, 5, 6, 1});
        use_draws(6, 1, d);
        prepare_evaluation_context();
        ASSERT_TRUE(prepare_series(window, {.values = values}));
        window.reset_for_series();
    }
    // The divisor matters to the remainder view; the default of 2 lets the other views be asked
    // for without one.
    std::vector<int32_t> view_of(signal_view view, int32_t divisor = 2) {
        return build_view_series(work_set, analysis_value_field, view, divisor).values;
    }
    // The grid as text: each column's entries, columns joined by " / ".
    std::string grid_text(signal_kind kind, int32_t threshold, bool words) {
        const view_series s = build_view_series(work_set, analysis_value_field, signal_view::regular, 2);
        std::string out;
        for (const signal_column& c : build_signal_grid(work_set, s.values, kind, threshold)) {
            // Column 0 is empty, and column 1 can be too, so empty columns are skipped here. Tests
            // that care about their position look at the grid itself.
            if (c.kinds.empty()) continue;
            if (!out.empty()) out += " / ";
            for (std::size_t i = 0; i < c.kinds.size(); ++i)
                out += (i ? " " : "") + std::string(signal_entry_text(kind, c.kinds[i], words));
        }
        return out;
    }
    analysis_window_model window{analysis_value_field};
};

TEST_F(signal_chart, the_views_of_a_series_go_into_the_view_field) {
    series({3, 5, 5, -13, 3, 5});
    EXPECT_EQ(view_of(signal_view::regular), (std::vector<int32_t>{3, 5, 5, -13, 3, 5}));
    // Each entry is the distance from the previous value, as in |-13 - 5| = 18 and |3 - (-13)| =
    // 16. The first draw has no predecessor and gives its own value, 3.
    EXPECT_EQ(view_of(signal_view::amplitude), (std::vector<int32_t>{3, 2, 0, 18, 16, 2}));
    // Draws back to the last equal value; all earlier draws when there is none.
    EXPECT_EQ(view_of(signal_view::omission), (std::vector<int32_t>{0, 1, 0, 3, 3, 2}));
    // This is the amplitude of the omission series 0, 1, 0, 3, 3, 2 above, not of the values: |0 -
    // 1| = 1, |3 - 0| = 3, |3 - 3| = 0.
    EXPECT_EQ(view_of(signal_view::omission_amplitude), (std::vector<int32_t>{0, 1, 1, 3, 0, 1}));
    // Tail and remainder keep the sign of the value, as C++ division does: -13 gives -3 here and
    // -1 for divisor 4 below.
    EXPECT_EQ(view_of(signal_view::tail), (std::vector<int32_t>{3, 5, 5, -3, 3, 5}));
    EXPECT_EQ(view_of(signal_view::remainder, 4), (std::vector<int32_t>{3, 1, 1, -1, 3, 1}));
    // The field holds the remainder view because that was built last; another view_of call before
    // this loop would change what is read. Rows count from 1, the expected vector from 0.
    for (int32_t r = 1; r <= 6; ++r)
        EXPECT_EQ(at(r, analysis_view_field), (std::vector<int32_t>{3, 1, 1, -1, 3, 1})[r - 1]);
    EXPECT_EQ(at(4, analysis_value_field), -13);  // the series itself stays
}

TEST_F(signal_chart, the_placeholder_draw_is_labelled_as_the_forecast_area) {
    series({1, 2, 3});
    // The forecast row is known by its issue field, so overwriting that field turns the third draw
    // into the placeholder. The other labels stay the issue numbers.
    work_set.row(3).fields[0] = forecast_issue;
    const view_series s = build_view_series(work_set, analysis_value_field, signal_view::regular, 2);
    EXPECT_EQ(s.labels, (std::vector<std::string>{"1", "2", "预测区"}));
}

TEST_F(signal_chart, each_view_proposes_its_threshold) {
    EXPECT_EQ(view_threshold(signal_view::regular, 0, 35, 2), 18);
    // The regular view takes the middle of the range, (21 + 183) / 2 = 102. For 0 to 35 the middle
    // is 17.5, which goes up to 18.
    EXPECT_EQ(view_threshold(signal_view::regular, 21, 183, 2), 102);
    EXPECT_EQ(view_threshold(signal_view::amplitude, 0, 35, 2), 18);
    // Amplitude takes half the width of the range, (7 - 3) / 2 = 2, where the regular view's
    // middle would be 5. A range that starts at 0 can't tell the two apart.
    EXPECT_EQ(view_threshold(signal_view::amplitude, 3, 7, 2), 2);
    EXPECT_EQ(view_threshold(signal_view::omission, 0, 35, 2), 20);
    EXPECT_EQ(view_threshold(signal_view::omission_amplitude, 0, 35, 2), 20);
    EXPECT_EQ(view_threshold(signal_view::tail, 0, 35, 2), 5);
    EXPECT_EQ(view_threshold(signal_view::remainder, 0, 35, 7), 3);
    EXPECT_EQ(view_threshold(signal_view::remainder, 0, 35, 2), 1);
    EXPECT_EQ(half_of(-3), 0);
}

TEST_F(signal_chart, the_tab_sets_the_threshold_on_show_and_on_each_view) {
    std::vector<int32_t> values;
    // Values 0 to 35 in rising order give the range the threshold test above uses, and make 35 the
    // newest value, whose tail is 5.
    for (int32_t v = 0; v <= 35; ++v) values.push_back(v);
    series(values);
    signal_chart_model model(window);
    model.shown();
    EXPECT_EQ(model.settings.threshold_text, "18");
    model.choose_view(signal_view::tail);
    EXPECT_EQ(model.settings.threshold_text, "5");
    EXPECT_EQ(model.series.values.back(), 5);
    model.choose_view(signal_view::omission);
    EXPECT_EQ(model.settings.threshold_text, "20");
    // The divisor is set before the remainder view is chosen, since choosing the view is what
    // computes the threshold, 3 for divisor 7, and the title.
    model.set_divisor_text("7");
    model.choose_view(signal_view::remainder);
    EXPECT_EQ(model.settings.threshold_text, "3");
    EXPECT_EQ(model.title(), "除7余数图的走势图");
    EXPECT_EQ(model.series.values.back(), 0);  // 35 mod 7
    // A typed threshold that is no number keeps the last one.
    model.set_threshold_text("abc");
    EXPECT_EQ(model.threshold(), 3);
}

TEST_F(signal_chart, rising_and_falling_runs_in_words_and_symbols) {
    series({3, 5, 5, 2});
    // The first draw is compared with itself; 5 after 5 is no rise.
    EXPECT_EQ(grid_text(signal_kind::rise_fall, 1, true), "降 / 升 / 降 降");
    EXPECT_EQ(grid_text(signal_kind::rise_fall, 1, false), "O / X / O O");
    EXPECT_EQ(grid_text(signal_kind::odd_even, 1, true), "奇 奇 奇 / 偶");
    // 2 counts as prime, so the four values form one run and one column.
    EXPECT_EQ(grid_text(signal_kind::prime_composite, 1, true), "质 质 质 质");
    // A value equal to the threshold is big: both 5s are, while 3 and 2 are small.
    EXPECT_EQ(grid_text(signal_kind::big_small, 5, true), "小 / 大 大 / 小");
}

TEST_F(signal_chart, a_run_longer_than_five_continues_in_the_next_column_under_its_issue) {
    // Seven odd values and one even one: the odd run fills a column of five and a second of two,
    // and the even value opens the third. Each column bears the issue of its first entry, so the
    // continuation is labelled 6.
    series({1, 3, 5, 7, 9, 11, 13, 2});
    const view_series s = build_view_series(work_set, analysis_value_field, signal_view::regular, 2);
    const std::vector<signal_column> grid = build_signal_grid(work_set, s.values, signal_kind::odd_even, 1);
    ASSERT_EQ(grid.size(), 4u);  // column 0 stays empty
    EXPECT_TRUE(grid[0].kinds.empty());
    EXPECT_EQ(grid[1].kinds.size(), 5u);
    EXPECT_EQ(grid[1].issue, "1");
    EXPECT_EQ(grid[2].kinds.size(), 2u);
    EXPECT_EQ(grid[2].issue, "6");
    EXPECT_EQ(grid[3].kinds, (std::vector<uint8_t>{1}));
    EXPECT_EQ(grid[3].issue, "8");
}

TEST_F(signal_chart, a_first_draw_of_the_second_kind_leaves_the_first_column_empty) {
    series({2, 4});
    const view_series s = build_view_series(work_set, analysis_value_field, signal_view::regular, 2);
    const std::vector<signal_column> grid = build_signal_grid(work_set, s.values, signal_kind::odd_even, 1);
    ASSERT_EQ(grid.size(), 3u);
    // The run of even values starts in column 2, which leaves column 1 empty instead of letting
    // the second kind take its place.
    EXPECT_TRUE(grid[1].kinds.empty());
    EXPECT_EQ(grid[2].kinds, (std::vector<uint8_t>{1, 1}));
}

TEST(signal_chart_paging, opens_on_the_newest_page_and_zooms_by_five) {
    signal_chart_paging p;
    p.open(100);
    EXPECT_TRUE(p.paged);
    EXPECT_EQ(p.scroll_max, 99);
    // A page holds 70 points, so the newest page starts at 100 - 70 + 1 = 31 and ends at 100, one
    // past the last index, 99.
    EXPECT_EQ(p.scroll_position, 31);
    EXPECT_EQ(p.axis_min, 31);
    EXPECT_EQ(p.axis_max, 100);
    ASSERT_TRUE(p.zoom_in());
    // Zooming in moves the left edge by five and leaves the right edge: 36 to 100 is 65 points.
    // The scroll position follows the left edge.
    EXPECT_EQ(p.axis_min, 36);
    EXPECT_EQ(p.points_per_page, 65);
    EXPECT_EQ(p.scroll_position, 36);
    p.scroll_to(0);
    EXPECT_EQ(p.axis_min, 0);
    EXPECT_EQ(p.axis_max, 64);
    EXPECT_FALSE(p.zoom_out());  // already at the first point
    p.scroll_to(10);
    ASSERT_TRUE(p.zoom_out());
    // Zooming out takes its five points from the left, 10 to 5, which is why it was refused at
    // position 0.
    EXPECT_EQ(p.axis_min, 5);
    EXPECT_EQ(p.points_per_page, 70);

    signal_chart_paging few;
    // Exactly one page of points isn't paged, and the axis then ends on the last index, 69.
    few.open(70);
    EXPECT_FALSE(few.paged);
    EXPECT_EQ(few.scroll_max, 0);
    EXPECT_EQ(few.axis_max, 69);
}

}  // namespace
