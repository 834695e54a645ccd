// The tabs' evaluations on the kill-number page over the real 双色球 history: the start button fills
// the grid from the tab's plan, the start issue decides the rows, work_set keeps its current
// issue, and a screenshot of the filled grid.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_classes.h"
#include "killplans/plan_files.h"
#include "platform/errors.h"
#include "killplans/scs_file.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/plan_grid_export_view.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/kill_transfers.h"
#include "killplans/row_frequency.h"
#include "killplans/ui/row_frequency_view.h"
#include "killplans/ui/tf_resultjq.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "killplans/ui/tf_sh_pltj.h"
#include "killplans/ui/tf_tdsh_dctj.h"
#include "killplans/ui/tf_tdsh_tj.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_zbchoose.h"
#include "store/settings.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/shell/recorded_long_jobs.h"
#include "support/store/saved_store_state.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "tab_controls.h"

namespace {

int grid_rows(const plan_tab_panel* p) { return p->shown_grid().rows; }
int grid_cols(const plan_tab_panel* p) { return grid_view(p)->model()->columnCount(); }
QString cell(const plan_tab_panel* p, int r, int c) { return grid_view(p)->model()->index(r, c).data().toString(); }
void press_row(const plan_tab_panel* p, int r) {
    QTableView* grid = grid_view(p);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, 1)).center());
}

class tab_evaluation_test : public kill_plans_fixture {
protected:
    virtual bool digit_game() const { return false; }
    void SetUp() override {
        kill_plans_fixture::SetUp();
        saved_type_ = lottery_types[0];
        cur_lottery_type = 0;
        if (digit_game()) {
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
        register_class_functions();
        for (plan_kind kind : page_order_kinds) previous_.push_back(tdsh_evaluations().set(kind, {}));
        register_tab_evaluations();
        page = std::make_unique<Tf_tdsh>();
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
        page->resize(1260, 700);
    }
    void TearDown() override {
        page.reset();
        for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
            tdsh_evaluations().set(page_order_kinds[i], previous_[i]);
        lottery_types[0] = saved_type_;
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }

    // 自定义杀 over 首号 1..28 with every formula "z_num1": each plan kills the value that came.
    // The plans as a file that "读取" of the tab loads.
    void load_plans(const scs_plans& scs) {
        write_scs_file(path("save/first.scs"), scs);
        rec.files.push_back(path("save/first.scs"));
        child<QPushButton>(page.get(), "b_selfsh_load")->click();
    }
    void load_first_number_plans() { load_plans(first_number_plans("z_num1")); }
    // Every way the tab in front is shown again: the page, a turn to another tab and back, new draws.
    void show_again(plan_tab_panel* p) {
        auto* tabs = child<QTabWidget>(page.get(), "pc_tdsh");
        page->hide();
        page->show();
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(p);
        page->handle_message(msg_draws_changed);
    }

    recording_messages rec;
    std::unique_ptr<Tf_tdsh> page;

private:
    tcpstyle saved_type_;
    std::vector<tdsh_evaluation> previous_;
};

TEST_F(tab_evaluation_test, start_fills_the_grid_from_the_start_issue_on) {
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    work_set.set_rec_no(10);
    const int32_t current = work_set.field(0);
    const int items = start_issue_box(p)->count();
    ASSERT_EQ(items, work_set.record_count());
    start_issue_box(p)->setCurrentIndex(items - 5);  // the five newest draws
    start_button(p)->click();
    const int fc = page->model().formula_count(plan_kind::hmsh);
    ASSERT_EQ(grid_rows(p), 5 + 4);
    ASSERT_EQ(grid_cols(p), fc + 8);
    EXPECT_EQ(cell(p, 0, 1), "期号");
    EXPECT_EQ(cell(p, 1, 1), start_issue_box(p)->itemText(items - 5));
    EXPECT_EQ(cell(p, 6, 1), "预测期");
    EXPECT_EQ(cell(p, 8, 1), "正确率(%)");
    EXPECT_EQ(p->current_row(), 8);
    EXPECT_EQ(p->current_column(), 2);
    EXPECT_EQ(work_set.field(0), current);
    EXPECT_TRUE(rec.log.empty()) << (rec.log.empty() ? "" : rec.log[0].text);
    save_screenshot(page.get(), "tdsh_hmsh_evaluated");
}

// A tab's evaluation is a job of the shared runner: the type-level state stays frozen while it runs
// (the draw poll holds off), and the tab's own bar follows the job to its end.
TEST_F(tab_evaluation_test, the_evaluation_runs_through_the_shared_runner_with_the_tabs_bar_following) {
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    recorded_long_jobs runner;
    int followed = -1;
    runner.after_work = [&] {
        // The runner turns the events while the job ends, and the bar's follower catches up.
        auto* bar = tab_control<QProgressBar>(p, "pb_");
        eventually([&] { return bar->value() == bar->maximum(); });
        followed = bar->value();
    };
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 5);
    start_button(p)->click();
    ASSERT_EQ(runner.jobs.size(), 1u);
    EXPECT_EQ(runner.jobs[0].text, "正在分析方案…");
    EXPECT_TRUE(runner.jobs[0].frozen);
    EXPECT_EQ(followed, tab_control<QProgressBar>(p, "pb_")->maximum());
    EXPECT_EQ(grid_rows(p), 5 + 4);
}

TEST_F(tab_evaluation_test, every_tab_of_the_lotto_type_runs) {
    page->show();
    for (plan_kind kind : {plan_kind::lmsh, plan_kind::hmtd, plan_kind::hmsw}) {
        plan_tab_panel* p = page->panel(kind);
        start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 3);
        start_button(p)->click();
        EXPECT_EQ(grid_rows(p), 3 + 4) << kind_name(kind);
        EXPECT_EQ(cell(p, 4, 1), "预测期") << kind_name(kind);
        child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(p);  // evaluates from the default start
        press_row(p, grid_rows(p) - 3);                                 // the forecast row's values
        save_screenshot(page.get(), "tdsh_" + q(kind_name(kind)) + "_evaluated");
    }
}

// Before a file is loaded the tab shows nothing and the tools that work on the file wait, while
// "产生指标杀值" runs the empty plans: no indicator value, formulas that do not compile (empty
// cells, the value 1) and the one message naming the last of them.
TEST_F(tab_evaluation_test, self_defined_kill_runs_its_empty_plans_on_request_and_its_tools_wait_for_a_file) {
    const std::vector<const char*> tools{"b_selfsh_save",       "b_selfsh_gsss", "b_selfsh_rebuildfa",
                                         "b_selfsh_convtocond", "b_selfsh_dcsj", "b_selfsh_sort_1",
                                         "b_selfsh_collectgs",  "b_selfsh_dr",   "b_selfsh_jq"};
    const auto enabled = [&](const std::vector<const char*>& names) {
        std::vector<bool> on;
        for (const char* name : names) on.push_back(child<QPushButton>(page.get(), name)->isEnabled());
        return on;
    };
    const std::vector<const char*> always{"b_selfsh_load", "b_selfgs_gene", "b_selfsh_pltj", "b_selfsh_savegsz",
                                          "Button11"};
    page->show();
    plan_tab_panel* p = page->panel(plan_kind::selfsh);
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(p);
    EXPECT_EQ(grid_rows(p), 0);  // showing the tab runs nothing
    EXPECT_EQ(enabled(tools), std::vector<bool>(tools.size(), false));
    EXPECT_EQ(enabled(always), std::vector<bool>(always.size(), true));

    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 4);
    child<QPushButton>(page.get(), "b_selfgs_gene")->click();
    ASSERT_EQ(grid_rows(p), 4 + 4);
    EXPECT_EQ(cell(p, 0, 3), "指标");
    EXPECT_EQ(cell(p, 5, 1), "预测期");
    // No indicator, no formula: the draws alone, and the one box says what is missing.
    const int formulas = formula_count_box(p)->currentText().toInt();
    for (int r : {1, 4, 5, 7})
        for (int c = 3; c <= formulas + 6; ++c) EXPECT_EQ(cell(p, r, c), "") << r << "," << c;
    EXPECT_EQ(rec.texts(), std::vector<std::string>{no_selfsh_file_text});
    EXPECT_EQ(enabled(tools), std::vector<bool>(tools.size(), false));
    save_screenshot(page.get(), "tdsh_selfsh_empty_plans");

    load_first_number_plans();
    EXPECT_EQ(enabled(tools), std::vector<bool>(tools.size(), true));
}

// A new user's first steps: 自定义杀, "新建指标杀值", indicator z_hw, a file name. The new file's
// plans are empty: the grid shows the draws and the indicator's values, no formula column holds a
// value or "正确", one box says the plan holds no formula, and showing the page or the tab again,
// or new draws, shows no box.
TEST_F(tab_evaluation_test, a_new_indicator_kill_file_with_empty_plans_shows_no_value_and_says_so_once) {
    page->resize(1280, 800);
    page->show();
    auto* tabs = child<QTabWidget>(page.get(), "pc_tdsh");
    plan_tab_panel* p = page->panel(plan_kind::selfsh);
    tabs->setCurrentWidget(p);
    when_open(f_zbchoose(), [&] {
        child<QLineEdit>(f_zbchoose(), "e_zbcode")->setText("z_hw");
        child<QLineEdit>(f_zbchoose(), "e_zbname")->setText(q("和尾"));
        child<QPushButton>(f_zbchoose(), "b_ok")->click();
    });
    rec.files.push_back(path("save/tdsh/和尾"));
    child<QPushButton>(page.get(), "b_selfsh_new")->click();
    const auto boxes = [&] {
        std::vector<std::string> shown;
        for (const recording_messages::entry& e : rec.log)
            if (e.kind == "message") shown.push_back(e.text);
        return shown;
    };
    EXPECT_EQ(boxes(), std::vector<std::string>{empty_plan_text});

    const int rows = grid_rows(p);
    const int n = start_issue_box(p)->count() - start_issue_box(p)->currentIndex();
    ASSERT_EQ(rows, n + 4);
    const int formulas = formula_count_box(p)->currentText().toInt();
    ASSERT_EQ(grid_cols(p), formulas + 7);
    EXPECT_EQ(cell(p, 0, 3), "指标z_hw");
    int32_t sum = 0;  // z_hw: the tail of the sum of the main numbers
    for (int f = 1; f <= 6; ++f) sum += at(work_set.record_count(), f);
    EXPECT_EQ(cell(p, n, 3), QString::number(sum % 10));
    for (int r = 1; r <= n; ++r) EXPECT_FALSE(cell(p, r, 3).isEmpty()) << r;  // the indicator's value
    for (int r = 1; r < rows; ++r) {
        if (r == n + 2) continue;  // the titles again
        for (int c = 4; c < grid_cols(p); ++c) EXPECT_EQ(cell(p, r, c), "") << r << "," << c;
    }

    rec.clear();
    show_again(p);
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    EXPECT_EQ(grid_rows(p), rows);
    save_screenshot(page.get(), "tdsh_selfsh_new_indicator");
}

// Showing the page, turning to a tab and new draws evaluate the tab in front without a box; its
// start button says what is wrong: here 形态 on a 常用指标 that does not compile.
TEST_F(tab_evaluation_test, showing_the_page_shows_no_box_that_the_start_button_shows) {
    page.reset();
    write_file_atomic(path("save/tdsh/xtjs_zb.txt"), utf8_to_gbk("坏    z_num1+(\r\n"));
    page = std::make_unique<Tf_tdsh>();
    page->handle_message(msg_lottery_changed);
    page->handle_message(msg_draws_changed);
    page->show();
    auto* tabs = child<QTabWidget>(page.get(), "pc_tdsh");
    plan_tab_panel* p = page->panel(plan_kind::xtjs);
    tabs->setCurrentWidget(p);
    child<QRadioButton>(page.get(), "rb_xtjs_zb")->click();
    EXPECT_TRUE(rec.saw(indicator_wrong_text));  // the choice says it

    rec.clear();
    show_again(p);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{});
    start_button(p)->click();
    EXPECT_EQ(rec.texts(), std::vector<std::string>{indicator_wrong_text});
}

// "新建指标杀值": the picked indicator, its range over the history and the tab's plans go into a
// file the user names, which the tab then works on as on a loaded one. A cancel or an indicator
// that does not compile writes nothing.
TEST_F(tab_evaluation_test, a_new_custom_kill_file_holds_the_picked_indicator_its_range_and_the_plans) {
    const auto pick = [&](const char* code, const char* name) {
        when_open(f_zbchoose(), [&] {
            child<QLineEdit>(f_zbchoose(), "e_zbcode")->setText(q(code));
            child<QLineEdit>(f_zbchoose(), "e_zbname")->setText(q(name));
            child<QPushButton>(f_zbchoose(), "b_ok")->click();
        });
        child<QPushButton>(page.get(), "b_selfsh_new")->click();
    };
    const std::string file = path("save/tdsh/new.scs");
    when_open(f_zbchoose(), [&] { child<QPushButton>(f_zbchoose(), "b_cancel")->click(); });
    child<QPushButton>(page.get(), "b_selfsh_new")->click();
    pick("z_num1+(", "坏");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"指标有误"});
    EXPECT_FALSE(std::filesystem::exists(file));

    rec.clear();
    for (std::string& f : page->model().tables().of(plan_kind::selfsh).all()) f = "z_num1";
    rec.files.push_back(path("save/tdsh/new"));  // ".scs" is added
    pick("z_num1", "首号");
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::optional<scs_plans> written = read_scs_file(file);
    ASSERT_TRUE(written.has_value());
    int32_t lo = at(1, 1), hi = at(1, 1);
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        lo = std::min(lo, at(r, 1));
        hi = std::max(hi, at(r, 1));
    }
    EXPECT_EQ(written->code, "z_num1");
    EXPECT_EQ(written->caption, "首号");
    EXPECT_EQ(written->from, lo);
    EXPECT_EQ(written->to, hi);
    EXPECT_EQ(written->plans.all(), page->model().table(plan_kind::selfsh).all());
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_selfsh_zb")->text(), "z_num1");
    EXPECT_EQ(child<QLineEdit>(page.get(), "e_qzto")->text(), QString::number(hi));
    EXPECT_TRUE(child<QPushButton>(page.get(), "b_selfsh_save")->isEnabled());
    EXPECT_EQ(cell(page->panel(plan_kind::selfsh), 0, 3), "指标z_num1");  // evaluated
    EXPECT_EQ(rec.log.size(), 1u) << rec.log.back().text;                 // the file chooser
}

TEST_F(tab_evaluation_test, self_defined_kill_runs_once_a_file_is_loaded) {
    plan_tab_panel* p = page->panel(plan_kind::selfsh);
    scs_plans scs = first_number_plans("z_num1");
    scs.plans.at(0, 1) = "5";
    load_plans(scs);
    ASSERT_EQ(grid_rows(p), start_issue_box(p)->count() - start_issue_box(p)->currentIndex() + 4);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 4);
    start_button(p)->click();
    ASSERT_EQ(grid_rows(p), 4 + 4);
    EXPECT_EQ(cell(p, 0, 3), "指标z_num1");
    // Formula 1 is the indicator itself: never right.
    EXPECT_EQ(cell(p, 1, 3), cell(p, 1, 4));
    EXPECT_EQ(cell(p, 7, 4), "0");
    EXPECT_TRUE(rec.log.size() == 1u) << rec.log.size();  // the file chooser only
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(p);
    press_row(p, 2);
    save_screenshot(page.get(), "tdsh_selfsh_evaluated");
}

// The texts of the result box as the statistics leave them.
struct shown_frequency {
    std::string caption, by_number, by_count;
};
shown_frequency read_result_box() {
    Tf_resultjq* d = f_resultjq();
    return {ss(d->windowTitle()), ss(child<QPlainTextEdit>(d, "m_resultjq_1")->toPlainText()),
            ss(child<QPlainTextEdit>(d, "m_resultjq_2")->toPlainText())};
}

TEST_F(tab_evaluation_test, row_statistics_count_the_forecast_row_from_the_button_and_the_menu) {
    register_row_frequency_commands();
    page->show();
    plan_tab_panel* p = page->panel(plan_kind::lmsh);
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(p);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 3);
    start_button(p)->click();
    press_row(p, 4);  // the forecast row
    shown_frequency shown;
    when_open(f_resultjq(), [&] {
        shown = read_result_box();
        save_screenshot(f_resultjq(), "resultjq_lmsh_forecast");
        f_resultjq()->close();
    });
    QPushButton* statistics = child<QPushButton>(p, "b_lmsh_jq");
    EXPECT_EQ(ss(statistics->text()), "交集统计");
    statistics->click();
    EXPECT_EQ(shown.caption, "第预测期期　　　　多公式运算结果频率统计");
    // Every value of the second zone, labelled without a leading zero.
    EXPECT_EQ(shown.by_number.rfind(std::to_string(type_extra_min) + "（", 0), 0u);
    EXPECT_NE(shown.by_number.find("；9（0）；10（"), std::string::npos);
    EXPECT_NE(shown.by_number.find("；16（"), std::string::npos);
    // The counts add up to the formulas in use, in both orders.
    const auto total = [](const std::string& text) {
        int sum = 0;
        for (std::size_t at = text.find("（"); at != std::string::npos; at = text.find("（", at + 1))
            sum += std::stoi(text.substr(at + std::string("（").size()));
        return sum;
    };
    const int k = std::stoi(ss(formula_count_box(p)->currentText()));
    EXPECT_EQ(total(shown.by_number), k);
    EXPECT_EQ(total(shown.by_count), k);

    // "当前行频率统计" runs the statistics also while the button is disabled.
    statistics->setEnabled(false);
    shown = {};
    when_open(f_resultjq(), [&] {
        shown = read_result_box();
        f_resultjq()->close();
    });
    page->findChild<QAction*>("n_currow_pltj")->trigger();
    EXPECT_FALSE(shown.by_count.empty());
    EXPECT_TRUE(rec.log.empty()) << (rec.log.empty() ? "" : rec.log[0].text);
}

TEST_F(tab_evaluation_test, row_statistics_on_the_accuracy_row_give_the_row_message_only) {
    register_row_frequency_commands();
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 3);
    start_button(p)->click();
    ASSERT_EQ(p->current_row(), 6);  // the accuracy row
    child<QPushButton>(p, "b_hmsh_jq")->click();
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].text, "请先在上面图表中选中要统计的那一期所在行。");
    EXPECT_FALSE(f_resultjq()->isVisible());
}

TEST_F(tab_evaluation_test, text_export_saves_the_shown_grid_and_a_cancel_writes_nothing) {
    register_plan_grid_exports();
    plan_tab_panel* p = page->panel(plan_kind::hmsw);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 3);
    start_button(p)->click();
    QPushButton* export_data = child<QPushButton>(p, "b_hmsw_dcshsj");  // the command's name
    rec.files.push_back(std::nullopt);                                  // cancelled
    export_data->click();
    EXPECT_FALSE(std::filesystem::exists(path("save/tails.txt")));
    rec.files.push_back(path("save/tails"));
    export_data->click();
    ASSERT_TRUE(std::filesystem::exists(path("save/tails.txt")));
    const std::string text = utf8_file("save/tails.txt");
    const int k = std::stoi(ss(formula_count_box(p)->currentText()));
    std::string header = " 期 数 ";
    for (int i = 1; i <= k; ++i) header += "公式" + std::to_string(i) + " ";
    EXPECT_EQ(text.substr(0, text.find("\r\n")), header);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 2);
    EXPECT_NE(text.find("\r\n预测期   "), std::string::npos);
    EXPECT_EQ(rec.log.size(), 2u);  // the two file choosers, no message
}

TEST_F(tab_evaluation_test, period_statistics_open_and_count_the_last_rows) {
    register_period_statistics();
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 10);
    start_button(p)->click();
    std::vector<std::string> memo;
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_tdsh_tj*>("f_tdsh_tj");
        ASSERT_NE(d, nullptr);
        memo = {};
        for (const QString& line : child<QPlainTextEdit>(d, "m_tj")->toPlainText().split('\n'))
            memo.push_back(ss(line));
        child<QLineEdit>(d, "e_tjqs")->setText("12");  // more than the 10 draws and the forecast row
        child<QPushButton>(d, "b_starttj")->click();
        save_screenshot(d, "tdsh_tj");
        d->close();
    });
    child<QPushButton>(p, "b_hmsh_tj")->click();
    ASSERT_GE(memo.size(), 8u);  // five rows, the title, the total and the count lines
    EXPECT_EQ(memo[5], "针对以上结果的二次统计");
    EXPECT_EQ(memo[6].rfind("====总共", 0), 0u);
    EXPECT_EQ(memo[7].rfind("共0次：", 0), 0u);
    ASSERT_EQ(rec.log.size(), 1u);
    EXPECT_EQ(rec.log[0].text, "统计期数不能大于定胆杀号中的显示期数!");
}

// 多方案统计: plans whose formulas are the indicator itself kill the value that came in every plan,
// so " X " stands before the class of all plans on each draw and on no line of the forecast row;
// a bad parameter is refused with the memo kept.
TEST_F(tab_evaluation_test, multi_plan_statistics_mark_the_value_that_came) {
    register_multi_plan_statistics();
    load_first_number_plans();
    std::vector<std::string> memo;
    QString before_bad;
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_sh_pltj*>("f_sh_pltj");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->value_from, 1);
        EXPECT_EQ(d->value_to, 28);
        child<QComboBox>(d, "combo_fa_to")->setCurrentIndex(1);  // plans 1..2
        child<QLineEdit>(d, "e_tjq")->setText("3");
        child<QPushButton>(d, "b_starttj")->click();
        for (const QString& line : child<QPlainTextEdit>(d, "m_tj")->toPlainText().split('\n'))
            memo.push_back(ss(line));
        save_screenshot(d, "sh_pltj");
        before_bad = child<QPlainTextEdit>(d, "m_tj")->toPlainText();
        child<QLineEdit>(d, "e_tjq")->setText("3a");
        child<QPushButton>(d, "b_starttj")->click();  // refused before any plan runs
        EXPECT_EQ(child<QPlainTextEdit>(d, "m_tj")->toPlainText(), before_bad);
        d->close();
    });
    child<QPushButton>(page.get(), "b_selfsh_pltj")->click();
    // Two draws with classes 0..2; the forecast row's value 0 lies outside 1..28: class 0 only.
    ASSERT_EQ(memo.size(), 2u * (2 + 3 + 1) + (2 + 1 + 1));
    for (std::size_t row = 0; row < 2; ++row) {
        const std::size_t at = row * 6;
        EXPECT_EQ(memo[at].rfind("期号：", 0), 0u);
        EXPECT_EQ(memo[at + 1], "====总共2次，平均0次====");
        EXPECT_EQ(memo[at + 2].rfind("   共0次：", 0), 0u);
        EXPECT_EQ(memo[at + 3], "   共1次：");
        EXPECT_EQ(memo[at + 4].rfind(" X 共2次：", 0), 0u) << row;
    }
    EXPECT_EQ(memo[12], "期号：预测期");
    EXPECT_EQ(memo[13], "====总共0次，平均0次====");
    EXPECT_EQ(memo[14].rfind("   共0次：1,2,", 0), 0u);
    ASSERT_EQ(rec.log.size(), 2u);  // the file chooser and the bad parameter
}

// 多方案统计 before a file is loaded says so instead of quoting the empty range fields; in the
// dialog, an empty number field is named.
TEST_F(tab_evaluation_test, multi_plan_statistics_name_what_is_missing) {
    register_multi_plan_statistics();
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = page->findChild<Tf_sh_pltj*>("f_sh_pltj"); d && d->isVisible()) {
            opened = true;
            d->close();
        }
    });
    child<QPushButton>(page.get(), "b_selfsh_pltj")->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(rec.texts(), std::vector<std::string>{selfsh_no_file_text});

    load_first_number_plans();
    const struct {
        const char* field;
        const char* named;
    } fields[] = {
        {"e_tjq", "统计最后的期数"}, {"e_tjcs_from", "统计号码要求频率次数"}, {"e_tjcs_to", "统计号码要求频率次数"}};
    std::vector<std::string> said;
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_sh_pltj*>("f_sh_pltj");
        ASSERT_NE(d, nullptr);
        for (const auto& f : fields) {
            const QString kept = child<QLineEdit>(d, f.field)->text();
            child<QLineEdit>(d, f.field)->clear();
            rec.clear();
            child<QPushButton>(d, "b_starttj")->click();
            said.push_back(rec.texts().empty() ? std::string() : rec.texts().back());
            child<QLineEdit>(d, f.field)->setText(kept);
        }
        child<QComboBox>(d, "cb_gsgs")->setCurrentText("");
        rec.clear();
        child<QPushButton>(d, "b_starttj")->click();
        said.push_back(rec.texts().empty() ? std::string() : rec.texts().back());
        child<QComboBox>(d, "cb_gsgs")->setCurrentText("10");
        d->close();
    });
    child<QPushButton>(page.get(), "b_selfsh_pltj")->click();
    EXPECT_EQ(said,
              (std::vector<std::string>{field_number_text("统计最后的期数"), field_number_text("统计号码要求频率次数"),
                                        field_number_text("统计号码要求频率次数"), field_number_text("使用公式个数")}));
}

// Each plan is evaluated as the user's choice of it in the plan box evaluates it: with plan 2
// killing the value after the one that came, the value that came is killed by one plan only, and
// the tab is left on plan 2.
TEST_F(tab_evaluation_test, multi_plan_statistics_evaluate_each_plan_they_count) {
    register_multi_plan_statistics();
    scs_plans scs = first_number_plans("z_num1");
    for (int slot = 0; slot < scs.plans.slot_count(); ++slot) scs.plans.at(1, slot) = "z_num1+1";
    load_plans(scs);
    std::vector<std::string> memo;
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_sh_pltj*>("f_sh_pltj");
        ASSERT_NE(d, nullptr);
        child<QComboBox>(d, "combo_fa_to")->setCurrentIndex(1);  // plans 1..2
        child<QLineEdit>(d, "e_tjq")->setText("3");
        child<QPushButton>(d, "b_starttj")->click();
        for (const QString& line : child<QPlainTextEdit>(d, "m_tj")->toPlainText().split('\n'))
            memo.push_back(ss(line));
        d->close();
    });
    child<QPushButton>(page.get(), "b_selfsh_pltj")->click();
    const auto lines_starting = [&](const std::string& start) {
        return std::count_if(memo.begin(), memo.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(lines_starting(" X 共1次："), 2);  // on both draws
    EXPECT_EQ(lines_starting(" X 共2次："), 0);
    EXPECT_EQ(page->panel(plan_kind::selfsh)->choices().plan, 1);
    EXPECT_EQ(page->model().tab(plan_kind::selfsh).plan, 1);
}

// 随机统计演绎 over plan 1 with one pass: the header lines and the plan's blocks; the plan keeps its
// random formulas and closing writes them; a bad parameter is refused with the memo kept.
TEST_F(tab_evaluation_test, random_pass_statistics_run_one_pass_and_write_the_plans) {
    register_random_pass_statistics();
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 10);
    start_button(p)->click();
    std::vector<std::string> memo;
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_tdsh_dctj*>("f_tdsh_dctj");
        ASSERT_NE(d, nullptr);
        child<QComboBox>(d, "combo_fa_to")->setCurrentIndex(0);  // plans 1..1
        child<QLineEdit>(d, "e_cs")->setText("1");
        child<QLineEdit>(d, "e_1_csfrom")->setText("1");
        child<QPushButton>(d, "b_starttj")->click();
        for (const QString& line : child<QPlainTextEdit>(d, "m_tj")->toPlainText().split('\n'))
            memo.push_back(ss(line));
        save_screenshot(d, "tdsh_dctj");
        const QString kept = child<QPlainTextEdit>(d, "m_tj")->toPlainText();
        child<QLineEdit>(d, "e_2_csto")->setText("1o0");
        child<QPushButton>(d, "b_starttj")->click();
        EXPECT_EQ(child<QPlainTextEdit>(d, "m_tj")->toPlainText(), kept);
        EXPECT_TRUE(child<QPushButton>(d, "b_starttj")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(d, "b_stop")->isEnabled());
        d->close();
    });
    child<QPushButton>(p, "b_hmsh_dctj")->click();
    ASSERT_GE(memo.size(), 6u);
    EXPECT_EQ(memo[0], "参数信息：统计方案1至方案1，使用60个公式，将每个方案的公式随机产生1次，");
    EXPECT_EQ(memo[1], "随机公式中由指标：z_hw组成，统计最后1期（包括预测期）。");
    EXPECT_EQ(memo[2].rfind("1<=第一轮统计提取号码要求次数<=100，", 0), 0u);
    EXPECT_EQ(memo[3], "方案1");
    EXPECT_EQ(memo[4], "--------方案1的第一轮第1次统计---------");
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "综合统计结果的汇总"), 1);
    const plan_table& table = page->model().table(plan_kind::hmsh);
    EXPECT_EQ(table.at(0, 0).rfind("[q]", 0), 0u);
    EXPECT_EQ(table.at(0, 59).rfind("[q]", 0), 0u);
    EXPECT_EQ(read_plan_lines(path("save/tdsh/hmsh0.txt"), 600)[0], table.at(0, 0));  // written on close
    ASSERT_EQ(rec.log.size(), 1u);                                                    // the bad parameter only
}

// The three statistics dialogs are made once: a field the user changed is still there when the
// dialog is shown again.
TEST_F(tab_evaluation_test, the_statistics_dialogs_keep_their_fields_between_showings) {
    register_period_statistics();
    register_multi_plan_statistics();
    register_random_pass_statistics();
    load_first_number_plans();
    start_button(page->panel(plan_kind::hmsh))->click();
    const struct {
        const char* button;
        const char* dialog;
        const char* field;
    } dialogs[] = {{"b_hmsh_tj", "f_tdsh_tj", "e_tjcs_from"},
                   {"b_selfsh_pltj", "f_sh_pltj", "e_tjq"},
                   {"b_hmsh_dctj", "f_tdsh_dctj", "e_cs"}};
    for (const auto& d : dialogs) {
        QString shown_again;
        for (const bool first : {true, false}) {
            QTimer::singleShot(0, [&] {
                auto* dialog = page->findChild<QDialog*>(d.dialog);
                ASSERT_NE(dialog, nullptr);
                auto* field = child<QLineEdit>(dialog, d.field);
                if (first)
                    field->setText("3");
                else
                    shown_again = field->text();
                dialog->close();
            });
            child<QPushButton>(page.get(), d.button)->click();
        }
        EXPECT_EQ(shown_again, "3") << d.dialog;
    }
    EXPECT_EQ(rec.log.size(), 1u);  // the file chooser only
}

// 历史错误次数: the draws' rows stand in work_set while the analysis window shows how many plans
// killed the value that came; work_set is rebuilt from the history afterwards, also when the
// window raises.
TEST_F(tab_evaluation_test, error_history_goes_to_the_analysis_window_and_work_set_is_rebuilt) {
    saved_store_state kept;
    base_set.clear(false);
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        base_set.append();
        for (int i = 0; i <= 7; ++i) base_set.set_field(i, at(r, i));
    }
    base_set.set_file_name("");
    base_set.post();
    cpdatainfo.types[0].str_playway_site = "123456+7";
    cpdatainfo.types[0].b_permstyle = 0;
    rebuild_work_set_and_context();
    const int32_t draws = work_set.record_count();
    const std::vector<int32_t> last_two{at(draws - 1, 0), at(draws, 0)};
    register_multi_plan_statistics();
    load_first_number_plans();

    std::vector<series_analysis_request> shown;
    std::vector<int32_t> issues, marks;
    provided_request<series_analysis_request> window([&](const series_analysis_request& r) {
        shown.push_back(r);
        for (int32_t row = 1; row <= work_set.record_count(); ++row) {
            issues.push_back(at(row, 0));
            marks.push_back(at(row, 1));
        }
    });
    QTimer::singleShot(0, [&] {
        auto* d = page->findChild<Tf_sh_pltj*>("f_sh_pltj");
        ASSERT_NE(d, nullptr);
        child<QComboBox>(d, "combo_fa_to")->setCurrentIndex(1);  // plans 1..2
        child<QLineEdit>(d, "e_tjq")->setText("3");              // two draws and the forecast row
        child<QPushButton>(d, "b_hitory")->click();
        EXPECT_EQ(work_set.record_count(), draws);
        EXPECT_EQ(at(draws, 0), last_two[1]);
        {
            provided_request<series_analysis_request> raising(
                [](const series_analysis_request&) { throw range_error("分析窗口出错"); });
            child<QPushButton>(d, "b_hitory")->click();
        }
        EXPECT_EQ(work_set.record_count(), draws);
        EXPECT_EQ(at(draws - 1, 0), last_two[0]);
        d->close();
    });
    child<QPushButton>(page.get(), "b_selfsh_pltj")->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "多方案频率统计杀错所在次数");
    EXPECT_EQ(shown[0].values, std::vector<int32_t>({2, 2}));  // both plans killed the value that came
    ASSERT_TRUE(shown[0].range.has_value());
    EXPECT_EQ(shown[0].range->low, 0);
    EXPECT_EQ(shown[0].range->high, 2);
    EXPECT_EQ(shown[0].formula_text, std::string());
    EXPECT_EQ(issues, last_two);
    EXPECT_EQ(marks, std::vector<int32_t>({-1, -1}));
    EXPECT_EQ(rec.texts().back(), "分析窗口出错");
}

// 保存结果 of both dialogs: the memo as it shows, ".txt" appended; a cancel writes nothing; a folder
// that is not there gives the message and writes nothing.
TEST_F(tab_evaluation_test, save_result_writes_the_memo_of_both_statistics_dialogs) {
    Tf_sh_pltj multi(*page, page.get());
    Tf_tdsh_dctj random(*page, page.get());
    const std::pair<QPlainTextEdit*, QPushButton*> dialogs[] = {
        {child<QPlainTextEdit>(&multi, "m_tj"), child<QPushButton>(&multi, "b_save")},
        {child<QPlainTextEdit>(&random, "m_tj"), child<QPushButton>(&random, "b_save")}};
    for (const auto& [memo, save] : dialogs) {
        std::filesystem::remove_all(path("save/out"));
        std::filesystem::create_directories(path("save/out"));
        memo->setPlainText(q("期号：2026001\n X 共2次：3,\n"));
        rec.clear();
        rec.files.push_back(std::nullopt);
        save->click();
        EXPECT_TRUE(std::filesystem::is_empty(path("save/out")));
        rec.files.push_back(path("save/out/result"));
        save->click();
        EXPECT_EQ(read_file_bytes(path("save/out/result.txt")), utf8_to_gbk("期号：2026001\r\n X 共2次：3,\r\n\r\n"));
        rec.files.push_back(path("save/missing/result"));
        save->click();
        EXPECT_FALSE(std::filesystem::exists(path("save/missing")));
        ASSERT_EQ(rec.log.size(), 4u);  // three choosers and the write's message
        EXPECT_EQ(rec.log[0].kind, "save");
        EXPECT_EQ(rec.log[0].caption, "保存结果");
        EXPECT_EQ(rec.log[0].text, "结果文件(*.txt)|*.txt");
        EXPECT_EQ(rec.log[3].kind, "message");
        EXPECT_NE(rec.log[3].text.find("save/missing/result.txt"), std::string::npos) << rec.log[3].text;
    }
}

// The hidden indicator box of 随机统计演绎: the picker puts a code that compiles there, refuses one
// that does not, and the header line names the box's code.
TEST_F(tab_evaluation_test, random_pass_statistics_name_the_indicator_of_the_hidden_box) {
    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    start_issue_box(p)->setCurrentIndex(start_issue_box(p)->count() - 10);
    start_button(p)->click();
    Tf_tdsh_dctj d(*page, page.get());
    EXPECT_TRUE(child<QLineEdit>(&d, "cb_gszb")->isHidden());
    EXPECT_TRUE(child<QPushButton>(&d, "b_gszb_select")->isHidden());
    EXPECT_EQ(child<QLineEdit>(&d, "cb_gszb")->text(), "z_hw                    和尾");
    const auto pick = [&](const char* code, const char* name) {
        when_open(f_zbchoose(), [&] {
            child<QLineEdit>(f_zbchoose(), "e_zbcode")->setText(q(code));
            child<QLineEdit>(f_zbchoose(), "e_zbname")->setText(q(name));
            child<QPushButton>(f_zbchoose(), "b_ok")->click();
        });
        child<QPushButton>(&d, "b_gszb_select")->click();
    };
    pick("z_hz", "和值");
    EXPECT_EQ(child<QLineEdit>(&d, "cb_gszb")->text(), "z_hz      和值");
    pick("z_hz+(", "坏");
    EXPECT_EQ(child<QLineEdit>(&d, "cb_gszb")->text(), "z_hz      和值");
    EXPECT_EQ(rec.texts().back(), "指标有误");
    child<QComboBox>(&d, "combo_fa_to")->setCurrentIndex(0);
    child<QLineEdit>(&d, "e_cs")->setText("1");
    child<QPushButton>(&d, "b_starttj")->click();
    EXPECT_EQ(ss(child<QPlainTextEdit>(&d, "m_tj")->toPlainText().split('\n').value(1)),
              "随机公式中由指标：z_hz组成，统计最后1期（包括预测期）。");
    d.reject();  // the randomised plans are written
}

class digit_tab_evaluation_test : public tab_evaluation_test {
protected:
    bool digit_game() const override { return true; }
};

TEST_F(digit_tab_evaluation_test, base_recommendation_and_pattern_tabs_run_on_the_3d_history) {
    page->show();
    plan_tab_panel* dd = page->panel(plan_kind::ddtj);
    start_issue_box(dd)->setCurrentIndex(start_issue_box(dd)->count() - 10);
    start_button(dd)->click();
    ASSERT_EQ(grid_rows(dd), 10 + 4);
    EXPECT_EQ(cell(dd, 0, 3), "是否中奖");
    EXPECT_EQ(cell(dd, 11, 1), "预测期");
    EXPECT_EQ(cell(dd, 11, 4).size(), 3);  // a code of three digits
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(dd);
    press_row(dd, 11);  // the forecast row: its codes, padded to three digits, for the transfers
    EXPECT_TRUE(QRegularExpression("^\\d{3}(,\\d{3})*$").match(dd->memo_text()).hasMatch())
        << dd->memo_text().toStdString();
    save_screenshot(page.get(), "tdsh_ddtj_evaluated");

    plan_tab_panel* xt = page->panel(plan_kind::xtjs);
    child<QRadioButton>(page.get(), "rb_dxjo")->click();  // runs the tab
    start_issue_box(xt)->setCurrentIndex(start_issue_box(xt)->count() - 10);
    start_button(xt)->click();
    ASSERT_EQ(grid_rows(xt), 10 + 4);
    EXPECT_EQ(cell(xt, 0, 3), "单选奇偶");
    EXPECT_EQ(cell(xt, 13, 1), "正确率(%)");
    child<QTabWidget>(page.get(), "pc_tdsh")->setCurrentWidget(xt);
    save_screenshot(page.get(), "tdsh_xtjs_evaluated");
    EXPECT_TRUE(rec.log.empty()) << (rec.log.empty() ? "" : rec.log[0].text);
}

}  // namespace
