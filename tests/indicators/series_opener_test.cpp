// Opening the analysis window without a display: the series in the value column, the range, the
// names, where the cursor stands, and what reset_for_series prepares for the tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/analysis_fields.h"
#include "formula/evaluation_context.h"
#include "indicators/analysis_window_model.h"
#include "indicators/series_opener.h"
#include "platform/errors.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"

namespace {

// Opens series through prepare_series and checks what it leaves in the work set, the page model
// and the global formula code. A test loads draws, prepares the evaluation context, opens a series
// from a formula or from given values, and then reads the value column, the range and the cursor.
// reset_for_series is a separate step that builds the choices of the tabs from the model and the
// work set. Two models with different value fields stand for the dialog and the embedded window
// over the same draws. The formula code is global, so the fixture saves it and puts it back.
class series_opener : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_code_ = zbpxz_zb_code();
    }
    void TearDown() override {
        zbpxz_zb_code() = saved_code_;
        work_set_fixture::TearDown();
    }
    // n draws of 6 + 1 numbers, issues 1..n.
    void draws(int n) {
        // The numbers repeat in cycles and depend only on i, so the tests can load any number of
        // draws with a known content. The context is prepared again after each load because the
        // draws have changed.
        std::vector<std::vector<int32_t>> d;
        for (int i = 0; i < n; ++i) d.push_back({1 + i % 28, 2 + i % 28, 3, 4, 5, 6 + i % 3, 1 + i % 16});
        use_draws(6, 1, d);
        prepare_evaluation_context();
    }
    analysis_window_model page{analysis_value_field};
    analysis_window_model embedded{embedded_analysis_value_field};
    recording_messages rec;
    std::string saved_code_;
};

TEST_F(series_opener, a_formula_series_lands_in_the_value_column_with_its_range_and_names) {
    use_history("ssq.txt", 6, 1, 1, 33);
    prepare_evaluation_context();
    // Starts the cursor away from the expected place, so the last check proves that opening the
    // series moved it.
    work_set.set_rec_no(5);
    ASSERT_TRUE(prepare_series(page, {.formula = "z_hz", .caption = "和值", .series_code = "红号和值"}));
    // The seeds lie outside what the sums can reach: six numbers from 1 .. 33 add up to less than
    // 999 and more than 0.
    int32_t low = 999, high = 0;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        int32_t sum = 0;
        for (int i = 1; i <= 6; ++i) sum += at(r, i);
        // The column has to equal the sum of the six main numbers in each record; the test stops
        // at the first one that differs.
        ASSERT_EQ(at(r, analysis_value_field), sum) << r;
        low = std::min(low, sum);
        high = std::max(high, sum);
    }
    EXPECT_EQ(page.value_min, low);
    EXPECT_EQ(page.value_max, high);
    EXPECT_EQ(page.caption, "和值");
    EXPECT_EQ(page.series_code, "红号和值");
    EXPECT_EQ(zbpxz_zb_code(), "z_hz");
    EXPECT_EQ(work_set.rec_no(), work_set.record_count() - 36);
}

TEST_F(series_opener, a_constant_series_spans_the_working_main_count) {
    draws(40);
    ASSERT_TRUE(prepare_series(page, {.formula = "7", .caption = "常数"}));
    EXPECT_EQ(page.value_min, 7);
    // A constant has no spread of its own, so the range gets as many values as there are main
    // numbers: 7 + 6 - 1 = 12.
    EXPECT_EQ(page.value_max, 12);
    page.reset_for_series();
    EXPECT_EQ(page.single_values, (std::vector<std::string>{"7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(page.single_value_text, "7");
}

TEST_F(series_opener, the_dialog_opens_36_draws_back_the_embedded_window_on_the_newest) {
    draws(100);
    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>(100, 1)}));
    // 100 - 36 = 64. With only 20 draws the same step would lead before the first record, so the
    // cursor is held at 1.
    EXPECT_EQ(work_set.rec_no(), 64);
    ASSERT_TRUE(
        prepare_series(embedded, {.instance = analysis_instance::embedded, .values = std::vector<int32_t>(100, 2)}));
    EXPECT_EQ(work_set.rec_no(), 100);
    // Read after the second opening: the embedded series went to its own field and left the
    // dialog's column alone.
    EXPECT_EQ(at(50, analysis_value_field), 1);  // the two windows keep their own series
    EXPECT_EQ(at(50, embedded_analysis_value_field), 2);

    draws(20);
    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>(20, 1)}));
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(series_opener, given_values_a_given_range_and_the_formula_text) {
    draws(4);
    // An earlier formula is left in the global code, so that clearing it can be seen below.
    zbpxz_zb_code() = "z_hz";
    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>{5, 0, 9, 2},
                                      .caption = "命中个数",
                                      .series_code = "命中个数",
                                      .range = series_range{0, 6},
                                      .status_shows_signal_chart = true,
                                      .filter_export_enabled = false}));
    // The 9 stays in the column although the given range ends at 6: a given range is taken as it
    // is, and neither widened by the values nor used to clip them.
    EXPECT_EQ(at(3, analysis_value_field), 9);
    EXPECT_EQ(page.value_min, 0);
    EXPECT_EQ(page.value_max, 6);
    EXPECT_EQ(zbpxz_zb_code(), "");  // a series without a formula clears the previous one
    EXPECT_EQ(page.status_text, "命中个数的信号图");
    EXPECT_FALSE(page.filter_export_enabled);

    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>{1, 2, 3, 4}, .formula_text = "z_kd"}));
    // The values are given directly here, yet the code is set: the text alone names the formula
    // behind them. The export flag is back at true, since each request brings its own.
    EXPECT_EQ(zbpxz_zb_code(), "z_kd");
    EXPECT_TRUE(page.filter_export_enabled);
}

TEST_F(series_opener, a_series_longer_or_shorter_than_the_draws_fits_them) {
    draws(3);
    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>{4, 5, 6, 7, 8}}));
    // Values are assigned from the first draw on and the surplus is dropped. The maximum is 6, not
    // 8, so the range covers only what was stored.
    EXPECT_EQ(at(3, analysis_value_field), 6);
    EXPECT_EQ(page.value_max, 6);
    ASSERT_TRUE(prepare_series(page, {.values = std::vector<int32_t>{4}}));
    // Draws without a value get 0, and these zeros count for the range, which becomes 0 .. 4.
    EXPECT_EQ(at(2, analysis_value_field), 0);
    EXPECT_EQ(page.value_min, 0);
    EXPECT_EQ(page.value_max, 4);
}

TEST_F(series_opener, a_formula_that_does_not_compile_changes_nothing) {
    draws(50);
    work_set.set_rec_no(7);
    zbpxz_zb_code() = "z_hz";
    // The formula is checked before anything is written: the cursor, the column, the global code
    // and the caption all keep their old content.
    EXPECT_FALSE(prepare_series(page, {.formula = "no_such_code+", .caption = "坏"}));
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"公式有误"}));
    EXPECT_EQ(work_set.rec_no(), 7);
    EXPECT_EQ(at(7, analysis_value_field), 0);
    EXPECT_EQ(zbpxz_zb_code(), "z_hz");
    EXPECT_EQ(page.caption, "");
}

TEST_F(series_opener, an_empty_history_lists_nothing) {
    use_draws(6, 1, {});
    prepare_evaluation_context();
    ASSERT_TRUE(prepare_series(page, {.formula = "z_hz"}));
    // A minimum above the maximum marks the empty range, so a loop over the values runs zero
    // times.
    EXPECT_GT(page.value_min, page.value_max);
    // Set beforehand to show that an empty list does not overwrite the text.
    page.single_value_text = "3";
    page.reset_for_series();
    EXPECT_TRUE(page.issues.issues.empty());
    EXPECT_EQ(page.issues.from, -1);
    EXPECT_TRUE(page.single_values.empty());
    EXPECT_EQ(page.single_value_text, "3");  // kept when there is nothing to choose
}

TEST_F(series_opener, a_play_way_with_numbers_in_the_scratch_fields_is_refused) {
    use_draws(7, 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // 7 + 3 numbers fill ten fields, and the tenth is the dialog's value field. Opening would
    // overwrite a drawn number, so it throws first.
    EXPECT_THROW(prepare_series(page, {.values = std::vector<int32_t>{1}}), range_error);
    EXPECT_EQ(at(1, analysis_value_field), 10);  // the tenth number stays
    // With nine numbers that field is free. The embedded window writes to a field of its own, so
    // the ninth number stays as drawn.
    use_draws(7, 2, {{1, 2, 3, 4, 5, 6, 7, 8, 9}});
    ASSERT_TRUE(
        prepare_series(embedded, {.instance = analysis_instance::embedded, .values = std::vector<int32_t>{44}}));
    EXPECT_EQ(at(1, 9), 9);  // the ninth number is not the embedded window's field
    EXPECT_EQ(at(1, embedded_analysis_value_field), 44);
}

// ---- reset_for_series ----

TEST_F(series_opener, the_issue_choices_start_100_draws_back) {
    draws(30);
    page.reset_for_series();
    EXPECT_EQ(page.issues.issues.size(), 30u);
    // 30 draws are fewer than 100, so the choice starts at index 0 instead of going negative.
    EXPECT_EQ(page.issues.from, 0);
    EXPECT_EQ(page.issues.to, 29);
    EXPECT_EQ(page.issues.issues.front(), "1");

    draws(250);
    work_set.set_rec_no(17);
    page.reset_for_series();
    // 250 - 100 = 150 is the index, which holds issue "151"; both ends included, that makes 100
    // draws.
    EXPECT_EQ(page.issues.issues[static_cast<std::size_t>(page.issues.from)], "151");
    EXPECT_EQ(page.issues.issues[static_cast<std::size_t>(page.issues.to)], "250");
    // Listing the issues must leave the record the user stands on, here 17.
    EXPECT_EQ(work_set.rec_no(), 17);
}

TEST_F(series_opener, reset_returns_the_signal_chart_to_its_first_view_and_forgets_the_picks) {
    draws(5);
    page.view = signal_view::omission;
    page.txd_column_flags[42] = 1;
    page.selected_number = 3;
    page.zone_count_text = "7";
    page.divisor_text = "9";
    analysis_window_model::reset_effects e = page.reset_for_series();
    // The effect tells the caller whether the view really changed. A second reset finds it regular
    // already and reports false.
    EXPECT_TRUE(e.view_changed);
    EXPECT_FALSE(e.signal_changed);
    EXPECT_EQ(page.view, signal_view::regular);
    EXPECT_EQ(page.txd_column_flags[42], 0);
    EXPECT_EQ(page.selected_number, -1);
    EXPECT_EQ(page.zone_count_text, "2");
    EXPECT_EQ(page.divisor_text, "3");
    e = page.reset_for_series();
    EXPECT_FALSE(e.view_changed);
}

TEST_F(series_opener, picking_a_page_names_the_series_and_the_page) {
    page.series_code = "红号一";
    page.page_changed(analysis_page::jzzs);
    // The text is put together from series_code, not from the caption, and the name of the page.
    EXPECT_EQ(page.status_text, "红号一的均值走势图");
}

}  // namespace
