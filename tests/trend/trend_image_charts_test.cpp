// The picture charts of the trend page over small draw sets: the omission series of one number
// (main and extra, for five-plus-two and six-plus-one types), its paging, the interval styles,
// the deviation values and the cursor the drawings put back.
#include <gtest/gtest.h>

#include <algorithm>

#include "store/draw_tables.h"
#include "store/paint/grid_test_canvas.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "shell/dialog_requests.h"
#include "platform/errors.h"
#include "indicators/image_charts.h"
#include "trend/trend_image_charts.h"

namespace {

class trend_image_charts : public work_set_fixture {};

// Reduces a series to pairs of issue and omission, so that a whole series can be compared at once;
// largest and first_shown are not part of the comparison.
std::vector<std::pair<int32_t, int32_t>> entries(const value_runs& v) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const tvalue_run& r : v.runs) out.emplace_back(r.issue, r.omission);
    return out;
}

// The text must match in full, so a search for "12" is not met by "112".
bool wrote(const recording_canvas& c, const std::string& text) {
    const std::vector<canvas_call> texts = c.of_kind(canvas_call::kind_t::text);
    return std::any_of(texts.begin(), texts.end(), [&](const canvas_call& t) { return t.text == text; });
}

TEST_F(trend_image_charts, omission_series_of_a_main_number) {
    // Three main numbers and one extra per draw, with the issues numbered from 1 to 5.
    use_draws(3, 1, {{1, 2, 3, 9}, {4, 5, 6, 9}, {1, 7, 8, 9}, {2, 3, 4, 9}, {5, 6, 7, 9}});
    using e = std::vector<std::pair<int32_t, int32_t>>;
    // 1 is drawn in the first and third draws, after 0 and 1 misses. The two misses since then
    // form a last entry under the newest issue.
    EXPECT_EQ(entries(main_number_runs(work_set, 1)), (e{{1, 0}, {3, 1}, {5, 2}}));  // closing entry
    // 7 comes after two misses in draw 3 and after one in draw 5. As the newest draw has it, no
    // stretch is left open and no closing entry follows.
    EXPECT_EQ(entries(main_number_runs(work_set, 7)), (e{{3, 2}, {5, 1}}));          // drawn last: none
    EXPECT_EQ(entries(main_number_runs(work_set, 30)), (e{{5, 5}}));                 // never drawn
    EXPECT_EQ(main_number_runs(work_set, 30).largest, 5);
    EXPECT_EQ(main_number_runs(work_set, 9).runs.size(), 1u);  // the extra number is not a main one
}

TEST_F(trend_image_charts, extra_series_read_the_type_s_extra_fields) {
    use_draws(5, 2, {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 8, 6}, {1, 2, 3, 4, 5, 9, 10}});
    using e = std::vector<std::pair<int32_t, int32_t>>;
    // 6 stands in the first extra field of draw 1 and in the second of draw 2, so both fields must
    // be read to get two omissions of 0.
    EXPECT_EQ(entries(extra_number_runs(work_set, 6)), (e{{1, 0}, {2, 0}, {3, 1}}));
    EXPECT_EQ(entries(extra_number_runs(work_set, 10)), (e{{3, 2}}));
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 7, 6}});
    // Field 6 is a main number here: 6 is an extra number only in the second draw.
    EXPECT_EQ(entries(extra_number_runs(work_set, 6)), (e{{2, 1}}));
    // 7 moves from the extra field to a main one in the second draw, which counts as a miss and
    // closes the series with 1.
    EXPECT_EQ(entries(extra_number_runs(work_set, 7)), (e{{1, 0}, {2, 1}}));
}

TEST_F(trend_image_charts, the_newest_36_entries_show_and_a_page_s_first_amplitude_uses_the_entry_before) {
    std::vector<std::vector<int32_t>> draws(30, {1, 2, 3});
    use_draws(3, 0, draws);
    // 30 entries fit within the 36 that show, so the page starts at the very first one.
    EXPECT_EQ(runs_first_shown(main_number_runs(work_set, 1)), 0u);
    value_runs v;
    v.runs.push_back({1, 50});
    // With the entry of 50 this makes 37, one more than a page holds. The first one shown is
    // therefore index 1, and the 50 stays just outside.
    for (int32_t i = 0; i < 36; ++i) v.runs.push_back({2 + i, 3});
    // The entries are pushed by hand, so largest has to be kept in step by hand as well.
    v.largest = 50;
    v.first_shown = runs_first_shown(v);
    ASSERT_EQ(v.first_shown, 1u);
    recording_canvas c;
    draw_value_omission_trend(c, 900, 600, v, v.first_shown, "01");
    EXPECT_TRUE(wrote(c, "47"));  // |3 - 50|, not |3 - 0|
}

TEST_F(trend_image_charts, interval_styles_and_colours) {
    EXPECT_EQ(interval_pair_of("全部显示").a, 0);
    // The digits around the underscore become the pair, 6 and 1; the choice that shows everything
    // has 0 as its first part.
    EXPECT_EQ(interval_pair_of("6_1显示").a, 6);
    EXPECT_EQ(interval_pair_of("6_1显示").b, 1);
    EXPECT_EQ(interval_position_color(2), rgb(255, 0, 0));
    // Only neighbouring positions are compared: 6 differs from 7 and 7 from 8, but nothing is said
    // about 6 against 8.
    EXPECT_NE(interval_position_color(7), interval_position_color(6));
    EXPECT_NE(interval_position_color(8), interval_position_color(7));
}

TEST_F(trend_image_charts, deviation_values_and_texts) {
    const float mean = 3.5f, stddev = 1.7078f;
    EXPECT_EQ(deviation_value(deviation_mode::mean, mean, stddev), 4);  // halves to even
    // The deviation is scaled by ten before rounding: 1.7078 becomes 17. The variation is a
    // percentage of the mean: 1.7078 / 3.5 is 48.79 percent, rounded to 49.
    EXPECT_EQ(deviation_value(deviation_mode::stddev, mean, stddev), 17);
    EXPECT_EQ(deviation_value(deviation_mode::variation, mean, stddev), 49);
    EXPECT_EQ(deviation_text(deviation_mode::mean, mean, stddev), "3.5");
    EXPECT_EQ(deviation_text(deviation_mode::stddev, mean, stddev), "1.7");
    EXPECT_EQ(deviation_text(deviation_mode::variation, mean, stddev), "48.8%");
    // A whole value is written without its decimal, as "17" and not "17.0".
    EXPECT_EQ(deviation_text(deviation_mode::mean, 17.0f, 0), "17");
}

TEST_F(trend_image_charts, drawings_put_the_cursor_back_and_an_empty_history_gives_the_frame) {
    use_draws(3, 0, {{1, 2, 3}, {4, 8, 20}, {5, 9, 30}});
    // The cursor is put on a middle row, so that a drawing which leaves it at either end of the
    // three draws shows up.
    work_set.set_rec_no(2);
    recording_canvas c;
    draw_interval_chart(c, 800, 500, {.start_row = 1, .periods = 36});
    draw_interval_chart(c, 800, 500, {.start_row = 1, .periods = 36, .style = "3_1显示", .gap_marks = false});
    draw_deviation_chart(c, 800, 500, 1, 36, deviation_mode::variation);
    EXPECT_EQ(work_set.rec_no(), 2);
    EXPECT_TRUE(wrote(c, "12"));  // the gap 20 - 8 of the second draw
    use_draws(3, 0, {});
    recording_canvas empty;
    EXPECT_NO_THROW(draw_interval_chart(empty, 800, 500, {}));
    EXPECT_NO_THROW(draw_deviation_chart(empty, 800, 500, 1, 36, deviation_mode::mean));
    // Without draws there is not even a closing entry, unlike a number that was never drawn in an
    // existing history.
    EXPECT_TRUE(main_number_runs(work_set, 1).runs.empty());
}

TEST_F(trend_image_charts, the_analysis_sees_the_series_rows_and_work_set_comes_back_also_when_it_raises) {
    use_draws(3, 1, {{1, 2, 3, 9}, {4, 5, 6, 9}, {1, 7, 8, 9}, {2, 3, 4, 9}});
    work_set.set_rec_no(3);
    std::vector<int32_t> issues, values;
    series_analysis_request seen;
    {
        // The handler takes the place of the analysis window and reads work_set while the request
        // is running, when the series stands in it instead of the draws. The enclosing block ends
        // this provider before the failing one is set up.
        provided_request<series_analysis_request> window([&](const series_analysis_request& r) {
            seen = r;
            for (int32_t row = 1; row <= work_set.record_count(); ++row) issues.push_back(work_set.row(row).fields[0]);
        });
        analyse_omission_series(main_number_runs(work_set, 1), "01");
    }
    // 1 is drawn in issues 1 and 3 and then missed in 4, so the handler sees three rows rather
    // than the four draws.
    EXPECT_EQ(issues, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(seen.values, (std::optional<std::vector<int32_t>>{{0, 1, 1}}));
    EXPECT_EQ(seen.series_code, "数字01的遗漏");
    ASSERT_TRUE(seen.range.has_value());
    EXPECT_EQ(seen.range->high, 1);
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.rec_no(), 3);
    // Row count and cursor alone would not show that the draws are back, so a field is read too:
    // the second number of the fourth draw is 3.
    EXPECT_EQ(at(4, 2), 3);

    // The exception leaves the handler while work_set still holds the series. It must reach the
    // caller, and the draws and the cursor must be restored on the way.
    provided_request<series_analysis_request> failing(
        [](const series_analysis_request&) { throw range_error("超出范围"); });
    EXPECT_THROW(analyse_omission_series(main_number_runs(work_set, 30), "30"), range_error);
    EXPECT_EQ(work_set.record_count(), 4);
    EXPECT_EQ(work_set.rec_no(), 3);
    EXPECT_EQ(at(2, 1), 4);
}

}  // namespace
