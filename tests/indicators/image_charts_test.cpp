// The picture charts drawn on a recording canvas: axis labels, middle line, which points are
// plotted where, and the texts written beside them.
#include <gtest/gtest.h>

#include <algorithm>

#include "store/paint/grid_test_canvas.h"
#include "indicators/analysed_table.h"
#include "indicators/image_charts.h"
#include "indicators/trend_charts.h"
#include "support/platform/recording_messages.h"

namespace {

using kind = canvas_call::kind_t;

// The texts in the order in which they were drawn; tests that compare whole lists rely on that
// order.
std::vector<std::string> texts(const recording_canvas& c) {
    std::vector<std::string> out;
    for (const canvas_call& call : c.of_kind(kind::text)) out.push_back(call.text);
    return out;
}

// Matches a complete text, not a part of one, so looking for "3" is not satisfied by "30".
bool wrote(const recording_canvas& c, const std::string& text) {
    const auto all = texts(c);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Points are filled circles of the given radius.
std::vector<canvas_call> points(const recording_canvas& c, int32_t radius) {
    // Told apart by width alone: a circle of another radius is left out, and any ellipse twice as
    // wide as the radius is taken.
    std::vector<canvas_call> out;
    for (const canvas_call& e : c.of_kind(kind::ellipse))
        if (e.rect.right - e.rect.left == 2 * radius) out.push_back(e);
    return out;
}

TEST(value_omission_trend, steps_by_a_tenth_of_the_largest_omission) {
    value_runs runs;
    // i % 24 reaches 23 within the 40 runs, which agrees with the largest omission set below.
    for (int32_t i = 0; i < 40; ++i) runs.runs.push_back({2024001 + i, i % 24});
    runs.largest = 23;
    // A tenth of 23 is 2.3, taken up to 3, so ten steps reach 30 and the largest omission still
    // fits on the axis.
    EXPECT_EQ(omission_trend_step(runs), 3);
    recording_canvas c;
    draw_value_omission_trend(c, 1000, 600, runs, 4, "7");
    EXPECT_TRUE(wrote(c, "7的遗漏走势"));
    EXPECT_TRUE(wrote(c, "7的遗漏振幅走势"));
    EXPECT_TRUE(wrote(c, "3"));
    EXPECT_TRUE(wrote(c, "30"));
    EXPECT_EQ(points(c, 5).size(), 72u);  // 36 in each chart
    // The dotted purple middle line of the upper chart at 15 of 0..30.
    bool middle = false;
    // Each chart has half of the 600 height. The line is expected at 300 - 35 - (300 - 60) / 2 =
    // 145, the middle of the plotted part.
    for (const canvas_call& l : c.of_kind(kind::line))
        if (l.pen.style == pen_dot && l.pen.color == chart_middle_line_color &&
            l.from.y == 600 / 2 - 35 - (600 / 2 - 60) / 2)
            middle = true;
    EXPECT_TRUE(middle);
    // Issues in two lines under the points: "2024" over "005".
    EXPECT_TRUE(wrote(c, "2024"));
    EXPECT_TRUE(wrote(c, "005"));
}

// Segments are listed from the newest: the first covers 995 to 999, and each later one starts 5
// lower. The last scroll position, 50 of 50, maps to a view end of 1.
TEST(segment_trend, at_the_last_scroll_position_only_the_newest_segment_stands_at_the_left) {
    std::vector<tsegment> segments;
    for (int32_t i = 1; i <= 50; ++i) segments.push_back({1000 - 5 * i, 1004 - 5 * i, 5, i});
    const int32_t view_end = segment_view_end_of(50, 50);
    EXPECT_EQ(view_end, 1);
    recording_canvas c;
    draw_segment_trend(c, 900, 500, segments, view_end);
    const auto newest = points(c, 5);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ((newest[0].rect.left + newest[0].rect.right) / 2, 30);  // the left edge

    recording_canvas all;
    // At the first scroll position the view is full and holds 20 segments.
    draw_segment_trend(all, 900, 500, segments, segment_view_end_of(50, 1));
    EXPECT_EQ(points(all, 5).size(), 20u);
    // The plot starts at 30 and is 900 - 60 = 840 wide; a point may pass its right edge by its
    // radius of 5 at most.
    for (const canvas_call& p : points(all, 5)) EXPECT_LE(p.rect.right, 30 + 900 - 60 + 5);
    EXPECT_TRUE(wrote(all, "(共5期)"));
}

// A narrow range gets a label for each value. For 0 to 35 the top is raised to 40 and split into
// 10 labels, each 40 / 10 = 4 apart.
TEST(mean_trend, value_axis_by_the_width_of_the_range) {
    EXPECT_EQ(mean_trend_axis(0, 5).labels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    const mean_axis wide = mean_trend_axis(0, 35);
    EXPECT_EQ(wide.major, 40);
    EXPECT_EQ(wide.minor, 10);
    EXPECT_EQ(wide.labels.front(), "4");
    EXPECT_EQ(wide.labels.back(), "40");
    EXPECT_EQ(mean_trend_axis(0, 300).minor, 310);
}

// Values repeat 0 to 6, so rows 59 and 60 hold 58 % 7 = 2 and 59 % 7 = 3. Drawing starts at row 51
// and ends at row 60.
TEST(mean_trend, ends_at_the_newest_draw_and_writes_means_in_tenths) {
    t_s_dm table;
    std::vector<int32_t> values;
    for (int32_t i = 0; i < 60; ++i) values.push_back(i % 7);
    const analysed_series s = fill_analysed(table, values);
    // Drawing has to read other rows of the table, so the cursor is set to a known row first and
    // must be back there afterwards.
    table.set_rec_no(5);
    recording_canvas c;
    mean_lines lines;
    // Only the first two mean lines are switched on; the second has colour index 1, which the
    // counts below look for.
    lines.shown = {true, true, false, false, false, false};
    draw_mean_trend(c, 900, 500, s, 51, 36, 0, 6, lines);
    EXPECT_EQ(table.rec_no(), 5);
    int green = 0;
    for (const canvas_call& l : c.of_kind(kind::line))
        if (l.pen.style == pen_solid && l.pen.color == mean_line_colors[1]) ++green;
    EXPECT_EQ(green, 9);  // ten draws, nine joins
    // Rows 59 and 60 hold 2 and 3: their 2-draw mean 2.5 is written in green.
    bool mean_written = false;
    for (const canvas_call& t : c.of_kind(kind::text))
        if (t.text == "2.5" && t.font.color == mean_line_colors[1]) mean_written = true;
    EXPECT_TRUE(mean_written);
}

// The first draw gets no text, so 13 leaves no remainder in the list.
TEST(remainder_trend, charts_each_divisor_of_the_style) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {13, 14, 14});
    recording_canvas c;
    draw_remainder_trend(c, 900, 600, s, 1, 36, 0);
    EXPECT_TRUE(wrote(c, "除3余数"));
    EXPECT_TRUE(wrote(c, "除5余数"));
    // The later draws of value 14 write 2, 2 and 4.
    std::vector<std::string> rests;
    // The remainders are the texts written with a clear brush, which sets them apart from titles
    // and axis labels.
    for (const canvas_call& t : c.of_kind(kind::text))
        if (t.brush.clear) rests.push_back(t.text);
    // Two draws for each of three divisors: 14 % 3 = 2 and 14 % 5 = 4 are the first and last
    // pairs, in the order in which the divisors are charted.
    EXPECT_EQ(rests, (std::vector<std::string>{"2", "2", "2", "2", "4", "4"}));
    EXPECT_EQ(remainder_divisors(5), (std::vector<int32_t>{14, 15}));
}

// With step 3 the 36 values fall into three runs: 0, 3, .. 33, then 1, 4, .. 34, then 2, 5, .. 35.
// Places count from 1, so 34, the last of the second run, has place 12 + 12 = 24.
TEST(data_distribution, runs_of_the_step_and_places_of_the_values) {
    const distribution_layout layout = layout_distribution(0, 35, 3);
    ASSERT_EQ(layout.order.size(), 36u);
    EXPECT_EQ(layout.runs, (std::vector<int32_t>{12, 12, 12}));
    EXPECT_EQ(layout.position_of(34), 24);
    EXPECT_EQ(layout.position_of(0), 1);
    EXPECT_EQ(layout.position_of(99), 36);  // not laid out: the last place
    EXPECT_EQ(distribution_style_items()[1], "图二");
}

// Both ends count: 0 to 99 is exactly 100 values and passes, 0 to 100 is 101 and does not. An
// empty bound gives the same message.
TEST(data_distribution, refuses_a_range_of_more_than_a_hundred_values) {
    recording_messages rec;
    EXPECT_TRUE(distribution_for("0", "99", 1).has_value());
    EXPECT_FALSE(distribution_for("0", "100", 1).has_value());
    EXPECT_TRUE(rec.saw(distribution_range_error_text));
    // Without this the next check could be met by the message of the refusal before.
    rec.clear();
    EXPECT_FALSE(distribution_for("", "35", 1).has_value());
    EXPECT_TRUE(rec.saw(distribution_range_error_text));
}

// Three draws give two discs, since the first draw has none. The three runs are parted by two
// dashed lines, one between each pair of neighbours.
TEST(data_distribution, draws_a_disc_with_the_value_from_the_second_draw_on) {
    t_s_dm table;
    const analysed_series s = fill_analysed(table, {3, 34, 7});
    recording_canvas c;
    draw_data_distribution(c, 800, 500, s, 1, 36, layout_distribution(0, 35, 3));
    EXPECT_EQ(points(c, 10).size(), 2u);
    EXPECT_TRUE(wrote(c, "34"));
    int separators = 0;
    for (const canvas_call& l : c.of_kind(kind::line))
        if (l.pen.style == pen_dash) ++separators;
    EXPECT_EQ(separators, 2);
}

}  // namespace
