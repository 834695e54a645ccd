// The 智能推荐 window over the real 双色球 history with its dialogs: the issue selectors, tickets
// and compound, the lucky-number dialogs, the optimiser with and without a successful search, the
// hand-over to the combination window, and that the bet list stays untouched throughout.
#include <QComboBox>
#include <QLabel>
#include <QAbstractItemModelTester>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "formula/evaluation_context.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "combination/ui/zh_dialogs.h"
#include "prediction/ui/recommendation_lucky_dialogs.h"
#include "prediction/ui/tf_dztj_yh.h"
#include "prediction/ui/tf_zntj.h"
#include "store/combo_list.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/ui/grid_rows_in_view.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"

namespace {

// Drives the one shared recommendation window through its real controls and checks what it shows,
// stores and hands back. SetUp loads a history, moves the app directory to a temporary folder,
// fills the bet list and sets the window to a known state; show then opens the window, runs a
// test's steps while it is open and returns its answer. Steps for a dialog or window are
// registered with when_open before the click that opens it. The lottery type, app directory and
// bet list are globals, so TearDown puts them back, and state left in a shared dialog has to be
// reset by SetUp or by the test itself.
class recommendation_window_test : public work_set_fixture {
protected:
    // The globals are saved before anything changes them. The type is set before the history is
    // loaded, and the evaluation context is prepared after it, because it has to match the loaded
    // draws. The window comes last, when the history, folder and bet list are already in place.
    void SetUp() override {
        work_set_fixture::SetUp();
        // A copy of the whole table entry, since the name, style and both labels are overwritten
        // below. It goes back to the slot at cur_lottery_type, so a test must not move that index.
        saved_type_ = lottery_types[cur_lottery_type];
        saved_extra_min_ = type_extra_min;
        saved_dir_ = app_dir();
        saved_count_ = combo_count;
        tcpstyle& t = lottery_types[cur_lottery_type];
        t.name = "双色球";
        t.lotto_style = 1;
        t.main_label = "红球";
        t.extra_label = "蓝球";
        type_extra_min = 1;
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() / ("orvanta-zntj-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "save");
        set_app_dir(folder_.string());
        // The user's bets in the combination window: the recommendation window must not touch them.
        combo_count = 0;
        // Fills the list with real entries so that "untouched" means more than "still empty". The
        // resulting count is kept in bets_, and the tests compare combo_count with it after the
        // window has worked.
        enum_main_combinations({}, 0, 8);
        bets_ = combo_count;
        w = shared_instance<Tf_zntj>();
        // The window instance outlives a single test, so its generator is seeded here each time.
        // Otherwise the tickets would depend on which tests ran earlier.
        w->random.seed(11);
        {
            // The blockers hold back the controls' change signals until the end of this block, so
            // putting the values back does not start the window's handlers before a test has
            // opened it.
            const QSignalBlocker quiet(child<QSpinBox>(w, "e_tjzs"));
            child<QSpinBox>(w, "e_tjzs")->setValue(100);
            const QSignalBlocker quiet_plan(child<QComboBox>(w, "cb_fa"));
            child<QComboBox>(w, "cb_fa")->setCurrentIndex(0);
            const QSignalBlocker quiet_compound(child<QComboBox>(w, "cb_fstj_fa"));
            child<QComboBox>(w, "cb_fstj_fa")->setCurrentIndex(0);
            child<QTabWidget>(w, "pc")->setCurrentWidget(child<QWidget>(w, "ts_dztj"));
        }
        // The optimiser dialog is shared as well: a fixed seed makes its search repeatable, and
        // the conditions of an earlier test must not leak into this one.
        shared_instance<Tf_dztj_yh>()->random.seed(5);
        shared_instance<Tf_dztj_yh>()->conds.clear();
    }
    // Undoes SetUp. The saved count is written after the list is cleared, so it is the value that
    // stays. The folder is removed with an error code instead of an exception, so a failed removal
    // does not stop the base class from cleaning up.
    void TearDown() override {
        clear_combo_list();
        combo_count = saved_count_;
        set_app_dir(saved_dir_);
        lottery_types[cur_lottery_type] = saved_type_;
        type_extra_min = saved_extra_min_;
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        work_set_fixture::TearDown();
    }
    // Shows the window, runs act inside and returns what the window answered.
    template <class Act>
    std::optional<recommendation_result> show(Act act) {
        when_open(w, [this, act] {
            act();
            if (w->isVisible()) child<QPushButton>(w, "b_cancel")->click();
        });
        return Tf_zntj::run({});
    }
    // The ticket list of 单注推荐 and the grid of 复式推荐, through their views' models.
    QAbstractItemModel* tickets() const { return child<QListView>(w, "m_dztj")->model(); }
    QAbstractItemModel* compound() const { return child<QTableView>(w, "sg_fstj")->model(); }
    QString compound_cell(int r, int c) const { return compound()->index(r, c).data().toString(); }
    // Gives an empty string when there are no tickets, so a comparison fails normally instead of
    // reading an invalid index.
    std::string first_line() const {
        return tickets()->rowCount() ? tickets()->index(0, 0).data().toString().toStdString() : "";
    }

    // Records the messages shown and supplies the replies: entries in answers reply to questions,
    // entries in files stand for the names picked in file choosers.
    recording_messages messages;
    // Not owned: the shared instance, fetched again in SetUp.
    Tf_zntj* w = nullptr;
    int32_t bets_ = 0;
    std::filesystem::path folder_;

private:
    tcpstyle saved_type_;
    int saved_extra_min_ = 0;
    std::string saved_dir_;
    int32_t saved_count_ = 0;
};

// Opens the window without pressing any calculate button, so everything checked here comes from
// the opening itself.
TEST_F(recommendation_window_test, a_show_lists_issues_tickets_and_the_compound) {
    const int32_t rows = work_set.record_count();
    const auto r = show([&] {
        // One entry for each drawn issue plus the issue not yet drawn, which is the last entry and
        // the one selected.
        EXPECT_EQ(child<QComboBox>(w, "cb_ycqh")->count(), rows + 1);
        EXPECT_EQ(child<QComboBox>(w, "cb_ycqh")->currentText(), QStringLiteral("未开奖期"));
        // Entry i of this selector stands for issue i + 1. With index rows - 50 the compound
        // starts at issue rows - 49 and covers 50 drawn issues; with the title line and the
        // undrawn issue that makes the 52 rows expected below.
        EXPECT_EQ(child<QComboBox>(w, "cb_fstj_qsq")->currentIndex(), rows - 50);
        EXPECT_EQ(tickets()->rowCount(), 100);
        EXPECT_EQ(w->tickets.size(), 100u);
        // Header, 50 drawn issues and the next one.
        EXPECT_EQ(compound()->rowCount(), 52);
        EXPECT_EQ(compound_cell(51, 0), QStringLiteral("未开奖期"));
        EXPECT_TRUE(compound_cell(51, 3).contains(QStringLiteral(" ：")));
        EXPECT_EQ(combo_count, bets_);
        save_screenshot(w, "zntj_single");
        child<QTabWidget>(w, "pc")->setCurrentWidget(child<QWidget>(w, "ts_fstj"));
        // The compound opens on its newest lines with its titles still in view.
        auto* grid = child<QTableView>(w, "sg_fstj");
        EXPECT_TRUE(last_row_in_view(*grid));
        EXPECT_TRUE(title_row_in_view(*grid, QColor(251, 183, 166)));
        save_screenshot(w, "zntj_compound");
        child<QTabWidget>(w, "pc")->setCurrentWidget(child<QWidget>(w, "ts_dztj"));
    });
    // Stops here if the window gave no answer, since the next line dereferences the optional. A
    // cancelled window still answers, with to_combination false.
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->to_combination);
    EXPECT_EQ(combo_count, bets_);
    EXPECT_EQ(file_size(single_plan_file()), 160);
    EXPECT_EQ(file_size(compound_plan_file()), 160);
    // The streamed text is evaluated only when the check fails, that is when the log has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(messages.log.empty()) << messages.texts().front();
}

// The ticket list and the compound grid are models under the model tester through real runs: the
// compound over the whole history, its title line, drawn lines and the not yet drawn issue in their
// colours.
TEST_F(recommendation_window_test, the_result_models_hold_the_runs_of_the_real_history) {
    const int32_t rows = work_set.record_count();
    show([&] {
        // The testers stay attached while the runs below replace the rows. In Fatal mode a wrong
        // begin/end signal or an inconsistent index aborts the test at once instead of only being
        // logged.
        QAbstractItemModelTester ticket_tester(tickets(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester compound_tester(compound(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        child<QSpinBox>(w, "e_tjzs")->setValue(300);
        child<QPushButton>(w, "b_js")->click();
        ASSERT_EQ(tickets()->rowCount(), 300);
        EXPECT_EQ(tickets()->index(299, 0).data().toString().left(4), QStringLiteral("0300"));
        child<QComboBox>(w, "cb_fstj_qsq")->setCurrentIndex(0);
        // Entry 0 starts at the first issue, so the grid holds one title line, all drawn issues
        // and the undrawn one: rows + 2. Issue n is then in grid row n, which the cells below rely
        // on. This is an ASSERT because those cells would not exist with fewer rows.
        ASSERT_EQ(compound()->rowCount(), rows + 2);
        // A role without a value turns into an invalid QColor, which equals none of the expected
        // colours, so a missing colour fails the test too.
        const auto colour = [&](int r, int c, int role) { return compound()->index(r, c).data(role).value<QColor>(); };
        EXPECT_EQ(compound_cell(0, 3), QStringLiteral("推荐复式号码"));
        EXPECT_EQ(colour(0, 0, Qt::BackgroundRole), QColor(251, 183, 166));
        EXPECT_EQ(colour(0, 2, Qt::ForegroundRole), QColor(Qt::black));
        EXPECT_EQ(compound_cell(1, 0), QString::number(work_set.row(1).fields[0]));
        EXPECT_TRUE(compound_cell(1, 1).contains(QStringLiteral(" + ")));
        EXPECT_TRUE(compound_cell(rows, 2).contains('+'));
        EXPECT_EQ(colour(rows, 1, Qt::BackgroundRole), QColor(Qt::white));
        EXPECT_EQ(colour(rows, 2, Qt::ForegroundRole), QColor(255, 0, 0));
        EXPECT_EQ(colour(rows, 3, Qt::ForegroundRole), QColor(194, 75, 24));
        EXPECT_EQ(compound_cell(rows + 1, 0), QStringLiteral("未开奖期"));
        // The undrawn issue has no result to compare with, so its third column stays empty, while
        // the last drawn row shows a result with a plus sign.
        EXPECT_TRUE(compound_cell(rows + 1, 2).isEmpty());
        EXPECT_EQ(colour(rows + 1, 0, Qt::BackgroundRole), QColor(255, 162, 255));
    });
}

// The first show leaves both selectors away from their defaults. The second show, over a different
// history, must neither keep those indexes nor the old number of entries.
TEST_F(recommendation_window_test, the_selectors_are_rebuilt_on_every_show) {
    show([&] {
        child<QComboBox>(w, "cb_ycqh")->setCurrentIndex(3);
        child<QComboBox>(w, "cb_fstj_qsq")->setCurrentIndex(0);
    });
    // Fewer than 50 draws (here exactly 50): the compound starts at the first issue.
    std::vector<std::vector<int32_t>> draws;
    // Made-up draws that stay in range: the main numbers run from 1 to 32 and the extra number
    // from 1 to 16. Draw 0 is 1 3 8 9 11 14 with extra number 1.
    for (int i = 0; i < 50; ++i)
        draws.push_back({1 + i % 20, 3 + i % 20, 8 + i % 20, 9 + i % 20, 11 + i % 20, 14 + i % 19, 1 + i % 16});
    use_draws(6, 1, draws, 1, 33, 16);
    // Prepared again because the history has just been replaced, in the same order as in SetUp.
    prepare_evaluation_context();
    show([&] {
        EXPECT_EQ(child<QComboBox>(w, "cb_ycqh")->currentText(), QStringLiteral("未开奖期"));
        // Fifty drawn issues take the indexes 0 to 49, so the undrawn one is at 50. The compound
        // start is 50 - 50 = 0.
        EXPECT_EQ(child<QComboBox>(w, "cb_ycqh")->currentIndex(), 50);
        EXPECT_EQ(child<QComboBox>(w, "cb_fstj_qsq")->currentIndex(), 0);
    });
}

// A change of plan or issue recalculates at once; b_js is not clicked until the ticket count
// changes at the end. Each step compares the first line with the one before it.
TEST_F(recommendation_window_test, another_plan_or_issue_replaces_the_tickets) {
    show([&] {
        const std::string before = first_line();
        child<QComboBox>(w, "cb_fa")->setCurrentIndex(1);
        EXPECT_NE(first_line(), before);
        EXPECT_EQ(tickets()->rowCount(), 100);
        const std::string plan_two = first_line();
        child<QComboBox>(w, "cb_ycqh")
            ->setCurrentIndex(child<QComboBox>(w, "cb_ycqh")->count() -
                              2);  // the newest drawn issue: lines carry their hits
        EXPECT_NE(first_line(), plan_two);
        EXPECT_NE(first_line().find("中出红球"), std::string::npos);
        // The value is pulled back to 1000 with a message instead of being accepted or reset to
        // the previous one. The click that follows confirms that the corrected value is what gets
        // calculated.
        child<QSpinBox>(w, "e_tjzs")->setValue(1001);
        EXPECT_EQ(child<QSpinBox>(w, "e_tjzs")->value(), 1000);
        EXPECT_TRUE(messages.saw("推荐注数取值范围是1~1000注"));
        child<QPushButton>(w, "b_js")->click();
        EXPECT_EQ(tickets()->rowCount(), 1000);
        EXPECT_EQ(combo_count, bets_);
    });
}

// Walks the key dialog through its three outcomes: Return without a key leaves 0, Escape drops the
// key already typed, and a key followed by Return stores a number. The second dialog then changes
// the compound plan, and the single plan must keep its own number.
TEST_F(recommendation_window_test, lucky_numbers_from_the_dialogs) {
    show([&] {
        Tf_qqq* qqq = shared_instance<Tf_qqq>();
        when_open(qqq, [qqq] { QTest::keyClick(qqq, Qt::Key_Return); });
        child<QPushButton>(w, "b_qqq")->click();
        EXPECT_EQ(w->plans.single[0].lucky_number, 0);
        when_open(qqq, [qqq] {
            save_screenshot(qqq, "zntj_qqq");
            QTest::keyClick(qqq, Qt::Key_A);
            QTest::keyClick(qqq, Qt::Key_Escape);
        });
        child<QPushButton>(w, "b_qqq")->click();
        EXPECT_EQ(w->plans.single[0].lucky_number, 0);
        when_open(qqq, [qqq] {
            QTest::keyClicks(qqq, "a");
            QTest::keyClick(qqq, Qt::Key_Return);
        });
        child<QPushButton>(w, "b_qqq")->click();
        EXPECT_EQ(w->plans.single[0].lucky_number, 98);

        Tf_luckyparam* lucky = shared_instance<Tf_luckyparam>();
        when_open(lucky, [lucky, this] {
            EXPECT_EQ(child<QSpinBox>(lucky, "e_lucky")->value(), 8);  // the compound plan's
            save_screenshot(lucky, "zntj_lucky");
            // 150 is out of range and becomes 100 with a message; that corrected value is what the
            // button stores in the compound plan.
            child<QSpinBox>(lucky, "e_lucky")->setValue(150);
            EXPECT_EQ(child<QSpinBox>(lucky, "e_lucky")->value(), 100);
            EXPECT_EQ(messages.texts(), std::vector<std::string>{"幸运数字取值范围是1~100"});
            child<QPushButton>(lucky, "Button1")->click();
        });
        child<QPushButton>(w, "b_fstj_lucky")->click();  // the compound plan of 方案1
        EXPECT_EQ(w->plans.compound[0].lucky_number, 100);
        EXPECT_EQ(w->plans.single[0].lucky_number, 98);
    });
    // The plans of the close are what the next show reads (the shell saves them).
    w->save_plans();
    // Loading into a fresh set shows that both numbers went through the saved plans and were not
    // just read back from the window's memory.
    recommendation_plan_set back;
    std::mt19937_64 unused;
    load_recommendation_plans(back, 1107568, unused);
    EXPECT_EQ(back.single[0].lucky_number, 98);
    EXPECT_EQ(back.compound[0].lucky_number, 100);
}

// Goes through three searches that end differently: refused without conditions, successful, and
// exhausted without a match. A result_param of -1 means there is no result, and closing with OK
// then leaves the plan's parameter as it was. The successful search comes before the exhausted
// one, so the last check can show that the parameter it found survives.
TEST_F(recommendation_window_test, the_optimiser_offers_its_result_and_no_keeps_it_for_ok) {
    Tf_dztj_yh* yh = shared_instance<Tf_dztj_yh>();
    Tf_dztj_set* set = shared_instance<Tf_dztj_set>();
    show([&] {
        const int32_t old = w->plans.single[0].plan_param;
        // Without a condition every candidate would pass: both modes refuse to search.
        for (QPushButton* optimise : {child<QPushButton>(w, "b_yh"), child<QPushButton>(w, "b_fstj_yh")}) {
            messages.clear();
            when_open(yh, [&] {
                child<QPushButton>(yh, "b_yh")->click();
                EXPECT_EQ(messages.texts(), std::vector<std::string>{no_conditions_text});
                EXPECT_EQ(yh->result_param, -1);
                child<QPushButton>(yh, "b_ok")->click();
            });
            optimise->click();
        }
        EXPECT_EQ(w->plans.single[0].plan_param, old);

        // A condition every candidate meets (at least no ticket): the first passes; "No" leaves
        // the dialog open with it.
        tdztj_cond always;
        // The range is only the newest issue, and "at least 0 tickets" holds for any number of
        // hits, so the first candidate tried is accepted.
        always.from_issue = work_set.row(work_set.record_count()).fields[0];
        always.to_issue = always.from_issue;
        always.issue_count = 1;
        always.ticket_limit = 0;
        yh->conds = {always};
        messages.clear();
        // Answers the question whether to use the result right away. After "No" the dialog stays
        // open with result_param set, and its OK button is what writes the parameter into the
        // plan.
        messages.answers = {answer::no};
        when_open(yh, [&] {
            EXPECT_EQ(child<QLabel>(yh, "l_info")->text(), QStringLiteral("每期100注"));
            child<QPushButton>(yh, "b_yh")->click();
            EXPECT_TRUE(yh->isVisible());
            EXPECT_EQ(yh->windowTitle(), QStringLiteral("优化完毕!"));
            EXPECT_NE(yh->result_param, -1);
            child<QPushButton>(yh, "b_ok")->click();
        });
        child<QPushButton>(w, "b_yh")->click();
        const int32_t found = w->plans.single[0].plan_param;
        EXPECT_EQ(found, yh->result_param);
        EXPECT_NE(found, old);
        EXPECT_TRUE(messages.saw("搜索成功，现在是否用新搜索到的结果优化当前方案？"));

        // A condition that nothing meets: the message, and 确定 keeps the plan's parameter (one
        // ticket a draw keeps the full search short).
        child<QSpinBox>(w, "e_tjzs")->setValue(1);
        yh->conds.clear();
        messages.clear();
        when_open(yh, [&] {
            // Nested registration: the condition dialog is opened by a click inside the optimiser,
            // so its steps must be waiting before that click.
            when_open(set, [&] {
                EXPECT_EQ(child<QComboBox>(set, "cb_to")->currentIndex(), child<QComboBox>(set, "cb_to")->count() - 1);
                // The default range is the newest five issues: from index count - 5 to index count
                // - 1, both included, as the label says.
                EXPECT_EQ(child<QComboBox>(set, "cb_from")->currentIndex(),
                          child<QComboBox>(set, "cb_to")->count() - 5);
                EXPECT_EQ(child<QLabel>(set, "l_qs")->text(), QStringLiteral("（共5期）"));
                EXPECT_TRUE(child<QComboBox>(set, "cb_lmzc")->isVisible());
                child<QComboBox>(set, "cb_hmzc")->setCurrentText(QStringLiteral("6"));
                // With one ticket a draw over five issues there are at most 5 tickets, so 100 of
                // them with six hits can never be reached and the search has to run to its end.
                child<QSpinBox>(set, "e_tj_zs")->setValue(100);
                save_screenshot(set, "zntj_condition");
                child<QPushButton>(set, "b_add")->click();
            });
            child<QPushButton>(yh, "b_add")->click();
            ASSERT_EQ(yh->conds.size(), 1u);
            EXPECT_TRUE(child<QListWidget>(yh, "l_tjcs")
                            ->item(0)
                            ->text()
                            .endsWith(QStringLiteral("中出红球6个，符合条件的>=100注")));
            save_screenshot(yh, "zntj_optimiser");
            child<QPushButton>(yh, "b_yh")->click();
            EXPECT_EQ(yh->result_param, -1);
            child<QPushButton>(yh, "b_ok")->click();
        });
        child<QPushButton>(w, "b_yh")->click();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"搜索不出符合以上条件的方案！"});
        EXPECT_EQ(yh->windowTitle(), QStringLiteral("优化完毕!"));
        EXPECT_EQ(w->plans.single[0].plan_param, found);
        EXPECT_EQ(combo_count, bets_);
    });
    // The conditions live in the shared dialog and would otherwise outlast this test.
    yh->conds.clear();
}

// The search has to be still running when it is stopped, so it gets a condition over the last 50
// issues, rows - 49 to rows, that no candidate meets. Stopping must leave neither a result nor a
// message.
TEST_F(recommendation_window_test, a_stopped_search_keeps_the_plan) {
    Tf_dztj_yh* yh = shared_instance<Tf_dztj_yh>();
    tdztj_cond never;
    never.from_issue = work_set.row(work_set.record_count() - 49).fields[0];
    never.to_issue = work_set.row(work_set.record_count()).fields[0];
    never.issue_count = 50;
    never.main_hits = 6;
    never.ticket_limit = 100;  // 100 tickets a draw never hit all six 100 times
    yh->conds = {never};
    show([&] {
        const int32_t old = w->plans.single[0].plan_param;
        when_open(yh, [&] {
            // Fires at the first turn of the events inside the running search.
            QTimer::singleShot(0, yh, [yh] {
                EXPECT_TRUE(child<QPushButton>(yh, "b_stopyh")->isEnabled());
                EXPECT_FALSE(child<QPushButton>(yh, "b_ok")->isEnabled());
                EXPECT_FALSE(child<QPushButton>(yh, "b_cancel")->isEnabled());
                child<QPushButton>(yh, "b_stopyh")->click();
            });
            child<QPushButton>(yh, "b_yh")->click();
            EXPECT_EQ(yh->windowTitle(), QStringLiteral("停止优化"));
            EXPECT_EQ(yh->result_param, -1);
            EXPECT_TRUE(child<QPushButton>(yh, "b_ok")->isEnabled());
            EXPECT_FALSE(child<QPushButton>(yh, "b_stopyh")->isEnabled());
            child<QPushButton>(yh, "b_ok")->click();
        });
        child<QPushButton>(w, "b_yh")->click();
        EXPECT_EQ(w->plans.single[0].plan_param, old);
        EXPECT_TRUE(messages.log.empty());
    });
    yh->conds.clear();
}

// Each transfer button closes the window itself, so show does not click cancel. The answer says
// which kind was handed over: the list of tickets or the numbers of one compound.
TEST_F(recommendation_window_test, a_transfer_hands_back_the_tickets_or_the_compound) {
    auto r = show([&] { child<QPushButton>(w, "b_dzzh")->click(); });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->to_combination);
    EXPECT_FALSE(r->compound);
    EXPECT_EQ(r->tickets.size(), 100u);
    EXPECT_EQ(combo_count, bets_);  // the shell, not the window, writes the bet list

    QString last;
    r = show([&] {
        child<QTabWidget>(w, "pc")->setCurrentWidget(child<QWidget>(w, "ts_fstj"));
        // The cell is read before the transfer, while the window is open. The part before the
        // separator holds the numbers split by blanks, and they are compared as integers, so a
        // leading zero makes no difference.
        last = compound_cell(compound()->rowCount() - 1, 3);
        child<QPushButton>(w, "b_fstj_dzzh")->click();
    });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->to_combination);
    EXPECT_TRUE(r->compound);
    EXPECT_EQ(r->compound_count_text, "12");
    QStringList expected = last.section(QStringLiteral(" ："), 0, 0).split(' ');
    ASSERT_EQ(expected.size(), 12);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(r->compound_numbers[static_cast<std::size_t>(k)], expected[k].toInt());
}

// Checks tickets against a draw, which needs a drawn issue, and then exports them. The file name
// is given without an extension and the text is read from the name with .txt added.
TEST_F(recommendation_window_test, the_tickets_are_checked_and_saved_as_text) {
    const std::string file = (folder_ / "tickets").string();
    show([&] {
        child<QPushButton>(w, "b_reward")->click();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"预测期尚未开奖，无法对奖"});
        messages.clear();
        child<QComboBox>(w, "cb_ycqh")->setCurrentIndex(child<QComboBox>(w, "cb_ycqh")->count() - 2);
        child<QPushButton>(w, "b_reward")->click();
        ASSERT_EQ(messages.log.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // message and leaves the hit counts after it open.
        EXPECT_EQ(messages.log[0].text.rfind("第" + std::to_string(work_set.row(work_set.record_count()).fields[0]) +
                                                 "期对奖结果（共100注）：\n中出红球",
                                             0),
                  0u)
            << messages.log[0].text;
        messages.clear();
        QDialog* separators = shared_instance<Tf_printzh>();
        // Accepts the separator dialog as it opens, so the expected line below uses its current
        // separators: blanks between main numbers and a colon before the extra one.
        when_open(separators, [separators] { separators->accept(); });
        messages.files = {file};
        child<QPushButton>(w, "Button1")->click();
        const std::string text = read_file_bytes(file + ".txt");
        const auto& t = w->tickets[0];
        char first[32];
        // A line takes 22 characters with its line end, so 32 bytes are enough for it and the
        // terminating zero.
        std::snprintf(first, sizeof first, "%02d %02d %02d %02d %02d %02d:%02d\r\n", t[0], t[1], t[2], t[3], t[4], t[5],
                      t[6]);
        EXPECT_EQ(text.substr(0, std::strlen(first)), first);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100);
    });
}

// 34 numbers do not fit into a zone of 33. Calculating and optimising must both refuse; the log is
// cleared in between so that the second message is seen on its own, and the old compound stays in
// the grid.
TEST_F(recommendation_window_test, a_compound_larger_than_the_zone_is_refused) {
    show([&] {
        const QString before = compound_cell(compound()->rowCount() - 1, 3);
        child<QSpinBox>(w, "e_fstj_zh")->setValue(34);
        child<QPushButton>(w, "b_fstj_js")->click();
        EXPECT_TRUE(messages.saw("推荐号码个数超出号码范围（最多33个）"));
        EXPECT_EQ(compound_cell(compound()->rowCount() - 1, 3), before);
        messages.clear();
        child<QPushButton>(w, "b_fstj_yh")->click();
        EXPECT_TRUE(messages.saw("推荐号码个数超出号码范围（最多33个）"));
        // SetUp does not reset this box and the window is shared, so the usual 12 has to be put
        // back for later tests.
        child<QSpinBox>(w, "e_fstj_zh")->setValue(12);
    });
}

TEST_F(recommendation_window_test, a_compound_plan_copy_changes_only_the_compound_plans) {
    recommendation_plans mine{};
    // Each plan gets its own pair, such as {0, 1000} and {1, 1001}, so a plan loaded into the
    // wrong place or with swapped fields would show up.
    for (int i = 0; i < recommendation_plan_count; ++i) mine[static_cast<std::size_t>(i)] = {i, 1000 + i};
    const std::string copy = (folder_ / "mine.fs").string();
    save_plan_copy(copy, mine);
    show([&] {
        // Taken before loading, so it serves twice: to show that the compound file left the single
        // plans alone, and as the expected content of the file that b_save writes.
        const recommendation_plans single = w->plans.single;
        messages.files = {copy};
        child<QPushButton>(w, "cb_fstj_loadfa")->click();
        EXPECT_EQ(w->plans.compound, mine);
        EXPECT_EQ(w->plans.single, single);
        // A save under a name without the extension gets it.
        messages.files = {(folder_ / "again").string()};
        child<QPushButton>(w, "b_save")->click();
        EXPECT_EQ(read_file_bytes((folder_ / "again.dz").string()), encode_recommendation_plans(single));
    });
}

}  // namespace
