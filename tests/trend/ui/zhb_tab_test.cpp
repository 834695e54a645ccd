// The "转换法杀值" tab on the real 双色球 history: the conversion table, the correspondence list,
// the conversion filter's raw values and its picker, and the kill-value grid with its accuracy row,
// run through the shared runner with the page's bar following it.
#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

#include "combination/ui/tf_getchoiceextend_plus.h"
#include "combination/zh_model.h"
#include "formula/evaluation_context.h"
#include "platform/errors.h"
#include "shell/dialog_requests.h"
#include "store/condition_records.h"
#include "store/evaluation_state.h"
#include "support/shell/recorded_long_jobs.h"
#include "support/platform/provided_request.h"
#include "support/platform/recording_messages.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/eventually.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/ui/when_open.h"
#include "trend/conversions.h"
#include "trend/ui/tf_zhfsz_set.h"
#include "trend/ui/zhb_tab.h"

namespace {

class zhb_window : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        prepare_evaluation_context();
        parent_ = std::make_unique<QWidget>();
        parent_->resize(1260, 700);
        tab_ = std::make_unique<zhb_tab>(parent_.get());
        tab_->widget()->setGeometry(0, 0, 1260, 700);
        parent_->show();
        tab_->tab_shown();
        QApplication::processEvents();
    }
    void TearDown() override {
        tab_.reset();
        parent_.reset();
        work_set_fixture::TearDown();
    }
    QWidget* w() const { return tab_->widget(); }
    void click(const char* name) const { child<QAbstractButton>(w(), name)->click(); }
    static std::vector<int32_t> hz_tails() {
        std::vector<int32_t> tails;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            int32_t sum = 0;
            for (int i = 1; i <= 6; ++i) sum += at(r, i);
            tails.push_back(sum % 10);
        }
        return tails;
    }

    recording_messages rec_;
    std::unique_ptr<QWidget> parent_;
    std::unique_ptr<zhb_tab> tab_;
};

TEST_F(zhb_window, the_conversion_table_holds_every_draw_and_lists_values_with_their_raw_values) {
    click("b_zhb1_refresh");
    auto* grid = child<QTableView>(w(), "sg_zhb1");
    const int32_t draws = work_set.record_count();
    ASSERT_EQ(grid->model()->rowCount(), draws);
    EXPECT_EQ(grid->model()->columnCount(), 209);
    const std::vector<int32_t> conversion1 = convert_series(hz_tails());
    EXPECT_EQ(grid->model()->index(draws - 1, 3).data().toInt(), conversion1.back());
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "转换1");
    EXPECT_TRUE(child<QWidget>(w(), "b_zhb1_js")->isEnabled());

    child<QComboBox>(w(), "cb_zhb1_dc")->setCurrentIndex(0);  // 指标值
    click("b_zhb1_js");
    const QString memo = child<QPlainTextEdit>(w(), "m_zhb_dyz")->toPlainText();
    EXPECT_TRUE(memo.startsWith("转换0与原始值对应情况（分析指标：和尾  分析期数：未开奖期）")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("0（0）  1（1）  2（2）")) << memo.toStdString();
    child<QComboBox>(w(), "cb_zhb1_dc")->setCurrentIndex(1);
    click("b_zhb1_js");
    save_screenshot(w(), "zhb_conversion_table");
    EXPECT_TRUE(rec_.log.empty());
}

// The table's model as Qt's model checker sees it (a failed check ends the program): empty before
// the first conversion, then the whole history, and once more on a second run.
TEST_F(zhb_window, the_conversion_table_passes_the_model_checks_through_its_runs) {
    QAbstractItemModel* model = child<QTableView>(w(), "sg_zhb1")->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->rowCount(), 0);
    click("b_zhb1_refresh");
    ASSERT_EQ(model->rowCount(), work_set.record_count());
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "期数");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "和尾");
    EXPECT_EQ(model->headerData(208, Qt::Horizontal).toString(), "");
    EXPECT_EQ(model->headerData(5, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 203, 179));
    EXPECT_EQ(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    click("b_zhb1_refresh");
    EXPECT_EQ(model->rowCount(), work_set.record_count());
    EXPECT_TRUE(rec_.log.empty());
}

TEST_F(zhb_window, the_conversion_filter_hands_raw_values_and_leaves_out_values_without_one) {
    click("b_zhb1_refresh");
    // Conversion 1 of a tail series reaches at most 9; 50 has no raw value.
    provided_request<value_choice_request> picker{[](const value_choice_request& r) {
        EXPECT_EQ(r.name, "转换1的和尾");
        value_choice_result c;
        c.values = {0, 50};
        c.name = r.name;
        return std::optional<value_choice_result>(c);
    }};
    rec_.answers.push_back(answer::yes);  // the main zone
    const int32_t before = custom_indicator_conds.count;
    click("b_zhb1_filter");
    ASSERT_EQ(custom_indicator_conds.count, before + 1);
    const tselfzbnode& e = custom_indicator_conds.entry(before + 1);
    EXPECT_EQ(e.formula, "z_hw");
    ASSERT_EQ(e.value_count(), 1);
    // Conversion 1 is 0 for the tail that repeats the last draw's.
    EXPECT_EQ(e.values[0], hz_tails().back());
    EXPECT_TRUE(rec_.saw_containing("的过滤条件转换成<和尾>本身的过滤条件"));
    zh_window_model().lines(zh_list::custom).pop_back();
    custom_indicator_conds.count = before;
}

// The picker's "振幅", "升降" and "过滤助手" look at the formula's own series, which a conversion's
// values are not: off for the conversion filter, on again for the next caller.
TEST_F(zhb_window, the_conversion_filter_turns_off_the_pickers_series_options) {
    click("b_zhb1_refresh");
    const provided_request<value_choice_request> picker{Tf_getchoiceextend_plus::run};
    const provided_request<series_analysis_request> analysis{[](const series_analysis_request&) {}};
    Tf_getchoiceextend_plus* d = f_getchoiceextend_plus();
    const auto options_on = [d] {
        std::vector<bool> on;
        for (const char* name : {"cb_change", "cb_sj", "b_filterzs"})
            on.push_back(child<QWidget>(d, name)->isEnabled());
        return on;
    };
    std::vector<bool> on;
    when_open(d, [&] {
        on = options_on();
        save_screenshot(d, "zhb_conversion_filter_picker");
        child<QAbstractButton>(d, "b_cancel")->click();
    });
    click("b_zhb1_filter");
    EXPECT_EQ(on, (std::vector<bool>{false, false, false}));

    when_open(d, [&] {
        on = options_on();
        child<QAbstractButton>(d, "b_cancel")->click();
    });
    ask(value_choice_request{.formula = "z_hz", .name = "和值", .value_min = 21, .value_max = 183});
    EXPECT_EQ(on, (std::vector<bool>{true, true, true}));
}

// A step that raises while the wait box shows takes the box down with it.
TEST_F(zhb_window, a_conversion_that_raises_leaves_no_wait_box_up) {
    std::vector<std::string> texts;
    // The evaluation context goes stale once the box shows, so the conversion's evaluation raises.
    const provided_request<wait_box_request> box{[&](const wait_box_request& r) {
        texts.push_back(r.text);
        if (!r.text.empty()) discard_evaluation_context();
    }};
    EXPECT_THROW(click("b_zhb1_refresh"), state_error);
    prepare_evaluation_context();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "正在转换计算中，请稍候...");
    EXPECT_EQ(texts.back(), "");
}

// The kill run is a job of the shared runner (frozen type-level state, progress and "取消"), and
// the page's bar counts the shown draws as the job gets through them.
TEST_F(zhb_window, the_kill_run_goes_through_the_runner_and_its_bar_follows_the_job) {
    child<QTabWidget>(w(), "pc_zhb")->setCurrentIndex(1);
    auto* bar = child<QProgressBar>(w(), "pb_zhb1sh");
    recorded_long_jobs runner;
    int followed = -1;
    runner.after_work = [&] {
        // The runner turns the events while the job ends, and the bar's follower catches up.
        eventually([&] { return bar->value() == bar->maximum(); });
        followed = bar->value();
    };
    when_open(f_zhfsz_set(), [] { child<QAbstractButton>(f_zhfsz_set(), "b_ok")->click(); });
    click("b_zhbsz_start");
    ASSERT_EQ(runner.jobs.size(), 1u);
    EXPECT_EQ(runner.jobs[0].text, "正在计算转换法杀值，请稍候...");
    EXPECT_TRUE(runner.jobs[0].frozen);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(followed, 50);
    EXPECT_EQ(child<QTableView>(w(), "sg_shaccozhb1")->model()->rowCount(), 52);
}

TEST_F(zhb_window, kill_values_fill_the_grid_with_the_forecast_and_accuracy_rows) {
    child<QTabWidget>(w(), "pc_zhb")->setCurrentIndex(1);
    QAbstractItemModelTester tester(child<QTableView>(w(), "sg_shaccozhb1")->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Tf_zhfsz_set* d = f_zhfsz_set();
    when_open(d, [&] {
        save_screenshot(d, "zhb_dialog_zhfsz_set");
        child<QAbstractButton>(d, "b_ok")->click();
    });
    click("b_zhbsz_start");
    const QAbstractItemModel* grid = child<QTableView>(w(), "sg_shaccozhb1")->model();
    // A cell's text; none for a cell the run left out.
    const auto cell = [grid](int r, int c) { return grid->index(r, c).data(); };
    ASSERT_EQ(grid->rowCount(), 52);
    // The header row is salmon in every skin, as that of the conversion table.
    for (const char* name : {"sg_shaccozhb1", "sg_zhb1"}) {
        QHeaderView* header = child<QTableView>(w(), name)->horizontalHeader();
        child<QTabWidget>(w(), "pc_zhb")->setCurrentIndex(std::string_view(name) == "sg_zhb1" ? 0 : 1);
        QApplication::processEvents();
        const QImage shown = header->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(header->sectionViewportPosition(0) + 4, header->height() / 2)),
                  QColor(255, 203, 179))
            << name;
    }
    child<QTabWidget>(w(), "pc_zhb")->setCurrentIndex(1);
    EXPECT_EQ(cell(50, 0).toString(), "预测期");
    EXPECT_EQ(cell(51, 0).toString(), "正确率");
    EXPECT_FALSE(cell(0, 4).isValid());  // row 1 has no kill text
    EXPECT_TRUE(cell(1, 4).toString().startsWith("绝杀："));
    int right = 0;
    for (int r = 1; r < 50; ++r) {
        const bool marked = cell(r, 5).toString() == "正确";
        right += marked;
        // The rows where the kill held are green.
        EXPECT_EQ(grid->index(r, 0).data(Qt::BackgroundRole).value<QColor>(),
                  marked ? QColor(139, 248, 145) : QColor(Qt::white));
    }
    EXPECT_EQ(cell(51, 5).toString(), QString::number((right + 1) * 100 / 50) + "%");
    EXPECT_FALSE(cell(50, 5).isValid());
    save_screenshot(w(), "zhb_kill_values");

    // A range bound outside 0..200 is refused before the run.
    child<QComboBox>(w(), "cb_zhb1sh_param2")->setCurrentText("300");
    when_open(d, [&] { child<QAbstractButton>(d, "b_ok")->click(); });
    click("b_zhbsz_start");
    EXPECT_TRUE(rec_.saw("转换表使用范围必须在0到200之间"));
}

}  // namespace
