// The dialogs of the kill-number page's formulas over the real 双色球 history: the optimisation in
// both modes with a generation run to its end, the formula search, the collector and the indicator
// collection, with screenshots.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/formula_collection.h"
#include "killplans/plan_files.h"
#include "killplans/ui/tf_collectgs.h"
#include "killplans/ui/tf_resultjq.h"
#include "killplans/ui/tf_scfa.h"
#include "killplans/ui/tf_searchgs.h"
#include "killplans/ui/tf_zbcollect.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "support/platform/recording_messages.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

using lines = std::vector<std::string>;

// Drives four formula dialogs and a result box through their buttons over a real draw history.
// Where a dialog returns a value, the test first hands a script to when_open and then calls run();
// the script clicks and checks while the dialog is up, and its last click decides what run() gives
// back. Generations and searches go on after the click that starts them, so wait_for pumps events
// until the button shows its idle text. The collector is the exception: it is used directly,
// without run().
class plan_dialogs_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        // Six numbers from 1 to 33 and one from 1 to 16 per draw. The evaluation context is
        // prepared after this, and a test that swaps the draws has to prepare it again.
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        register_aggregate_functions();
    }
    template <class W>
    static W* in(QWidget* dialog, const char* name) {
        return child<W>(dialog, name);
    }
    static void click(QWidget* dialog, const char* name) { in<QPushButton>(dialog, name)->click(); }
    // Lets the window run until the button reads `idle` again.
    static void wait_for(QWidget* dialog, const char* name, const char* idle) {
        // Call this only after the click that starts the work: a button that already reads the
        // idle text ends the loop at once. The limit is 60 seconds, and the ASSERT leaves this
        // helper only, so the calling script runs on after a timeout.
        QElapsedTimer t;
        t.start();
        while (in<QPushButton>(dialog, name)->text() != QString::fromUtf8(idle) && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(in<QPushButton>(dialog, name)->text(), QString::fromUtf8(idle));
    }
    // Single letters stand in for formulas, so a slot the dialog left alone is easy to tell from a
    // generated one, which starts with "[q]". Ten formulas with a default of 4 let the whole-plan
    // test see both kinds in one result.
    static plan_optimise_request kill_request(bool whole) {
        plan_optimise_request r;
        r.whole_plan = whole;
        r.formula_count = 10;
        r.default_count = 4;
        r.base.kind = plan_kind::hmsh;
        r.value_from = "1";
        r.value_to = "33";
        r.accuracy_from = "80";
        r.formulas = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        return r;
    }
    recording_messages messages_;
};

// With whole_plan false the rows for several formulas are hidden or disabled, and the result
// counts one formula although the request carries ten.
TEST_F(plan_dialogs_test, single_formula_mode_hides_the_count_rows_and_hands_over_one_formula) {
    Tf_scfa* d = f_scfa();
    std::optional<plan_optimise_result> result;
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("单个公式搜索"));
        EXPECT_FALSE(in<QComboBox>(d, "combo_yhcount")->isVisible());
        EXPECT_FALSE(in<QProgressBar>(d, "pb1")->isVisible());
        EXPECT_FALSE(in<QCheckBox>(d, "cb_fa_contwrong")->isChecked());
        EXPECT_FALSE(in<QComboBox>(d, "combo_fa_contwrong")->isEnabled());
        EXPECT_FALSE(in<QPushButton>(d, "b_apply")->isEnabled());
        const auto* from = in<QComboBox>(d, "cb_ssfw_from");
        // The range starts 50 entries before the end of the list, so it covers the last 50 draws:
        // a list of 200 would give index 150.
        EXPECT_EQ(from->currentIndex(), from->count() - 50);
        save_screenshot(d, "scfa_single");
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        EXPECT_TRUE(d->windowTitle().startsWith(QString::fromUtf8("搜索完毕（耗时")));
        click(d, "b_apply");
    });
    // The script above runs inside this call, and its click on b_apply is what gives the result a
    // value.
    result = Tf_scfa::run(kill_request(false));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->formula_count, 1);
    // rfind with position 0 can match at the very start only, so this is a prefix test that does
    // not scan the rest of the formula.
    EXPECT_EQ(result->formulas[0].rfind("[q]((", 0), 0U) << result->formulas[0];
    // Slots past formula_count keep the text of the request; here only slot 0 was replaced.
    EXPECT_EQ(result->formulas[1], "b");
}

TEST_F(plan_dialogs_test, whole_plan_mode_optimises_the_first_formulas_only) {
    Tf_scfa* d = f_scfa();
    std::optional<plan_optimise_result> result;
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("优化方案"));
        auto* count = in<QComboBox>(d, "combo_yhcount");
        EXPECT_TRUE(count->isVisible());
        // The box offers 1 up to the request's formula_count of 10 and starts on its default_count
        // of 4, which is the number of formulas optimised below.
        EXPECT_EQ(count->count(), 10);
        EXPECT_EQ(count->currentText(), "4");
        in<QCheckBox>(d, "cb_contwrong")->setChecked(true);
        EXPECT_TRUE(in<QComboBox>(d, "combo_contwrong")->isEnabled());
        // The random mode has no use for the accuracy field and disables it. The other mode is
        // chosen again before the start, so this run works with the accuracy of the request.
        in<QRadioButton>(d, "rb_randsc")->setChecked(true);
        EXPECT_FALSE(in<QLineEdit>(d, "e_mbzqlfrom")->isEnabled());
        in<QRadioButton>(d, "rb_sssc")->setChecked(true);
        save_screenshot(d, "scfa_whole_plan");
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        // The bar ends on the number of optimised formulas, 4, and not on 100.
        EXPECT_EQ(in<QProgressBar>(d, "pb1")->value(), 4);
        click(d, "b_apply");
    });
    result = Tf_scfa::run(kill_request(true));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->formula_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(result->formulas[static_cast<std::size_t>(i)].rfind("[q]", 0), 0U);
    // The fifth formula lies past the chosen count and comes back as it was asked.
    EXPECT_EQ(result->formulas[4], "e");
}

TEST_F(plan_dialogs_test, a_stopped_generation_hands_over_only_what_it_produced) {
    Tf_scfa* d = f_scfa();
    when_open(d, [&] {
        // With such a target the generation is still running when the second click comes. An easy
        // target could finish all four formulas first, and the count check below would fail.
        in<QLineEdit>(d, "e_mbzqlfrom")->setText("100");  // hardly any formula is right on all 50 draws
        click(d, "b_beginsc");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("正在生成中，请稍候"));
        // While it runs, the start button is the way to end it; b_cancel comes back only
        // afterwards.
        EXPECT_FALSE(in<QPushButton>(d, "b_cancel")->isEnabled());
        EXPECT_TRUE(type_state_frozen());  // the draw poll holds off while it runs
        click(d, "b_beginsc");             // 停止生成
        wait_for(d, "b_beginsc", "开始生成");
        EXPECT_FALSE(type_state_frozen());
        // A stopped run can still be applied, with the formulas finished so far.
        EXPECT_TRUE(in<QPushButton>(d, "b_apply")->isEnabled());
        click(d, "b_apply");
    });
    const std::optional<plan_optimise_result> result = Tf_scfa::run(kill_request(true));
    ASSERT_TRUE(result.has_value());
    const plan_optimise_request asked = kill_request(true);
    // The count may be anything from 0 to 3. The loop starts there: with a count of 1, slots 1 to
    // 9 must still read "b" to "j".
    ASSERT_LT(result->formula_count, 4);
    for (auto i = static_cast<std::size_t>(result->formula_count); i < 10; ++i) {
        EXPECT_EQ(result->formulas[i], asked.formulas[i]);
    }
}

TEST_F(plan_dialogs_test, few_draws_and_a_bad_parameter) {
    // Three draws are fewer than the usual 50, so the start index, which would be 3 - 50 = -47,
    // has to stop at 0. The context is prepared again because SetUp built it over the long
    // history.
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {7, 8, 9, 10, 11, 12, 1}, {13, 14, 15, 16, 17, 18, 2}});
    prepare_evaluation_context();
    Tf_scfa* d = f_scfa();
    when_open(d, [&] {
        EXPECT_EQ(in<QComboBox>(d, "cb_ssfw_from")->currentIndex(), 0);
        // A parameter that is not a number is refused before anything starts: the button keeps its
        // idle text, b_apply stays disabled, and a message quotes the bad text.
        in<QLineEdit>(d, "e_hsqs")->setText("6x");
        click(d, "b_beginsc");
        EXPECT_EQ(in<QPushButton>(d, "b_beginsc")->text(), QString::fromUtf8("开始生成"));
        EXPECT_FALSE(in<QPushButton>(d, "b_apply")->isEnabled());
        // The valid number goes back in before closing, so the bad text does not stay in the
        // field.
        in<QLineEdit>(d, "e_hsqs")->setText("6");
        click(d, "b_cancel");
    });
    EXPECT_FALSE(Tf_scfa::run(kill_request(true)).has_value());
    EXPECT_TRUE(messages_.saw_containing("6x"));
}

TEST_F(plan_dialogs_test, formula_search_stops_at_a_formula_in_the_band) {
    Tf_searchgs* d = f_searchgs();
    when_open(d, [&] {
        // A low target of 50 and a limit of 20 on consecutive misses are easy to meet, so the
        // search ends by itself well within the timeout.
        in<QLineEdit>(d, "e_qzto")->setText("33");
        in<QLineEdit>(d, "e_mbzql")->setText("50");
        in<QCheckBox>(d, "cb_contwrong")->setChecked(true);
        in<QComboBox>(d, "combo_contwrong")->setCurrentText("20");
        click(d, "b_beginss");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("正在搜索中，请稍候"));
        wait_for(d, "b_beginss", "开始搜索");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("公式搜索"));
        EXPECT_FALSE(in<QLineEdit>(d, "e_xdzql")->text().isEmpty());
        EXPECT_TRUE(in<QLineEdit>(d, "e_contwrong")->text().startsWith(QString::fromUtf8("实际最大连错：")));
        save_screenshot(d, "searchgs");
        click(d, "b_apply");
    });
    // The fields not named here keep their default values; the script has set the range and target
    // in the dialog.
    const std::optional<std::string> found = Tf_searchgs::run({.kind = plan_kind::hmsh});
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->rfind("[q]((", 0), 0U) << *found;  // as it was judged
}

TEST_F(plan_dialogs_test, collector_loads_edits_and_saves) {
    Tf_collectgs* d = f_collectgs();
    write_file_atomic(path("save/three.txt"), "f1\r\nf2\r\nf3\r\n");
    // The queued path is the answer to the file prompt of the next click, so one is pushed before
    // each load or save.
    messages_.files.push_back(path("save/three.txt"));
    click(d, "b_load");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("已收集公式3条"));
    // A file that cannot be read leaves the list.
    messages_.files.push_back(path("save/missing.txt"));
    click(d, "b_load");
    // The three formulas of the first load are still there after the failed one.
    EXPECT_EQ(d->count(), 3);
    EXPECT_TRUE(messages_.saw_containing("无法读取文件"));

    // Without a selected row there is nothing to modify, so the click only brings up the request
    // to select one.
    in<QListWidget>(d, "l_gs")->clearSelection();
    click(d, "b_modify");
    EXPECT_TRUE(messages_.saw("请先选中上面列表要修改的公式项"));
    // The blanks around the formula are dropped, as the saved file shows, and the input line is
    // left empty for the next one.
    d->collect("  [q]z_hw+1 ");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("已收集公式4条"));
    EXPECT_TRUE(in<QLineEdit>(d, "e_add")->text().isEmpty());
    save_screenshot(d, "collectgs");

    // A name without an extension gets ".txt", while "a.txt.bak" below is used as given.
    messages_.files.push_back(path("save/a"));
    click(d, "b_save");
    EXPECT_EQ(utf8_file("save/a.txt"), "f1\r\nf2\r\nf3\r\n[q]z_hw+1\r\n");
    messages_.files.push_back(path("save/a.txt.bak"));
    click(d, "b_save");
    EXPECT_TRUE(file_exists(path("save/a.txt.bak")));
    click(d, "b_clear");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("已收集公式0条"));
    d->close();
}

TEST_F(plan_dialogs_test, indicator_collection_deletes_plan_files_only_on_ok) {
    std::filesystem::create_directories(path("save/tdsh"));
    const lines items{"和尾    z_hw", "散度    z_sd", "偏度    z_pd"};
    // The plan file of 和尾 is the witness: it has to outlive a cancelled deletion and a mere
    // reordering, and go once the item is gone and OK is pressed.
    const std::string file = *indicator_plan_file(items[0], 0);
    write_file_atomic(file, "f\r\n");
    Tf_zbcollect* d = f_zbcollect();
    when_open(d, [&] {
        auto* list = in<QListWidget>(d, "lb_zb");
        // Moving the first row up or the last row down has no place to go and leaves the order as
        // it was.
        list->setCurrentRow(0);
        click(d, "Button3");  // 上移 on the first
        list->setCurrentRow(2);
        click(d, "Button4");  // 下移 on the last
        EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(items[0].c_str()));
        EXPECT_EQ(list->item(2)->text(), QString::fromUtf8(items[2].c_str()));
        list->setCurrentRow(0);
        click(d, "Button2");
        EXPECT_EQ(list->count(), 2);
        // Button6 cancels: the row is gone from the list on screen, yet run() returns nothing and
        // the file stays.
        click(d, "Button6");
    });
    EXPECT_FALSE(Tf_zbcollect::run({items, 0}).has_value());
    EXPECT_TRUE(file_exists(file));

    std::optional<lines> kept;
    when_open(d, [&] {
        auto* list = in<QListWidget>(d, "lb_zb");
        // From 和尾, 散度, 偏度 the move gives 散度, 和尾, 偏度 with the selection following to row 0.
        // Deleting row 2 then drops 偏度, so two items are kept in the new order.
        list->setCurrentRow(1);
        click(d, "Button3");
        EXPECT_EQ(list->currentRow(), 0);
        list->setCurrentRow(2);
        click(d, "Button2");
        save_screenshot(d, "zbcollect");
        click(d, "Button5");
    });
    kept = Tf_zbcollect::run({items, 0});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, (lines{"散度    z_sd", "和尾    z_hw"}));
    EXPECT_TRUE(file_exists(file));  // 和尾 stays in the list
    EXPECT_EQ(utf8_file("save/tdsh/xtjs_zb.txt"), "散度    z_sd\r\n和尾    z_hw\r\n");

    // After Button7 和尾 is no longer kept, and OK removes its plan file. The result still has a
    // value, which sets this apart from a cancel.
    when_open(d, [&] {
        click(d, "Button7");
        click(d, "Button5");
    });
    EXPECT_TRUE(Tf_zbcollect::run({*kept, 0}).has_value());
    EXPECT_FALSE(file_exists(file));
}

TEST_F(plan_dialogs_test, result_box_shows_both_texts) {
    Tf_resultjq* d = f_resultjq();
    when_open(d, [&] {
        EXPECT_EQ(ss(d->windowTitle()), "第预测期期　　　　多公式运算结果频率统计");
        save_screenshot(d, "resultjq");
        click(d, "Button1");
    });
    // The third string is the window title the script reads; the first two are the texts. Closing
    // with Button1 makes run() return true.
    EXPECT_TRUE(Tf_resultjq::run({"1（3）；2（1）；", "1（3）；2（1）；", "第预测期期　　　　多公式运算结果频率统计"}));
}

}  // namespace
