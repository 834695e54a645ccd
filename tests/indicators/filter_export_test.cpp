// "过滤设置" and "指标代码" of the signal chart without a display: the view's formula and caption,
// the values the filters keep, which list the condition goes to, the refusals, and saving the
// view's formula into an own set.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/analysis_fields.h"
#include "store/indicator_sets.h"
#include "formula/evaluation_context.h"
#include "indicators/filter_export.h"
#include "indicators/own_indicators.h"
#include "indicators/series_opener.h"
#include "shell/store_edit_guard.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/shell/provided_slot.h"
#include "support/store/work_set_fixture.h"

namespace {

// Puts recorders in place of the dialogs and the condition export. A test sets answer or
// code_answer, runs a click handler, then looks at what was offered, exported and reported. The
// global formula code, the indicator sets and the change sender are replaced for the test, so they
// are saved and put back.
class filter_export : public work_set_fixture {
protected:
    // The base fixture is set up first and torn down last, with this class's own globals saved and
    // restored in between.
    void SetUp() override {
        work_set_fixture::SetUp();
        saved_code_ = zbpxz_zb_code();
        saved_sets_ = indicator_sets;
        previous_sender_ = set_indicators_changed_sender([this] { ++broadcasts; });
    }
    void TearDown() override {
        // The installed sender captures this fixture, so it must be taken out before the fixture
        // is destroyed; a later broadcast would otherwise reach a dead object.
        set_indicators_changed_sender(previous_sender_);
        indicator_sets = saved_sets_;
        zbpxz_zb_code() = saved_code_;
        work_set_fixture::TearDown();
    }
    // Draws whose main-number sum runs 21, 22, .. and whose extra number is 1, 2, ..; the window on
    // the formula.
    void open(const std::string& formula) {
        // The first five main numbers add up to 15 and the sixth is 6 + i, so the sums run from 21
        // to 32 over the twelve draws.
        std::vector<std::vector<int32_t>> d;
        for (int i = 0; i < 12; ++i) d.push_back({1, 2, 3, 4, 5, 6 + i, 1 + i});
        use_draws(6, 1, d);
        // The draws must be in place before the evaluation context is prepared, and the context
        // before the formula is run over them.
        prepare_evaluation_context();
        // A fatal assertion in a helper leaves only the helper, so a test goes on after a failed
        // open, and its later checks may fail as a result.
        ASSERT_TRUE(prepare_series(window, {.formula = formula, .caption = "和值", .series_code = "红号和值"}));
    }
    // Reads the series as the window holds it. Records count from 1, so the loop includes
    // record_count itself.
    std::vector<int32_t> view_values() const {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) v.push_back(at(r, analysis_value_field));
        return v;
    }

    analysis_window_model window{analysis_value_field};
    recording_messages rec;
    // What the filter dialog hands back; left empty it stands for a cancelled dialog.
    std::optional<analysis_filter_settings> answer;
    std::optional<filter_options_request> offered;
    // Stays empty until a condition is sent out, so an empty value proves that nothing was
    // exported.
    std::optional<condition_export_request> exported;
    std::optional<indicator_code_result> code_answer;
    std::optional<indicator_code_request> code_request;
    int broadcasts = 0;

private:
    // The replaced slots come after the fields that their lambdas write. Members are destroyed in
    // reverse order, so the slots go first and cannot write to a field that is already gone.
    provided_slot<decltype(indicator_dialogs().filter_settings)> options_{indicator_dialogs().filter_settings,
                                                                          [this](const filter_options_request& r) {
                                                                              offered = r;
                                                                              return answer;
                                                                          }};
    // Answering true tells the handler that the condition was taken, which the success message
    // depends on in these tests.
    provided_request<condition_export_request> export_{[this](const condition_export_request& r) {
        exported = r;
        return true;
    }};
    provided_slot<decltype(indicator_dialogs().indicator_code)> code_{indicator_dialogs().indicator_code,
                                                                      [this](const indicator_code_request& r) {
                                                                          code_request = r;
                                                                          return code_answer;
                                                                      }};
    std::string saved_code_;
    tzbcollect saved_sets_;
    std::function<void()> previous_sender_;
};

// The divisor matters to the remainder view alone; the other rows pass 2, and it shows in neither
// formula nor caption. The tail and remainder views put the formula in brackets, so that for a sum
// such as a+b the % applies to the whole and not just to b.
TEST(filter_export_view, formula_and_caption_of_each_view) {
    struct row {
        signal_view view;
        int32_t divisor;
        const char* formula;
        const char* caption;
    };
    for (const row& r :
         {row{signal_view::regular, 2, "z_hz", "红号和值"}, row{signal_view::amplitude, 2, "zf(z_hz)", "红号和值振幅"},
          row{signal_view::omission, 2, "ylz(z_hz)", "红号和值遗漏"},
          row{signal_view::omission_amplitude, 2, "zf(ylz(z_hz))", "红号和值遗漏振幅"},
          row{signal_view::tail, 2, "(z_hz)%10", "红号和值尾数"},
          row{signal_view::remainder, 3, "(z_hz)%3", "红号和值除3余数"}}) {
        EXPECT_EQ(view_formula("z_hz", r.view, r.divisor), r.formula);
        EXPECT_EQ(view_caption("红号和值", r.view, r.divisor), r.caption);
    }
}

// An unset filter lets both kinds through, and the set ones must all agree. Odd with prime over 1
// to 10 drops 2 for being even and 9 for being composite.
TEST(filter_export_view, the_filters_keep_their_values) {
    analysis_filter_settings odd_primes{.odd = true, .prime = true};
    EXPECT_EQ(filtered_values(1, 10, odd_primes, 0), (std::vector<int32_t>{1, 3, 5, 7}));  // 1 counts as prime
    // The last argument is the newest value. A value equal to it belongs to the not-rising side:
    // with 5, false keeps 3 to 5 and true starts at 6.
    EXPECT_EQ(filtered_values(3, 8, {.rising = false}, 5), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(filtered_values(3, 8, {.rising = true}, 5), (std::vector<int32_t>{6, 7, 8}));
    EXPECT_EQ(filtered_values(1, 10, {.odd = false, .prime = false}, 0), (std::vector<int32_t>{4, 6, 8, 10}));
    EXPECT_EQ(filtered_values(4, 6, {}, 0), (std::vector<int32_t>{4, 5, 6}));
}

// The second argument is the count of extra numbers in the game. It decides only for formulas that
// use them: z_hz stays in the custom list even with one extra number, and f_num1 does too when
// there are none.
TEST(filter_export_view, a_formula_on_the_extra_numbers_goes_to_the_blue_or_second_zone_list) {
    EXPECT_EQ(export_list_of("z_hz", 1), indicator_condition_list::custom);
    EXPECT_EQ(export_list_of("f_num1", 0), indicator_condition_list::custom);
    EXPECT_EQ(export_list_of("(f_num1)%3", 1), indicator_condition_list::blue);
    EXPECT_EQ(export_list_of("f_num1+f_num2", 2), indicator_condition_list::extra);
    // Three or more extra numbers: the second-zone list rather than nowhere.
    EXPECT_EQ(export_list_of("f_num1", 3), indicator_condition_list::extra);
}

// The view's values are passed in by the caller and need not match the window's twelve draws. Here
// they are 1, 0, 2, 1, so the offered range is 0 to 2 and the newest value is the last 1.
TEST_F(filter_export, the_remainder_view_is_exported_with_its_range_and_filters) {
    open("z_hz");
    answer = analysis_filter_settings{.from_text = "0", .to_text = "2", .rising = false, .tolerance = true};
    b_ftc_filterClick(window, signal_view::remainder, 3, {1, 0, 2, 1});
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->from_text, "0");  // the view's range over the draws
    EXPECT_EQ(offered->to_text, "2");
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->list, indicator_condition_list::custom);
    EXPECT_EQ(exported->formula, "(z_hz)%3");
    EXPECT_EQ(exported->caption, "红号和值除3余数");
    EXPECT_TRUE(exported->tolerance);
    EXPECT_EQ(exported->values, (std::vector<int32_t>{0, 1}));  // not above the newest view value 1
    EXPECT_EQ(rec.texts(),
              (std::vector<std::string>{"红号和值除3余数过滤设置成功。可在vava的自定义指标列表框中查看。"}));
    // After the export the cursor of the work set stands on the newest draw.
    EXPECT_EQ(work_set.rec_no(), work_set.record_count());
}

// Extra numbers run from 1 to 12, which gives the offered upper bound. The answer's bounds carry
// blanks on purpose: they must be trimmed before the twelve values are built.
TEST_F(filter_export, an_extra_number_formula_goes_to_the_blue_list) {
    open("f_num1");
    answer = analysis_filter_settings{.from_text = " 1", .to_text = "12 "};
    b_ftc_filterClick(window, signal_view::regular, 2, view_values());
    ASSERT_TRUE(exported);
    EXPECT_EQ(offered->to_text, "12");
    EXPECT_EQ(exported->list, indicator_condition_list::blue);
    EXPECT_EQ(exported->values.size(), 12u);
    EXPECT_TRUE(rec.saw("红号和值过滤设置成功。可在vava的蓝号过滤自定义指标的列表框中查看。"));
}

// Each row breaks one condition: no formula, a formula that does not parse, a blank bound, bounds
// the wrong way round, and 0 to 3000, which is 3001 values against a limit of 2001. The last row
// is a cancelled dialog and must stay silent.
TEST_F(filter_export, refusals_leave_the_lists_alone) {
    open("z_hz");
    struct row {
        std::string code;
        std::optional<analysis_filter_settings> answer;
        std::string message;
    };
    for (const row& r :
         {row{"", analysis_filter_settings{.from_text = "1", .to_text = "2"}, "该指标不能转至过滤"},
          row{"z_hz+", analysis_filter_settings{.from_text = "1", .to_text = "2"}, "该指标不能转至过滤"},
          row{"z_hz", analysis_filter_settings{.from_text = "  ", .to_text = "2"}, "取值范围不能为空"},
          row{"z_hz", analysis_filter_settings{.from_text = "9", .to_text = "2"}, "取值最小值不能大于最大值"},
          row{"z_hz", analysis_filter_settings{.from_text = "0", .to_text = "3000"}, "取值超过2001个"},
          row{"z_hz", std::nullopt, ""}}) {
        // The window was opened on a valid formula; only the global code is changed, so the
        // refusal comes from the code and not from the series.
        zbpxz_zb_code() = r.code;
        answer = r.answer;
        // The messages are compared as a complete list, so those of the row before must be gone.
        rec.clear();
        b_ftc_filterClick(window, signal_view::regular, 2, view_values());
        // Not reset between rows, because no row may set it; one export would make the rows after
        // it fail as well.
        EXPECT_FALSE(exported) << r.code << " " << r.message;
        EXPECT_EQ(rec.texts(), r.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.message})
            << r.code;
    }
}

TEST_F(filter_export, the_code_dialog_saves_the_view_into_the_chosen_own_set) {
    open("z_hz");
    // The sets and their count are separate fields and have to be emptied together before the two
    // test sets are added.
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    indicator_sets.add_own_set("自定义指标集一");
    indicator_sets.add_own_set("自定义指标集二");
    // The code comes back with blanks around it and the name as a blank only. The code is stored
    // trimmed, and an empty name is replaced by the code, which is why the entry holds the same
    // text twice.
    code_answer = indicator_code_result{.code = " (z_hz)%10 ", .name = " ", .set_index = 1};
    b_zbcodeClick(window, signal_view::tail, 2);
    ASSERT_TRUE(code_request);
    // The dialog is offered the view's formula, with the tail taken, and not the window's plain
    // z_hz.
    EXPECT_EQ(code_request->code, "(z_hz)%10");
    EXPECT_EQ(code_request->name, "红号和值尾数");
    EXPECT_EQ(code_request->set_names, (std::vector<std::string>{"自定义指标集一", "自定义指标集二"}));
    ASSERT_EQ(indicator_sets.own_sets[1].entry_count, 1);
    EXPECT_EQ(indicator_sets.own_sets[1].entries[0], (tzbcollect_node_data_type{"(z_hz)%10", "(z_hz)%10"}));
    // One saved entry sends one change notice.
    EXPECT_EQ(broadcasts, 1);
    // The dialog opens on the set chosen last; a cancel saves nothing.
    code_answer.reset();
    // code_request is overwritten by this second click, so the index checked next is the one
    // offered now. The entry count and the notices stay at 1.
    b_zbcodeClick(window, signal_view::regular, 2);
    EXPECT_EQ(code_request->set_index, 1);
    EXPECT_EQ(indicator_sets.own_sets[1].entry_count, 1);
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(filter_export, own_sets_whose_edits_are_not_kept_refuse_the_save_after_showing_the_code) {
    open("z_hz");
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    indicator_sets.add_own_set("自定义指标集一");
    // Answers false for the indicator sets alone, so other stores still count as editable during
    // the click.
    const store_edits_check previous =
        set_store_edits_check([](store_id id) { return id != store_id::indicator_sets; });
    code_answer = indicator_code_result{.code = "z_kd", .name = "跨度", .set_index = 0};
    b_zbcodeClick(window, signal_view::regular, 2);
    // Put back before the checks, so a failing expectation cannot leave the replaced check behind
    // for other tests.
    set_store_edits_check(previous);
    EXPECT_TRUE(code_request);  // the code was still shown
    // The dialog's answer was valid, so only the store check can have stopped the save; the user
    // gets the store's message and no change notice goes out.
    EXPECT_EQ(indicator_sets.own_sets[0].entry_count, 0);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{store_not_loaded_text(store_id::indicator_sets)});
    EXPECT_EQ(broadcasts, 0);
}

// At the capacity the new entry is dropped with a message; no older entry makes room for it, and
// no change notice is sent.
TEST_F(filter_export, a_full_own_set_takes_no_more) {
    open("z_hz");
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    tzbcollect_node& set = indicator_sets.add_own_set("满");
    // The same pair is added each time, which fills the set because duplicates are kept.
    for (int i = 0; i < tzbcollect_node::capacity; ++i) set.add("z_hz", "和值");
    code_answer = indicator_code_result{.code = "z_kd", .name = "跨度", .set_index = 0};
    b_zbcodeClick(window, signal_view::regular, 2);
    EXPECT_EQ(indicator_sets.own_sets[0].entry_count, tzbcollect_node::capacity);
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"最多可添加200个指标"}));
    EXPECT_EQ(broadcasts, 0);
}

}  // namespace
