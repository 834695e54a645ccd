/*
 * Drives the trend chart from plain vectors, with no window: first its axis steps and scales, then
 * its run, omission and amplitude statistics, then what it paints. chart_of fills the points and
 * the two rectangles, and a test sets the visible window and the y range itself. calc_scales has
 * to run before map_point or paint, because both work from the scales it stores. Paint goes to a
 * recording surface, which keeps the drawing calls apart from the pixels of the lines. The blended
 * line and the start of the issue lists are tested alone at the end.
 */
#include "trend/t_s_zsd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "store/tdm_record.h"
#include "trend/trend_page_files.h"
#include "trend/aa_line.h"
#include "zsd_test_surface.h"

namespace {

// Points count from 1, so values[0] lands in points[1] and index 0 stays unused. Issues run on by
// one from first_issue: the sixth point is 2020006.
t_s_zsd chart_of(const std::vector<int32_t>& values, int32_t first_issue = 2020001) {
    t_s_zsd z;
    z.resize(static_cast<int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        z.points[i + 1] = {first_issue + static_cast<int32_t>(i), values[i]};
    z.area_rect = {0, 0, 700, 400};
    // The plot is 650 wide and 340 high; the expected scales and pixel positions in the tests
    // below rest on these two sizes.
    z.plot_rect = {30, 30, 680, 370};
    return z;
}

bool has_text(const recording_zsd_surface& s, const std::string& text) {
    const auto t = s.texts();
    return std::find(t.begin(), t.end(), text) != t.end();
}

// The forecast column is told from other rectangles by its pen and its empty brush together, so a
// frame drawn in another style is not counted.
std::vector<canvas_call> dotted_red_frames(const recording_zsd_surface& s) {
    std::vector<canvas_call> out;
    for (const canvas_call& c : s.recorded.of_kind(canvas_call::kind_t::rectangle))
        if (c.pen.style == pen_dot && c.pen.color == clr_red && c.brush.clear) out.push_back(c);
    return out;
}

}  // namespace

TEST(TrendChartSteps, LabelStepsFollowTheRangeAndTheWindowOnBothSidesOfEachThreshold) {
    struct y_case {
        int32_t range, label, tick;
    };
    // The rows come in pairs around each limit, such as 20 and 21 or 2000 and 2001. A range equal
    // to the limit still takes the finer step.
    for (const y_case c : {y_case{20, 1, 1},
                           {21, 5, 1},
                           {50, 5, 1},
                           {51, 10, 2},
                           {100, 10, 2},
                           {101, 20, 4},
                           {200, 20, 4},
                           {201, 50, 10},
                           {500, 50, 10},
                           {501, 100, 50},
                           {2000, 100, 50},
                           {2001, 500, 250}}) {
        t_s_zsd z;
        z.y_min = 0;
        z.y_max = c.range;
        z.calc_steps();
        EXPECT_EQ(z.y_label_step, c.label) << "range " << c.range;
        EXPECT_EQ(z.y_tick_step, c.tick) << "range " << c.range;
    }
    struct x_case {
        int32_t visible, step;
    };
    // The same rule for the x axis: 20 visible points are labelled one by one, 21 to 100 every
    // third, 101 to 200 every fifth, and 201 every tenth.
    for (const x_case c : {x_case{20, 1}, {21, 3}, {61, 3}, {100, 3}, {101, 5}, {150, 5}, {200, 5}, {201, 10}}) {
        t_s_zsd z;
        z.visible_count = c.visible;
        z.calc_steps();
        EXPECT_EQ(z.x_label_step, c.step) << "visible " << c.visible;
    }
}

TEST(TrendChartSteps, ScalesAndCountsAndAFlatRangeOrATinyWindowNeverDivideByZero) {
    t_s_zsd z = chart_of({1, 2, 3});
    z.y_min = 0;
    z.y_max = 20;
    z.visible_count = 61;
    z.calc_scales();
    EXPECT_FLOAT_EQ(z.y_scale, 340.0f / 20);
    // 61 visible points have 60 gaps between them, so the width is divided by one less than the
    // count.
    EXPECT_FLOAT_EQ(z.x_scale, 650.0f / 60);
    // A range of 20 with a label step of 1 has labels at both ends, hence 21.
    EXPECT_EQ(z.y_label_count, 21);
    EXPECT_EQ(z.x_label_count, 21);  // 61 / 3 rounded up
    // y grows downwards from the plot's bottom edge: a value of 10 at 17 pixels a unit lies 170
    // above 370.
    EXPECT_EQ(z.map_point(2, 10).y, 370 - 170);

    // Both divisors would be zero here: the range is 7 - 7 and the gaps are 1 - 1. calc_scales
    // widens the fields themselves, so the caller sees the new maximum and count afterwards.
    z.y_min = z.y_max = 7;
    z.visible_count = 1;
    z.calc_scales();
    EXPECT_EQ(z.y_max, 8);
    EXPECT_EQ(z.visible_count, 2);
    EXPECT_GT(z.y_scale, 0);
    EXPECT_GT(z.x_scale, 0);
}

TEST(TrendChartStatistics, RunsOfEqualRisingAndFallingValues) {
    const t_s_zsd equal = chart_of({3, 3, 3, 5, 5});
    // Five points give four comparisons: equal, equal, different, equal. The longest run is 2, and
    // the run still open at the end is 1.
    EXPECT_EQ(equal.equal_runs(1, 5), (run_stats{1, 2, 1}));
    const t_s_zsd rising = chart_of({1, 2, 3, 2});
    // The last comparison is a fall, which closes the rising run of 2 and leaves 0 open at the
    // end.
    EXPECT_EQ(rising.rising_runs(1, 4), (run_stats{0, 2, 0}));
    // Equal counts as falling.
    EXPECT_EQ(rising.falling_runs(1, 4), (run_stats{1, 1, 0}));
    const t_s_zsd flat = chart_of({4, 4, 4});
    EXPECT_EQ(flat.falling_runs(1, 3), (run_stats{2, 2, 2}));
    // A range of one point or none has no comparisons.
    EXPECT_EQ(equal.equal_runs(3, 3), (run_stats{}));
    EXPECT_EQ(equal.equal_runs(4, 2), (run_stats{}));
}

TEST(TrendChartStatistics, MinMaxOmissionAndAmplitude) {
    const t_s_zsd z = chart_of({5, 8, 5, 2, 8});
    EXPECT_EQ(z.min_max(1, 5).max, 8);
    EXPECT_EQ(z.min_max(1, 5).min, 2);
    // An empty range hands back the starting bounds untouched, with the maximum below the minimum,
    // so a caller must not use them as a real range.
    EXPECT_EQ(z.min_max(3, 2).max, -9999999);
    EXPECT_EQ(z.min_max(3, 2).min, 9999999);
    EXPECT_EQ(z.omission_at(1), 0);  // nothing earlier: i - 1
    EXPECT_EQ(z.omission_at(3), 1);  // 5 two points back
    EXPECT_EQ(z.omission_at(4), 3);  // 2 never before
    EXPECT_EQ(z.omission_at(5), 2);
    EXPECT_EQ(z.omission_change_at(1), 0);
    // Point 5 has an omission of 2 and point 4 one of 3; the difference comes back as 1.
    EXPECT_EQ(z.omission_change_at(5), 1);
    // The first point has no predecessor and is measured from 0. Later ones give the distance
    // without a sign: 5 to 8 and 5 to 2 are both 3.
    EXPECT_EQ(z.amplitude_at(1), 5);
    EXPECT_EQ(z.amplitude_at(2), 3);
    EXPECT_EQ(z.amplitude_at(4), 3);
}

TEST(TrendChartPaint, ForecastColumnAndLabelOnlyWhileThePlaceholderIsInTheWindow) {
    std::vector<int32_t> values(30, 4);
    values[10] = 9;
    t_s_zsd z = chart_of(values);
    // The placeholder is known by its issue number, not by being the last point.
    z.points[30].x = forecast_issue;
    z.visible_count = 20;  // every point labelled
    z.y_min = 0;
    z.y_max = 10;
    z.first_visible = 11;  // shows 11..30
    z.calc_scales();
    recording_zsd_surface in_window;
    z.paint(in_window);
    ASSERT_EQ(dotted_red_frames(in_window).size(), 1u);
    const canvas_call frame = dotted_red_frames(in_window)[0];
    const int32_t x = z.map_point(30, 0).x;
    EXPECT_EQ(frame.rect, (trect{x - 17, 30, x + 17, 370}));  // half of 650 / 19
    EXPECT_TRUE(has_text(in_window, "预测区"));

    // Only the start of the window moves. The count and the y range stay the same, so the scales
    // remain valid without another calc_scales.
    z.first_visible = 5;  // 5..24
    recording_zsd_surface scrolled_out;
    z.paint(scrolled_out);
    EXPECT_TRUE(dotted_red_frames(scrolled_out).empty());
    EXPECT_FALSE(has_text(scrolled_out, "预测区"));
}

TEST(TrendChartPaint, LabelsPointsValuesAndLines) {
    t_s_zsd z = chart_of({1, 2, 1});
    z.visible_count = 3;
    z.first_visible = 1;
    z.y_min = 0;
    z.y_max = 3;
    z.use_labels = true;
    z.labels[1] = "降";
    z.labels[2] = "升";
    z.caption = "和值";
    z.calc_scales();
    recording_zsd_surface s;
    z.paint(s);
    EXPECT_TRUE(has_text(s, "和值"));
    // Values by their class texts; the y axis too.
    const std::vector<std::string> texts = s.texts();
    // Two points have the value 1 and the y axis names that value once, which makes three.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "降"), 2 + 1);
    // Issue labels at points 2 and 3, whole while a step is wide enough.
    EXPECT_TRUE(has_text(s, "2020002"));
    EXPECT_EQ(s.recorded.of_kind(canvas_call::kind_t::ellipse).size(), 3u);
    // The connecting lines go to the pixel plane of the surface and not to the recorded calls, so
    // they are looked for separately.
    EXPECT_FALSE(s.lines.pixels.empty());

    // A narrow step cuts the issues to their last five characters.
    t_s_zsd narrow = chart_of(std::vector<int32_t>(200, 3));
    // 200 points leave about 3.3 pixels each, and with a label every fifth point some 16 pixels
    // for an issue of seven digits.
    narrow.visible_count = 200;
    narrow.first_visible = 1;
    narrow.y_min = 0;
    narrow.y_max = 5;
    narrow.calc_scales();
    recording_zsd_surface n;
    narrow.paint(n);
    EXPECT_TRUE(has_text(n, "20006"));
    EXPECT_FALSE(has_text(n, "2020006"));

    z.visible = false;
    recording_zsd_surface hidden;
    z.paint(hidden);
    EXPECT_TRUE(hidden.recorded.calls.empty());
}

TEST(AntiAliasedLine, BlendsTheTwoNeighbourPixelsByTheFraction) {
    // The fraction is the share of the first colour: half of 255 is 127.5, which rounds up to 128,
    // and 1.0 gives the first colour alone.
    EXPECT_EQ(blend_colour(rgb(255, 0, 0), rgb(0, 0, 255), 0.5), rgb(128, 0, 128));
    EXPECT_EQ(blend_colour(clr_black, clr_white, 1.0), clr_black);

    map_plane flat;
    draw_aa_line(flat, clr_black, 0, 0, 4, 0);
    for (int32_t x = 1; x <= 4; ++x) EXPECT_EQ(flat.pixel(x, 0), clr_black) << x;
    EXPECT_EQ(flat.pixels.size(), 8u);  // each step sets the pixel and its lower neighbour

    map_plane half;
    // The walk goes along y here. x stays on a whole pixel, so the column gets the full colour
    // although y starts at a half.
    draw_aa_line(half, clr_black, 0, 0.5f, 0, 4.5f);  // steep, half a pixel right of nothing
    EXPECT_EQ(half.pixel(0, 1), clr_black);

    map_plane none;
    // A line without length has no slope, and one shorter than a pixel in both directions has no
    // step to take; neither leaves a pixel.
    draw_aa_line(none, clr_black, 3, 3, 3, 3);
    draw_aa_line(none, clr_black, 3, 3, 3.5f, 3.2f);
    EXPECT_TRUE(none.pixels.empty());
}

// The result is an index from 0: with 101 draws, 1 leaves out the oldest draw and keeps exactly
// 100.
TEST(TrendPageFiles, IssueListsStartAHundredDrawsBackOnlyBeyondAHundred) {
    EXPECT_EQ(issue_list_start_index(0), 0);
    EXPECT_EQ(issue_list_start_index(100), 0);
    EXPECT_EQ(issue_list_start_index(101), 1);
    EXPECT_EQ(issue_list_start_index(3493), 3393);
}
