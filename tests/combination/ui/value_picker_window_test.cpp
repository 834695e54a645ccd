// The value picker as its callers and users drive it: opened through its slot, ticked by hand and
// by the tests, and handing its series to the analysis window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combination/ui/tf_getchoiceextend_plus.h"
#include "formula/evaluation_context.h"
#include "support/platform/recording_messages.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

// Each test registers with when_open what a user would do in the picker, then calls ask, which
// returns once the picker has closed with the choice or with nothing. The fixture fills the
// request slot with Tf_getchoiceextend_plus::run for the length of a test and records the messages
// shown. The picker is one shared dialog whose boxes can outlive an opening, so a test that ticks
// a lasting one has to untick it. Two small draws give the formulas something to work on, and the
// last window test swaps in the real history.
class value_picker_window : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_draws(6, 1, {{2, 9, 14, 20, 25, 30, 3}, {6, 11, 15, 21, 27, 33, 8}});
        // Comes after the draws are in place, because formulas are evaluated over them; a test
        // that changes the draws has to call it again.
        prepare_evaluation_context();
    }
    static void click(QWidget* d, const char* name) { child<QAbstractButton>(d, name)->click(); }
    // Gives row indexes, not values. The two agree only when the range starts at 0; with value_min
    // 1, row 2 is the value 3.
    static std::vector<int> ticked_rows(QWidget* d) {
        auto* list = child<QListWidget>(d, "CheckListBox1");
        std::vector<int> rows;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) rows.push_back(i);
        return rows;
    }
    Tf_getchoiceextend_plus* d = f_getchoiceextend_plus();
    recording_messages rec;
    provided_request<value_choice_request> picker_{Tf_getchoiceextend_plus::run};
};

TEST_F(value_picker_window, ticks_odd_values_with_remainder_0_of_3_and_returns_them) {
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), "和值(取值选择)");
        EXPECT_EQ(child<QListWidget>(d, "CheckListBox1")->count(), 10);
        // The odd choice can't be picked until its group box cb_jo is ticked, and ticking that box
        // also selects it.
        EXPECT_FALSE(child<QRadioButton>(d, "rb_js")->isEnabled());
        click(d, "cb_jo");
        EXPECT_TRUE(child<QRadioButton>(d, "rb_js")->isChecked());
        click(d, "cb_c3ys");
        EXPECT_TRUE(child<QCheckBox>(d, "cb_c3y0")->isEnabled());
        click(d, "cb_c3y0");
        click(d, "b_tjxz");
        // Of 1 to 10 the odd values are 1 3 5 7 9, and those divisible by 3 are 3 and 9. The range
        // starts at 1, so they sit in rows 2 and 8.
        EXPECT_EQ(ticked_rows(d), (std::vector<int>{2, 8}));
        // The name typed here comes back in place of the one the caller passed.
        child<QLineEdit>(d, "e_zbmm")->setText("奇数和值");
        click(d, "cb_selfzbrc");
        click(d, "b_ok");
    });
    const auto chosen = ask<value_choice_request>(
        {.formula = "z_num1", .name = "和值", .caption = "和值(取值选择)", .value_min = 1, .value_max = 10});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->values, (std::vector<int32_t>{3, 9}));
    // Set by the click on cb_selfzbrc; the request itself didn't ask for it.
    EXPECT_TRUE(chosen->tolerance);
    EXPECT_EQ(chosen->name, "奇数和值");
    EXPECT_EQ(chosen->value_min, 1);
}

TEST_F(value_picker_window, a_typed_list_ticks_its_values_and_a_bad_one_changes_nothing) {
    when_open(d, [&] {
        EXPECT_FALSE(child<QLineEdit>(d, "e_textsr")->isEnabled());
        click(d, "cb_textsr");
        // Comma, semicolon, blanks and even a letter all separate numbers, so this reads as 3, 5,
        // 7 and 12. The range starts at 0, so rows and values agree.
        child<QLineEdit>(d, "e_textsr")->setText("3,5;7 x 12");
        click(d, "b_tjxz");
        EXPECT_EQ(ticked_rows(d), (std::vector<int>{3, 5, 7, 12}));
        child<QLineEdit>(d, "e_textsr")->setText("3 1.5");
        click(d, "b_tjxz");
        // One bad entry rejects the whole list: the valid 3 before it is not applied alone, and
        // the earlier ticks stay as they were.
        EXPECT_EQ(ticked_rows(d), (std::vector<int>{3, 5, 7, 12}));
        click(d, "b_cancel");
    });
    EXPECT_FALSE(ask<value_choice_request>({.value_min = 0, .value_max = 20}).has_value());
    // A single message that names the entry at fault. The good list before it caused none.
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"'1.5' 不是有效的整数"}));
    // The typed list and its box stay for the next opening.
    when_open(d, [&] {
        EXPECT_TRUE(child<QCheckBox>(d, "cb_textsr")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "e_textsr")->text(), "3 1.5");
        // Unticked before leaving, because the box would otherwise stay on in the shared picker
        // and narrow the later tests.
        click(d, "cb_textsr");
        click(d, "b_cancel");
    });
    ask<value_choice_request>({.value_min = 0, .value_max = 20});
}

TEST_F(value_picker_window, empty_amplitude_bounds_are_reported) {
    when_open(d, [&] {
        click(d, "cb_change");
        EXPECT_TRUE(child<QLineEdit>(d, "me_changefrom")->isEnabled());
        click(d, "b_allsel");
        click(d, "b_tjxz");
        // With both bounds empty nothing ends up ticked, unlike the bad typed list, which leaves
        // the earlier ticks alone.
        EXPECT_TRUE(ticked_rows(d).empty());
        click(d, "b_cancel");
    });
    ask<value_choice_request>({.formula = "z_num1", .value_min = 0, .value_max = 10});
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"变化量未输入数据"}));
}

TEST_F(value_picker_window, the_filter_assistant_is_there_for_a_formula_only) {
    std::vector<series_analysis_request> shown;
    // Stands in for the analysis window: the request is only collected, so the test can look at
    // what the picker sends.
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) { shown.push_back(r); });
    when_open(d, [&] {
        auto* b = child<QPushButton>(d, "b_filterzs");
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
        click(d, "b_filterzs");
        click(d, "b_cancel");
    });
    // The sum of six different numbers from 1 to 33 runs from 1+2+3+4+5+6 = 21 to
    // 28+29+30+31+32+33 = 183.
    ask<value_choice_request>({.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183});
    ASSERT_EQ(shown.size(), 1u);
    // Built from the name in the request plus a suffix, since no caption was passed.
    EXPECT_EQ(shown[0].caption, "和值(过滤助手)");
    EXPECT_EQ(shown[0].formula, "z_hz");

    // Starts as true, so the false expected at the end can only come from the callback having run.
    bool visible = true;
    when_open(d, [&] {
        visible = child<QPushButton>(d, "b_filterzs")->isVisible();
        click(d, "b_cancel");
    });
    ask<value_choice_request>({.name = "胆码", .value_min = 0, .value_max = 200, .tolerance_shown = false});
    EXPECT_FALSE(visible);
}

TEST_F(value_picker_window, extending_the_range_returns_the_new_range) {
    when_open(d, [&] {
        click(d, "b_extend_field");
        // The values 0 to 2000, both ends included.
        EXPECT_EQ(child<QListWidget>(d, "CheckListBox1")->count(), 2001);
        EXPECT_EQ(child<QComboBox>(d, "me_qzfwto")->currentText(), "2000");
        child<QListWidget>(d, "CheckListBox1")->item(1500)->setCheckState(Qt::Checked);
        click(d, "b_ok");
    });
    const auto chosen = ask<value_choice_request>({.value_min = 0, .value_max = 9, .ticked = {4}});
    ASSERT_TRUE(chosen);
    // The caller's tick on 4 is gone after the range was extended; only the value ticked
    // afterwards comes back.
    EXPECT_EQ(chosen->values, (std::vector<int32_t>{1500}));
    EXPECT_EQ(chosen->value_max, 2000);
}

TEST_F(value_picker_window, fits_the_screen_with_every_caption_whole_over_the_real_history) {
    use_history("ssq.txt", 6, 1, 1, 33, 16);
    // The fixture prepared the context for its two small draws; the history has just been
    // replaced, so it is prepared afresh.
    prepare_evaluation_context();
    // Collects the captions instead of failing at the first, so a failure names all that are cut.
    std::vector<std::string> cut;
    when_open(d, [&] {
        click(d, "cb_jo");
        click(d, "cb_c3ys");
        click(d, "cb_c3y0");
        click(d, "b_tjxz");
        EXPECT_LE(d->width(), 1280);
        EXPECT_LE(d->height(), 800);
        // The minimum is checked as well as the current size, because a layout that needs more
        // than the screen could not be shrunk to fit.
        EXPECT_LE(d->minimumSizeHint().width(), 1280);
        EXPECT_LE(d->minimumSizeHint().height(), 800);
        // A caption narrower than it asks for is cut off on the screen.
        for (const auto* b : d->findChildren<QAbstractButton*>()) {
            // Hidden buttons are passed over: nobody sees their captions, and their width need not
            // have been laid out.
            if (b->isVisible() && b->width() < b->sizeHint().width()) cut.push_back(b->text().toStdString());
        }
        save_with_dialog(*d, nullptr, "f_getchoiceextend_plus.png");
        click(d, "b_cancel");
    });
    ask<value_choice_request>(
        {.formula = "z_hz", .name = "和值", .caption = "和值(取值选择)", .value_min = 21, .value_max = 183});
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// Uses no fixture, so no picker is provided by the test itself: the slot must already be filled by
// the install calls of the test environment.
TEST(value_picker_install, provides_the_slot_that_the_other_subsystems_call) {
    EXPECT_TRUE(is_provided<value_choice_request>());  // installed as the program installs it
}

}  // namespace
