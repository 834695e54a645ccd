// The kill-number page's search and optimisation buttons open their dialogs and save what the
// dialogs hand back: the generator on 大底推荐 (one formula and the whole plan, over the real 福彩3D
// history) and on the 形态 grid's menu, the formula search on 不定位杀号 (over the real 双色球 history), and the
// indicator collection behind the 形态 tab's "编辑". A cancelled dialog changes nothing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "combination/zh_bet_commands.h"
#include "killplans/plan_evaluation.h"
#include "killplans/plan_files.h"
#include "killplans/ui/plan_formula_dialogs.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_scfa.h"
#include "killplans/ui/tf_searchgs.h"
#include "killplans/ui/tf_tdsh.h"
#include "killplans/ui/tf_zbcollect.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_text.h"
#include "shell/messages_ids.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

using enum tdsh_command_id;
// start() takes a scoped entry for each of these ids before register_plan_formula_dialogs() fills
// the table, so that commands_.clear() gives back the earlier entries. An id missing here could
// leave its command behind for later tests.
const std::vector<tdsh_command_id> dialog_commands{
    b_ddtj_gsss,      b_ddtj_rebuildfa, b_hmsh_gsss,      b_lmsh_gsss,       b_hmtd_gsss,      b_fqtd_gsss,
    b_selfsh_gsss,    n_gsss,           n_yhfa,           b_xtjs_zbchoose,   b_hmsh_rebuildfa, b_lmsh_rebuildfa,
    b_hmtd_rebuildfa, b_fqtd_rebuildfa, b_hmsw_rebuildfa, b_selfsh_rebuildfa};

// Builds a real Tf_tdsh page over one of two lottery games and clicks its buttons, with the
// dialogs scripted through when_open. The plan evaluations are replaced by a recorder, so a test
// sees which tab was evaluated and how often, without the work itself. A typical test first
// cancels and checks that the file and the recorder are untouched, then applies and checks the
// table, the file, the edit line and the evaluation. The tables it changes are shared by the whole
// program, so start() saves them and TearDown puts them back.
class plan_formula_dialogs_test : public kill_plans_fixture {
protected:
    // Called by the tests and not from SetUp, so that a test can choose the game and write files
    // that the page reads while it starts.
    void start(bool digit_game) {
        // lottery_types is global. The entry is copied before its labels and style are changed,
        // and TearDown writes the copy back.
        saved_type_ = lottery_types[0];
        cur_lottery_type = 0;
        if (digit_game) {
            use_history("fc3d.txt", 3, 0, 0, 9);
            lottery_types[0].main_label = "号码";
            lottery_types[0].lotto_style = 0;
        } else {
            use_history("ssq.txt", 6, 1, 1, 33, 16);
            lottery_types[0].main_label = "红球";
            lottery_types[0].extra_label = "蓝球";
            lottery_types[0].lotto_style = 1;
        }
        prepare_evaluation_context();
        register_aggregate_functions();
        // set() hands back the evaluation it replaces. These are stored in the order of
        // page_order_kinds, and TearDown relies on that order to match them up again by index.
        for (plan_kind kind : page_order_kinds)
            evaluations_.push_back(
                tdsh_evaluations().set(kind, [this](Tf_tdsh&, plan_kind k) { evaluated.push_back(k); }));
        // Must come before the registration on the next line: taken afterwards, the scoped entries
        // would cover the new commands with empty ones.
        for (tdsh_command_id id : dialog_commands) commands_.emplace_back(tdsh_commands(), id, tdsh_command{});
        register_plan_formula_dialogs();
        page = std::make_unique<Tf_tdsh>();
        // The page learns of the game first and of its draws second, as it would from the running
        // program, and only once the history and the commands are in place.
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
        // Set last, and read by TearDown: for a test that never got here, saved_type_ would be an
        // empty entry and evaluations_ would have nothing to index.
        started_ = true;
    }
    void TearDown() override {
        if (started_) {
            // The page goes first, while the commands and evaluations it works with still exist.
            // The recorder lambdas hold this fixture's address, so they must be replaced before
            // the fixture is destroyed.
            page.reset();
            for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
                tdsh_evaluations().set(page_order_kinds[i], evaluations_[i]);
            commands_.clear();
            lottery_types[0] = saved_type_;
            // Fresh tables keep the generated formulas of one test out of the next.
            kill_plans() = kill_plan_tables();
        }
        kill_plans_fixture::TearDown();
    }
    template <class W>
    W* in(QWidget* w, const char* name) const {
        return child<W>(w, name);
    }
    void click(QWidget* w, const char* name) const { in<QPushButton>(w, name)->click(); }
    // Pumps events in steps of up to 20 ms, for 60 seconds at most, until the button shows its
    // idle text again. It has to follow the click that starts the work, or it returns at once.
    void wait_for(QWidget* dialog, const char* name, const char* idle) const {
        QElapsedTimer t;
        t.start();
        while (in<QPushButton>(dialog, name)->text() != QString::fromUtf8(idle) && t.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(in<QPushButton>(dialog, name)->text(), QString::fromUtf8(idle));
    }
    // Setting the text from code does not make Qt send textActivated, which stands for a choice by
    // the user, so the signal is sent by hand. The number counts from 1: "3" selects the formula
    // at index 2.
    void choose_formula(const char* selector, const char* number) {
        auto* c = in<QComboBox>(page.get(), selector);
        c->setCurrentText(number);
        emit c->textActivated(number);
    }

    recording_messages rec;
    // One entry per evaluation the page asked for, in order; empty means that nothing was
    // evaluated.
    std::vector<plan_kind> evaluated;
    std::unique_ptr<Tf_tdsh> page;

private:
    bool started_ = false;
    tcpstyle saved_type_;
    std::vector<tdsh_evaluation> evaluations_;
    // A deque builds its entries in place and does not move them as it grows, so the scoped
    // entries need not be movable.
    std::deque<scoped_entry<tdsh_command_table>> commands_;
};

TEST_F(plan_formula_dialogs_test, the_digit_plan_generator_fills_one_formula_or_the_plan_s_first_ones) {
    start(true);
    choose_formula("cb_ddtj_ddgs", "3");
    const std::string file = ddtj_file_name(ddtj_style::single, 0);
    const std::string before = read_file_bytes(file);

    Tf_scfa* d = f_scfa();
    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("优化方案"));
        // Three digits from 0 to 9 give the values 0 to 999, and the plan holds 1000 formulas.
        EXPECT_EQ(in<QLineEdit>(d, "e_qzfrom")->text(), "0");
        EXPECT_EQ(in<QLineEdit>(d, "e_qzto")->text(), "999");
        EXPECT_EQ(in<QLineEdit>(d, "e_mbzqlfrom")->text(), "1");
        EXPECT_EQ(in<QComboBox>(d, "combo_yhcount")->count(), 1000);
        EXPECT_EQ(in<QComboBox>(d, "combo_yhcount")->currentText(), "50");
        click(d, "b_cancel");
    });
    // The script cancels, so neither the file on disk nor the list of evaluations may change.
    click(page.get(), "b_ddtj_rebuildfa");
    EXPECT_EQ(read_file_bytes(file), before);
    EXPECT_TRUE(evaluated.empty());

    when_open(d, [&] {
        in<QRadioButton>(d, "rb_sssc")->setChecked(true);
        in<QCheckBox>(d, "cb_contwrong")->setChecked(false);     // the dialog keeps its ticks between runs
        in<QComboBox>(d, "combo_yhcount")->setCurrentText("2");  // searched: the first two only
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        click(d, "b_apply");
    });
    click(page.get(), "b_ddtj_rebuildfa");
    // A reference to the live table, so the checks after the next dialog read the new contents
    // through it too.
    const plan_table& plans = kill_plans().of(plan_kind::ddtj);
    EXPECT_EQ(plans.at(0, 0).rfind("[q]", 0), 0U) << plans.at(0, 0);
    EXPECT_EQ(plans.at(0, 1).rfind("[q]", 0), 0U) << plans.at(0, 1);
    // Only two formulas were asked for, so the third, which is the selected one, keeps its text.
    // The edit line must therefore still show the old formula.
    EXPECT_EQ(plans.at(0, 2), "ref(z_hw,1)+1");
    EXPECT_NE(read_file_bytes(file), before);
    EXPECT_EQ(ss(in<QLineEdit>(page.get(), "e_ddtj")->text()), plans.at(0, 2));
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::ddtj});

    when_open(d, [&] {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("单个公式搜索"));
        in<QRadioButton>(d, "rb_randsc")->setChecked(true);
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        click(d, "b_apply");
    });
    click(page.get(), "b_ddtj_gsss");
    // The single search writes to the selected index 2 and leaves index 3 alone, while the run
    // before replaced indexes 0 and 1 regardless of the selection.
    EXPECT_EQ(plans.at(0, 2).rfind("[q]", 0), 0U) << plans.at(0, 2);  // the selected formula
    EXPECT_EQ(ss(in<QLineEdit>(page.get(), "e_ddtj")->text()), plans.at(0, 2));
    EXPECT_EQ(plans.at(0, 3), "ref(z_hw,1)+1");
    // The apply of the whole plan and this one make two; the cancelled run added none.
    EXPECT_EQ(evaluated.size(), 2u);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(plan_formula_dialogs_test, the_pattern_menu_s_search_and_optimisation_open_the_generator_on_the_style) {
    start(true);
    // The formulas of these styles call class functions that start() does not register.
    register_class_functions();  // the pattern styles' e_jo and its kin
    choose_formula("cb_xtjs_shgs", "2");
    // The style supplies the plan's file and the value range lo to hi that the dialog should open
    // with.
    const std::optional<xtjs_style> style = page->model().xtjs_style_now();
    ASSERT_TRUE(style);
    const std::string before = read_file_bytes(style->path);
    const auto menu_entry = [&](const char* entry) { in<QAction>(in<QMenu>(page.get(), "pm1"), entry)->trigger(); };

    Tf_scfa* d = f_scfa();
    // Both menu entries lead to the same dialog object. The title tells the modes apart, and the
    // count box is checked for the whole plan only.
    for (const char* entry : {"n_gsss", "n_yhfa"}) {
        when_open(d, [&] {
            EXPECT_EQ(d->windowTitle(),
                      QString::fromUtf8(std::string(entry) == "n_gsss" ? "单个公式搜索" : "优化方案"));
            EXPECT_EQ(in<QLineEdit>(d, "e_qzfrom")->text(), QString::number(style->lo));
            EXPECT_EQ(in<QLineEdit>(d, "e_qzto")->text(), QString::number(style->hi));
            EXPECT_EQ(in<QLineEdit>(d, "e_mbzqlfrom")->text(), "80");
            if (std::string(entry) == "n_yhfa") {
                EXPECT_EQ(in<QComboBox>(d, "combo_yhcount")->count(), 100);
            }
            save_screenshot(d, QString("tdsh_xtjs_") + entry);
            click(d, "b_cancel");
        });
        menu_entry(entry);
    }
    EXPECT_EQ(read_file_bytes(style->path), before);
    EXPECT_TRUE(evaluated.empty());

    // A copy, not a reference: the table is about to change, and the untouched neighbours are
    // compared with these old texts.
    const std::vector<std::string> old_plan = kill_plans().of(plan_kind::xtjs).plan(0);
    when_open(d, [&] {
        in<QRadioButton>(d, "rb_randsc")->setChecked(true);
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        click(d, "b_apply");
    });
    menu_entry("n_gsss");
    const plan_table& plans = kill_plans().of(plan_kind::xtjs);
    EXPECT_EQ(plans.at(0, 1).rfind("[q]", 0), 0U) << plans.at(0, 1);  // the selected formula
    // Index 1 was selected, so the formulas on both sides of it must be the old ones.
    EXPECT_EQ(plans.at(0, 0), old_plan[0]);
    EXPECT_EQ(plans.at(0, 2), old_plan[2]);
    EXPECT_EQ(ss(in<QLineEdit>(page.get(), "e_xtjs")->text()), plans.at(0, 1));
    EXPECT_NE(read_file_bytes(style->path), before);
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::xtjs});

    when_open(d, [&] {
        in<QRadioButton>(d, "rb_sssc")->setChecked(true);  // searched: the first three only
        // The ticks stay from earlier runs, so the limits are cleared by hand. With the accuracy
        // floor at 0 as well, nothing but the count of three shapes the result.
        for (const char* limit : {"cb_contwrong", "cb_fa_contwrong", "cb_wronggs_per_qs", "cb_fags_lastlc"})
            in<QCheckBox>(d, limit)->setChecked(false);
        in<QLineEdit>(d, "e_mbzqlfrom")->setText("0");
        in<QComboBox>(d, "combo_yhcount")->setCurrentText("3");
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        click(d, "b_apply");
    });
    menu_entry("n_yhfa");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plans.at(0, i).rfind("[q]", 0), 0U) << i << plans.at(0, i);
    // Indexes 0 to 2 are replaced, the earlier single result at index 1 among them, and index 3 is
    // the first one kept.
    EXPECT_EQ(plans.at(0, 3), old_plan[3]);
    EXPECT_EQ(evaluated.size(), 2u);
    EXPECT_TRUE(rec.texts().empty());
}

// "优化当前方案" of a number tab opens the generator over the tab's whole plan and its number
// range; what it hands back becomes the plan's first formulas, written and evaluated.
TEST_F(plan_formula_dialogs_test, optimising_a_number_tab_opens_the_generator_on_its_plan) {
    start(false);
    const std::string file = path("save/tdsh/hmsh0.txt");
    const std::string before = read_file_bytes(file);
    Tf_scfa* d = f_scfa();
    // The checks after the cancel would also pass if the button did nothing, so this flag proves
    // that the dialog came up.
    bool opened = false;
    when_open(d, [&] {
        opened = true;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("优化方案"));
        EXPECT_EQ(in<QLineEdit>(d, "e_qzfrom")->text(), "1");
        EXPECT_EQ(in<QLineEdit>(d, "e_qzto")->text(), "33");
        EXPECT_EQ(in<QComboBox>(d, "combo_yhcount")->count(), 60);
        // The suggested count is the number of formulas the tab currently uses, read from the page
        // instead of a fixed default.
        EXPECT_EQ(in<QComboBox>(d, "combo_yhcount")->currentText(),
                  in<QComboBox>(page.get(), "cb_hmsh_gsgs")->currentText());
        save_screenshot(d, "tdsh_hmsh_rebuildfa");
        click(d, "b_cancel");
    });
    click(page.get(), "b_hmsh_rebuildfa");
    EXPECT_TRUE(opened);
    EXPECT_EQ(read_file_bytes(file), before);
    EXPECT_TRUE(evaluated.empty());

    when_open(d, [&] {
        in<QRadioButton>(d, "rb_sssc")->setChecked(true);
        for (const char* limit : {"cb_contwrong", "cb_fa_contwrong", "cb_wronggs_per_qs", "cb_fags_lastlc"})
            in<QCheckBox>(d, limit)->setChecked(false);
        in<QLineEdit>(d, "e_mbzqlfrom")->setText("0");
        in<QComboBox>(d, "combo_yhcount")->setCurrentText("2");
        click(d, "b_beginsc");
        wait_for(d, "b_beginsc", "开始生成");
        click(d, "b_apply");
    });
    click(page.get(), "b_hmsh_rebuildfa");
    const plan_table& plans = kill_plans().of(plan_kind::hmsh);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(plans.at(0, i).rfind("[q]", 0), 0U) << plans.at(0, i);
    EXPECT_EQ(plans.at(0, 2), "ref(z_hw,1)");
    // The first line of the file must equal the table's first formula, which shows that the result
    // was written and not just held in memory.
    EXPECT_EQ(read_plan_lines(file, 600)[0], plans.at(0, 0));
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});
    EXPECT_TRUE(rec.texts().empty());
}

// The search judges its formula as an interpreter formula ("[q]" in front); the plan gets that
// formula, so the plan's evaluation gives the accuracy the search showed (the search judged it
// directly, from its weights), without a failing formula.
TEST_F(plan_formula_dialogs_test, the_formula_search_saves_what_it_found_as_the_selected_formula) {
    start(false);
    choose_formula("cb_hmsh_shgs", "2");
    const std::string file = path("save/tdsh/hmsh0.txt");
    const std::string before = read_file_bytes(file);
    Tf_searchgs* d = f_searchgs();
    when_open(d, [&] { click(d, "b_cancel"); });
    click(page.get(), "b_hmsh_gsss");
    // Applying before a search has found anything counts as no result. The file is compared after
    // both this run and the cancelled one.
    when_open(d, [&] { click(d, "b_apply"); });  // nothing found yet: nothing to hand over
    click(page.get(), "b_hmsh_gsss");
    EXPECT_EQ(read_file_bytes(file), before);

    std::string found, accuracy;
    int32_t from_issue = 0;
    when_open(d, [&] {
        in<QLineEdit>(d, "e_qzto")->setText("33");
        // A target accuracy of 0 lets the search end quickly; which formula it finds does not
        // matter, as the test reads it from the dialog.
        in<QLineEdit>(d, "e_mbzql")->setText("0");
        click(d, "b_beginss");
        wait_for(d, "b_beginss", "开始搜索");
        found = ss(in<QLineEdit>(d, "e_ssgs")->text());
        accuracy = ss(in<QLineEdit>(d, "e_xdzql")->text());
        // The first issue of the searched range is kept so that the evaluation below covers the
        // same draws as the search.
        from_issue = in<QComboBox>(d, "cb_ssfw_from")->currentText().toInt();
        click(d, "b_apply");
    });
    click(page.get(), "b_hmsh_gsss");
    ASSERT_FALSE(found.empty());
    const std::string applied = kill_plans().of(plan_kind::hmsh).at(0, 1);
    // The dialog shows the formula without its "[q]" prefix, and the saved formula has it.
    EXPECT_EQ(applied, "[q]" + found);
    EXPECT_EQ(read_plan_lines(file, 600)[1], applied);
    EXPECT_EQ(ss(in<QLineEdit>(page.get(), "e_hmsh")->text()), applied);
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::hmsh});

    // The recorder stands in for the page's evaluation, so the real one is run here by hand, on a
    // plan made of the applied formula alone.
    plan_evaluation_input plan;
    plan.formulas = {applied};
    plan.start_issue = from_issue;
    const plan_evaluation_result r = evaluate_plan(history_for_plan_job(), plan);
    ASSERT_TRUE(r.ran);
    // The text after << is built only when the check fails, and then the message is present, so
    // reading it there is valid.
    EXPECT_FALSE(r.message.has_value()) << *r.message;
    const auto n = static_cast<int32_t>(r.issues.size());
    // Keeps the percentage below from dividing by zero.
    ASSERT_GT(n, 0);
    // The percentage is right draws over judged draws: 30 right out of 50 gives 60. The tiny
    // tolerance asks for the same count from both ways of judging, not merely a similar one.
    EXPECT_NEAR(std::stod(accuracy), r.right_count[0] * 100.0 / n, 1e-9) << accuracy;
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(plan_formula_dialogs_test, editing_the_indicator_list_refills_its_combo_on_ok_only) {
    std::filesystem::create_directories(path("save/tdsh"));
    // Written before start(), because the page fills its combo from this file while it starts. The
    // text is stored as GBK.
    write_file_atomic(path("save/tdsh/xtjs_zb.txt"), utf8_to_gbk("和尾    z_hw\r\n散度    z_sd\r\n"));
    start(false);
    auto* combo = in<QComboBox>(page.get(), "combo_xtjs_zb");
    ASSERT_EQ(combo->count(), 2);
    Tf_zbcollect* d = f_zbcollect();
    // The first item is deleted in the dialog and then cancelled, so the combo keeps both items
    // and nothing is evaluated.
    when_open(d, [&] {
        in<QListWidget>(d, "lb_zb")->setCurrentRow(0);
        click(d, "Button2");
        click(d, "Button6");
    });
    click(page.get(), "b_xtjs_zbchoose");
    EXPECT_EQ(combo->count(), 2);
    EXPECT_TRUE(evaluated.empty());

    when_open(d, [&] {
        in<QListWidget>(d, "lb_zb")->setCurrentRow(0);
        click(d, "Button2");
        click(d, "Button5");
    });
    // With OK the selected 和尾 is gone, and the selection passes to 散度. The combo, the model and
    // the evaluation all have to follow, or the grid would go on showing an item that is no longer
    // listed.
    click(page.get(), "b_xtjs_zbchoose");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("散度    z_sd"));
    EXPECT_EQ(page->model().xtjs().indicator_item, "散度    z_sd");
    EXPECT_EQ(evaluated, std::vector<plan_kind>{plan_kind::xtjs});
}

}  // namespace
