// The limit-condition search window over the real 双色球 history: opened by the menu's request,
// its range selectors, a search and its hits, the tidy-up, the export to the combination window's
// list, and the derivation and set dialogs that fill its input list.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "platform/typed_requests.h"
#include "prediction/limit_search_hits.h"
#include "prediction/ui/tf_searchcond.h"
#include "prediction/ui/tf_searchcond_dialogs.h"
#include "prediction/ui/tf_zbps.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_qh.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "store/history_snapshot.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_input.h"
#include "support/ui/when_open.h"

namespace {

// Plays a user on the search window and its dialogs, then checks the lists, the recorded messages
// and the program's global tables. The windows are shared instances that keep their contents from
// test to test, so each test sets the inputs it relies on. An action for a window is handed to
// when_open before the call that opens it, and must close the window in the end. The fixture saves
// the globals that the tests change and puts them back afterwards.
class limit_condition_search_window_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        // Copied before the names are overwritten below, since t refers to the same table element.
        saved_type_ = lottery_types[cur_lottery_type];
        tcpstyle& t = lottery_types[cur_lottery_type];
        t.name = "双色球";
        t.main_label = "红号";
        t.extra_label = "蓝号";
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        saved_custom_ = custom_indicator_conds.count;
        saved_sets_ = indicator_sets;
    }
    void TearDown() override {
        // Putting the count back is enough to drop the conditions that an export appended behind
        // the earlier ones.
        custom_indicator_conds.count = saved_custom_;
        limit_search_hits().count = saved_hits_;
        indicator_sets = saved_sets_;
        // Relies on cur_lottery_type still being the index that SetUp used.
        lottery_types[cur_lottery_type] = saved_type_;
        work_set_fixture::TearDown();
    }
    static QPushButton* button(QWidget* w, const char* name) { return child<QPushButton>(w, name); }
    // Opens the window as the menu does (its show fills the issue selectors) and plays the user on
    // it with act, which closes it.
    template <class Act>
    static void with_window_open(Act act) {
        // Must come before the request, which opens the window that act is waiting for.
        when_open(shared_instance<Tf_searchcond>(), act);
        ask(condition_search_request{});
    }

    // Records what the program says during the test and supplies the queued answers to its
    // questions.
    recording_messages messages;

private:
    tcpstyle saved_type_;
    // Read when the fixture is constructed, ahead of SetUp, unlike the other saved values.
    int32_t saved_hits_ = limit_search_hits().count;
    int32_t saved_custom_ = 0;
    tzbcollect saved_sets_;
};

TEST_F(limit_condition_search_window_test, the_request_opens_the_window_which_searches_tidies_and_exports) {
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    // Removes hits that an earlier test may have left in the shared window.
    press(w, "b_fitcond_clear");
    // Each line is a caption, spaces and a formula. The blank second line is there to show that
    // the search drops it.
    child<QPlainTextEdit>(w, "m_searchcond")
        ->setPlainText(
            QStringLiteral("和值    z_hz\n\n奇数个数    z_jsgs\n首位    z_num1\n末位    z_num6\n跨度    z_kd"));
    child<QRadioButton>(w, "rb_nearqs")->setChecked(true);
    child<QSpinBox>(w, "e_nearqs")->setValue(50);
    const int rows = work_set.record_count();
    // Set inside the action and checked at the end; without it, a window that never opened would
    // let the test pass with none of the inner checks run.
    bool opened = false;
    when_open(w, [&] {
        opened = true;
        // "近 50 期" ends at the newest issue and starts 49 before it.
        EXPECT_EQ(child<QComboBox>(w, "cb_to")->count(), rows);
        EXPECT_EQ(child<QComboBox>(w, "cb_to")->currentIndex(), rows - 1);
        EXPECT_EQ(child<QComboBox>(w, "cb_startfrom")->currentIndex(), rows - 50);
        // The start selector must follow the spin box at once, before any search. The history
        // needs at least 300 issues for this.
        child<QSpinBox>(w, "e_nearqs")->setValue(300);
        EXPECT_EQ(child<QComboBox>(w, "cb_startfrom")->currentIndex(), rows - 300);
        press(w, "Button1");  // every feature
        child<QCheckBox>(w, "cb_ll_xl")->setChecked(true);
        child<QComboBox>(w, "combo_ll_xl_from")->setCurrentText("3");
        button(w, "b_search")->click();
        EXPECT_EQ(w->input_lines().size(), 5U);  // the empty line went
        EXPECT_FALSE(w->hits().empty());
        // The visible list, the window's own hits and the program-wide count must agree after a
        // search.
        EXPECT_EQ(static_cast<std::size_t>(child<QListWidget>(w, "m_fitcond")->count()), w->hits().size());
        EXPECT_EQ(limit_search_hits().count, static_cast<int32_t>(w->hits().size()));
        EXPECT_EQ(w->hit_lines()[0], limit_hit_line(w->hits()[0]));
        save_screenshot(w, "limit_condition_search");

        // 优化整理 with d = 100 keeps every hit of these indicators.
        const std::size_t before = w->hits().size();
        Tf_yhzl* d = shared_instance<Tf_yhzl>();
        // The dialog is shared too, so its limit can be set before it opens.
        child<QSpinBox>(d, "e_uplimit")->setValue(100);
        when_open(d, [d] {
            save_screenshot(d, "limit_condition_search_tidy");
            d->ok();
        });
        press(w, "b_yhzl");
        EXPECT_EQ(w->hits().size(), before);

        // 形成条件 into the red zone.
        messages.answers.push_back(answer::yes);
        const int32_t had = custom_indicator_conds.count;
        press(w, "b_gencond");
        // Each hit becomes one condition, added after those already there.
        EXPECT_EQ(custom_indicator_conds.count, had + static_cast<int32_t>(before));
        EXPECT_TRUE(messages.saw_containing("成功导出到vava红号过滤"));
        child<QPushButton>(w, "b_return")->click();
    });
    ask(condition_search_request{});
    EXPECT_TRUE(opened);
}

TEST_F(limit_condition_search_window_test, search_and_export_with_empty_lists_say_why_and_add_nothing) {
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    // Lines of nothing but spaces count as no indicator at all.
    child<QPlainTextEdit>(w, "m_searchcond")->setPlainText(QStringLiteral("\n  \n"));
    press(w, "b_fitcond_clear");
    const int32_t had = custom_indicator_conds.count;
    const struct {
        const char* button;
        const char* says;
    } cases[] = {{"b_search", limit_search_no_indicator_text}, {"b_gencond", limit_export_nothing_text}};
    for (const auto& c : cases) {
        messages.clear();
        messages.answers.push_back(answer::yes);  // taken only by a zone question, which must not come
        button(w, c.button)->click();
        // The whole list is compared, so a second message would fail the case as well as a wrong
        // one.
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.says}) << c.button;
        // The unused answer is thrown away so that it can't reach the next case.
        messages.answers.clear();
    }
    EXPECT_TRUE(w->hits().empty());
    EXPECT_EQ(custom_indicator_conds.count, had);
}

TEST_F(limit_condition_search_window_test, analysis_opens_the_selected_hit_or_asks_for_one) {
    std::vector<series_analysis_request> asked;
    // The handler only stores the request, which lets the test read the formula and caption that
    // the window sent.
    const provided_request<series_analysis_request> analysis(
        [&](const series_analysis_request& r) { asked.push_back(r); });
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    child<QPlainTextEdit>(w, "m_searchcond")->setPlainText(QStringLiteral("和值    z_hz\n首位    z_num1"));
    child<QRadioButton>(w, "rb_allqs")->setChecked(true);
    with_window_open([&] {
        press(w, "Button1");
        press(w, "b_search");
        ASSERT_FALSE(w->hits().empty());
        // The search may leave a row selected, and the first press has to find none.
        child<QListWidget>(w, "m_fitcond")->clearSelection();
        press(w, "b_fitcond_zbpx");
        EXPECT_TRUE(messages.saw("请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析"));
        EXPECT_TRUE(asked.empty());
        child<QListWidget>(w, "m_fitcond")->setCurrentRow(0);
        press(w, "b_fitcond_zbpx");
        ASSERT_EQ(asked.size(), 1U);
        // Row 0 of the list must stand for hits()[0]; the request is built from the hit behind the
        // selected row.
        EXPECT_EQ(asked[0].formula, w->hits()[0].formula);
        EXPECT_EQ(asked[0].caption, w->hits()[0].caption);
        press(w, "b_return");
    });
}

TEST_F(limit_condition_search_window_test, the_set_chooser_adds_the_entries_of_the_ticked_sets) {
    // Starts from an empty collection, so the chooser lists exactly the two sets added here.
    // TearDown brings the former ones back.
    indicator_sets = tzbcollect{};
    indicator_sets.add_system_set("常用指标").add("z_hz", "和值");
    indicator_sets.add_own_set("我的指标").add("z_kd", "跨度");
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    child<QPlainTextEdit>(w, "m_searchcond")->clear();
    Tf_loadsyszb* d = shared_instance<Tf_loadsyszb>();
    when_open(d, [d] {
        ASSERT_EQ(child<QListWidget>(d, "CheckListBox1")->count(), 2);
        // Item 1 is the own set, listed after the system set. Only it is ticked, so z_hz must stay
        // out of the input list.
        child<QListWidget>(d, "CheckListBox1")->item(1)->setCheckState(Qt::Checked);
        save_screenshot(d, "limit_condition_search_sets");
        d->ok();
    });
    press(w, "b_syszb");
    EXPECT_EQ(w->input_lines(), (std::vector<std::string>{"跨度    z_kd"}));
}

TEST_F(limit_condition_search_window_test, derived_indicators_are_appended_on_ok) {
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    child<QPlainTextEdit>(w, "m_searchcond")->clear();
    Tf_zbps* d = shared_instance<Tf_zbps>();
    when_open(d, [d] {
        child<QPlainTextEdit>(d, "m_searchcond")->setPlainText(QStringLiteral("和值    z_hz\n跨度    z_kd"));
        child<QCheckBox>(d, "cb_yl")->setChecked(true);
        press(d, "b_sc");
        // Two indicators with two derivations each, the amplitude and the 30-issue omission, make
        // four lines.
        EXPECT_EQ(child<QListWidget>(d, "m_fitcond")->count(), 4);
        child<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
        save_screenshot(d, "indicator_derivation_combination");
        // A number count above the zone is refused and the list stays.
        child<QTabWidget>(d, "PageControl1")->setCurrentIndex(2);
        save_screenshot(d, "indicator_derivation_number_groups");
        child<QSpinBox>(d, "e_hm_from")->setValue(30);
        // 双色球 has 33 red numbers, so a range of 30 to 40 starts within the zone but ends beyond
        // it.
        child<QSpinBox>(d, "e_hm_to")->setValue(40);
        press(d, "b_sc");
        EXPECT_EQ(child<QListWidget>(d, "m_fitcond")->count(), 4);
        child<QTabWidget>(d, "PageControl1")->setCurrentIndex(0);
        save_screenshot(d, "indicator_derivation");
        d->ok();
    });
    press(w, "b_zbps");
    // The derivations of one indicator stay together, in the order in which the indicators were
    // entered.
    EXPECT_EQ(w->input_lines(),
              (std::vector<std::string>{"和值的振幅    zf(z_hz)", "和值的30期遗漏    ylz_limit(z_hz,30)",
                                        "跨度的振幅    zf(z_kd)", "跨度的30期遗漏    ylz_limit(z_kd,30)"}));
    EXPECT_TRUE(messages.saw(number_group_count_text));
}

TEST_F(limit_condition_search_window_test, check_marks_each_hit_once_and_a_bad_divisor_stops_the_search) {
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    child<QPlainTextEdit>(w, "m_searchcond")
        ->setPlainText(QStringLiteral("和值    z_hz\n首位    z_num1\n末位    z_num6"));
    child<QRadioButton>(w, "rb_allqs")->setChecked(true);
    with_window_open([&] {
        press(w, "Button1");
        press(w, "b_search");
        const std::size_t hits = w->hits().size();
        // With no hits the loop over the lines below would check nothing and still pass.
        ASSERT_GT(hits, 0U);
        // Rows count from 1 here, so record_count() itself is the newest row.
        const std::string newest = std::to_string(work_set.row(work_set.record_count()).fields[0]);
        // The second round checks lines that already carry a mark; it must replace the old verdict
        // instead of adding another.
        for (int round = 0; round < 2; ++round) {
            when_open(f_qh(), [newest] {
                child<QComboBox>(f_qh(), "cb_qh")->setEditText(QString::fromStdString(newest));
                f_qh()->ok();
            });
            press(w, "b_check");
        }
        for (const std::string& l : w->hit_lines()) {
            const bool right = l.ends_with("---正确");
            EXPECT_TRUE(right || l.ends_with("---错误")) << l;
            // The first "---" must be the one that opens the final mark, which rules out a second
            // mark. Both verdicts are equally long, two characters of three bytes after the
            // dashes, 9 bytes in all, so one length serves for either.
            EXPECT_EQ(l.find("---"), l.size() - std::string("---正确").size()) << l;
        }
        EXPECT_TRUE(messages.saw_containing("一共" + std::to_string(hits) + "个条件"));

        child<QComboBox>(w, "combo_tx_ys")->setCurrentText("x");
        press(w, "b_search");
        EXPECT_TRUE(messages.saw("除数和序列长度必须是正整数"));
        // The refused search leaves the earlier hits in place.
        EXPECT_EQ(w->hits().size(), hits);
        // The window is shared, so the bad text would otherwise stay in the box for later tests.
        child<QComboBox>(w, "combo_tx_ys")->setCurrentText("7");
        press(w, "b_return");
    });
}

TEST_F(limit_condition_search_window_test, history_check_verifies_the_chosen_draws_or_says_what_is_missing) {
    Tf_searchcond* w = shared_instance<Tf_searchcond>();
    child<QPlainTextEdit>(w, "m_searchcond")->clear();
    child<QRadioButton>(w, "rb_nearqs")->setChecked(true);
    child<QSpinBox>(w, "e_nearqs")->setValue(30);
    with_window_open([&] {
        press(w, "b_fitcond_clear");
        press(w, "b_hitory");
        EXPECT_EQ(messages.texts(), std::vector<std::string>{limit_history_no_indicator_text});

        child<QPlainTextEdit>(w, "m_searchcond")
            ->setPlainText(QStringLiteral("和值    z_hz\n首位    z_num1\n末位    z_num6"));
        press(w, "Button1");
        const std::optional<limit_search_params> p = w->params();
        // Guards the dereference of p below.
        ASSERT_TRUE(p);
        const int rows = work_set.record_count();
        // The dialog's default: the five draws before the newest, each checked against the one after it.
        const limit_history_outcome expected =
            verify_limit_search(work_set_snapshot(), w->input_lines(), *p, rows - 5, rows - 1, std::nullopt, 1);
        // Makes sure that the expected result isn't empty, so the message comparison means
        // something.
        ASSERT_GT(expected.right + expected.wrong, 0);
        Tf_history_param* d = shared_instance<Tf_history_param>();
        child<QCheckBox>(d, "cb_yhzl")->setChecked(false);
        // The earlier refusal is still recorded and would spoil the exact comparison.
        messages.clear();
        when_open(d, [d] {
            EXPECT_EQ(child<QLabel>(d, "l_count")->text(), "共验证5期");
            d->ok();
        });
        press(w, "b_hitory");
        EXPECT_EQ(messages.texts(), std::vector<std::string>{limit_history_message(expected)});
        EXPECT_TRUE(w->hits().empty());  // the hit list is not the check's

        // Cancelled: nothing runs, nothing said.
        messages.clear();
        when_open(d, [d] { d->reject(); });
        press(w, "b_hitory");
        EXPECT_TRUE(messages.log.empty());
        press(w, "b_return");
    });
}

TEST_F(limit_condition_search_window_test, the_history_range_ends_before_the_newest_issue) {
    Tf_history_param* d = shared_instance<Tf_history_param>();
    const int rows = work_set.record_count();
    when_open(d, [&] {
        // The newest issue isn't offered, having no later draw to be checked against.
        ASSERT_EQ(child<QComboBox>(d, "cb_to")->count(), rows - 1);
        EXPECT_EQ(child<QComboBox>(d, "cb_to")->currentIndex(), rows - 2);
        // Indexes count from 0, so rows - 6 to rows - 2 covers five issues. Moving the start to
        // rows - 11 below makes it ten, and the label follows at once.
        EXPECT_EQ(child<QComboBox>(d, "cb_startfrom")->currentIndex(), rows - 6);
        EXPECT_EQ(child<QLabel>(d, "l_count")->text(), "共验证5期");
        child<QComboBox>(d, "cb_startfrom")->setCurrentIndex(rows - 11);
        EXPECT_EQ(child<QLabel>(d, "l_count")->text(), "共验证10期");
        save_screenshot(d, "limit_condition_search_history");
        d->reject();
    });
    Tf_history_param::run();
    // Fewer than five issues: the first is the start.
    use_draws(3, 0, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}});
    // Same dialog instance, new history: each opening must fill the selectors afresh. Of three
    // draws the newest is left out, so two remain and the start falls to index 0 instead of going
    // below it.
    when_open(d, [d] {
        EXPECT_EQ(child<QComboBox>(d, "cb_startfrom")->currentIndex(), 0);
        EXPECT_EQ(child<QLabel>(d, "l_count")->text(), "共验证2期");
        d->reject();
    });
    Tf_history_param::run();
}

}  // namespace
