// The second-zone forecasts of the kill-number page handed to the combination window: 蓝码杀号's
// numbers left after the kills into the blue-number result list (one extra number) or the
// optional numbers (two), 副区定胆's fixed numbers; a forecast cell that is no number stopping the
// transfer; the combination window's pages switched through its model without raising it; and the
// transfer buttons waiting until their tab has something to hand over.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "combination/extra_zone_data.h"
#include "combination/extra_zone_pages.h"
#include "combination/ui/blue_filter_page.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/ui/forecast_transfers.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "shell/messages_ids.h"
#include "store/lottery_types.h"
#include "support/platform/build_paths.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "tab_controls.h"

namespace {

using ints = std::vector<int32_t>;

// Forecasts with a repeated kill and two values outside every second zone.
const std::vector<std::string> kill_formulas{"4", "11", "4", "20", "0"};

class forecast_transfer_window_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        // The combination window reads the advanced parts the program folder ships.
        std::filesystem::copy_file(shipped_files_folder() + "/database/funcpart.fp", path("database/funcpart.fp"));
        saved_type_ = lottery_types[0];
        saved_extra_min_ = type_extra_min;
        zh_model& zh = zh_window_model();
        saved_page_ = zh.active_page();
        saved_subtab_ = zh.active_subtab();
        saved_optional_ = zh.extra_optional_flags();
        saved_fixed_ = zh.extra_fixed_flags();
        saved_controls_ = zh.controls();
        cur_lottery_type = 0;
        use_ssq();
        prepare_evaluation_context();
        register_aggregate_functions();
        for (plan_kind kind : page_order_kinds) evaluations_.push_back(tdsh_evaluations().set(kind, {}));
        register_tab_evaluations();
        page = std::make_unique<Tf_tdsh>();
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
    }
    void TearDown() override {
        page.reset();
        for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
            tdsh_evaluations().set(page_order_kinds[i], evaluations_[i]);
        zh_model& zh = zh_window_model();
        zh.note_shown_page(saved_page_);
        zh.note_shown_subtab(saved_subtab_);
        zh.extra_optional_flags() = saved_optional_;
        zh.extra_fixed_flags() = saved_fixed_;
        zh.controls() = saved_controls_;
        extra_result_count() = 0;
        blue_page().result_lines.clear();
        lottery_types[0] = saved_type_;
        type_extra_min = saved_extra_min_;
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }

    // 双色球: 6 of 1..33 and one blue ball of 1..16, over the real history.
    void use_ssq() {
        use_history("ssq.txt", 6, 1, 1, 33, 16);
        type_extra_min = 1;
        set_labels("红球", "蓝球");
    }
    // A five-and-two game (back zone 1..12) over a few draws.
    void use_five_and_two() {
        use_draws(5, 2, {{1, 2, 3, 4, 5, 3, 7}, {6, 7, 8, 9, 10, 1, 12}, {3, 9, 17, 22, 35, 4, 11}}, 1, 35, 12);
        type_extra_min = 1;
        set_labels("前区", "后区");
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
    }
    static void set_labels(const char* main, const char* extra) {
        lottery_types[0].main_label = main;
        lottery_types[0].extra_label = extra;
        lottery_types[0].lotto_style = 1;
    }
    // The tab's plan 1 is the formulas, all in use, and the tab is evaluated.
    void evaluate_with(plan_kind kind, const std::vector<std::string>& formulas) {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            kill_plans().of(kind).at(0, static_cast<int>(i)) = formulas[i];
        page->model().tab(kind).formula_count = std::to_string(formulas.size());
        page->evaluate(kind);
        ASSERT_NE(page->shown_result(kind), nullptr);
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(page.get(), name); }

    recording_messages rec;
    std::unique_ptr<Tf_tdsh> page;

private:
    tcpstyle saved_type_;
    int saved_extra_min_ = 0;
    std::string saved_page_, saved_subtab_;
    std::array<int32_t, 50> saved_optional_{}, saved_fixed_{};
    zh_controls saved_controls_;
    std::vector<tdsh_evaluation> evaluations_;
};

std::vector<std::string> texts_of(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

TEST_F(forecast_transfer_window_test, extra_kills_leave_the_blue_result_list_and_switch_the_hidden_window) {
    // The combination window with its blue-number page, as the program installs it.
    const scoped_entry<zh_tab_widget_table> blue_tab(
        zh_tab_widgets(), zh_tab::lhgl, [](Tf_zh& w, QWidget* parent) { return new blue_filter_page(w, parent); });
    auto zh = std::make_unique<Tf_zh>();
    zh->handle_message(msg_draws_changed);
    combination_inbox().replace_extra_results(ints{9});
    evaluate_with(plan_kind::lmsh, kill_formulas);
    rec.clear();
    button("b_lmsh_convtocond")->click();

    ASSERT_EQ(extra_result_count(), 14);
    ints listed;
    for (int32_t r = 1; r <= extra_result_count(); ++r) listed.push_back(extra_result(r)[0]);
    EXPECT_EQ(listed, (ints{1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}));
    auto* results = child<QListWidget>(child<QWidget>(zh.get(), "ts_lhgl"), "lb_bluefilter");
    EXPECT_EQ(texts_of(results), (std::vector<std::string>{"01", "02", "03", "05", "06", "07", "08", "09", "10", "12",
                                                           "13", "14", "15", "16"}));
    EXPECT_EQ(rec.log.size(), 1u);  // no tolerance question: only the report
    EXPECT_TRUE(rec.saw("预测期蓝球杀号后剩余号码已成功导至vava中的蓝球过滤结果栏。"));
    // The window turns to the page through its model and stays where it was: not shown, not raised.
    EXPECT_EQ(zh_window_model().active_page(), "ts_lhgl");
    EXPECT_EQ(child<QTabWidget>(zh.get(), "p_hmzh")->currentWidget(), child<QWidget>(zh.get(), "ts_lhgl"));
    EXPECT_FALSE(zh->isVisible());

    zh->resize(1260, 660);
    zh->show();
    save_screenshot(zh.get(), "zh_after_lmsh_transfer");
}

TEST_F(forecast_transfer_window_test, a_forecast_cell_that_is_no_number_stops_the_transfer_before_anything_changes) {
    // Every forecast transfer reads the cells its grid shows; a cell that is no number stops it
    // before it asks or adds anything, whichever list it feeds.
    for (plan_kind kind : {plan_kind::lmsh, plan_kind::hmsh}) {
        SCOPED_TRACE(kind_name(kind));
        evaluate_with(kind, kill_formulas);
        combination_inbox().replace_extra_results(ints{9});
        combination_inbox().switch_pages("ts_fqgl");
        const std::size_t groups = zh_window_model().lines(zh_list::number_groups).size();
        plan_tab_panel* panel = page->panel(kind);
        plan_grid grid = panel->shown_grid();
        const int32_t forecast_row = grid.rows - 3;
        ASSERT_EQ(grid.text(forecast_row, 1), "预测期");
        EXPECT_EQ(grid.text(forecast_row, 4), "11");  // formula 2's cell
        grid.set(forecast_row, 4, "1x");
        panel->show_grid(grid, grid_style_of(page->model(), kind));
        rec.clear();
        button(forecast_transfer_button(kind))->click();
        EXPECT_TRUE(rec.saw_containing("1x"));
        EXPECT_FALSE(rec.saw_containing("是否进行容错?"));
        EXPECT_EQ(extra_result_count(), 1);
        EXPECT_EQ(blue_page().result_lines, (std::vector<std::string>{"09"}));
        EXPECT_EQ(zh_window_model().lines(zh_list::number_groups).size(), groups);
        EXPECT_EQ(zh_window_model().active_page(), "ts_fqgl");
        EXPECT_FALSE(rec.saw_containing("已成功导至"));
        EXPECT_FALSE(rec.saw_containing("转换成过滤条件"));
    }
}

TEST_F(forecast_transfer_window_test, a_forecast_without_a_value_in_the_zone_hands_nothing_over_and_says_so) {
    // Both formulas predict outside every zone: no group without numbers, no second zone replaced
    // by all its numbers, no fixed numbers cleared.
    struct row {
        plan_kind kind;
        int lo, hi;
    };
    for (const row& r : {row{plan_kind::hmsh, 1, 33}, row{plan_kind::hmtd, 1, 33}, row{plan_kind::lmsh, 1, 16},
                         row{plan_kind::fqtd, 1, 16}}) {
        SCOPED_TRACE(kind_name(r.kind));
        evaluate_with(r.kind, {"40", "0"});
        combination_inbox().replace_extra_results(ints{9});
        combination_inbox().switch_pages("ts_zqgl", {});
        zh_model& zh = zh_window_model();
        zh.extra_fixed_flags()[5] = -1;
        const std::size_t groups = zh.lines(zh_list::number_groups).size();
        rec.clear();
        button(forecast_transfer_button(r.kind))->click();
        EXPECT_EQ(rec.texts(),
                  (std::vector<std::string>{"预测期没有" + std::to_string(r.lo) + "到" + std::to_string(r.hi) +
                                            "之间的预测值，没有可以转至过滤的数据。"}));
        EXPECT_EQ(zh.lines(zh_list::number_groups).size(), groups);
        EXPECT_EQ(blue_page().result_lines, (std::vector<std::string>{"09"}));
        EXPECT_EQ(zh.extra_fixed_flags()[5], -1);
        EXPECT_EQ(zh.active_page(), "ts_zqgl");
    }
}

TEST_F(forecast_transfer_window_test, with_two_extra_numbers_kills_and_fixes_set_the_second_zone_numbers) {
    use_five_and_two();
    zh_model& zh = zh_window_model();
    zh.switch_pages("ts_zqgl", {});
    evaluate_with(plan_kind::lmsh, kill_formulas);
    rec.clear();
    button("b_lmsh_convtocond")->click();
    EXPECT_EQ((ints(zh.extra_optional_flags().begin() + 1, zh.extra_optional_flags().begin() + 13)),
              (ints{-1, -1, -1, 0, -1, -1, -1, -1, -1, -1, 0, -1}));
    EXPECT_EQ(zh.controls().m_fqkxhm, "1  2  3  5  6  7  8  9  10  12  ");
    EXPECT_EQ(zh.active_page(), "ts_fqgl");
    EXPECT_TRUE(rec.saw("预测期副区杀号后剩余号码已成功导至vava中的副区过滤可选号码列表。"));
    EXPECT_EQ(extra_result_count(), 0);  // the blue-number list is not this game's

    zh.switch_pages("ts_zqgl", {});
    evaluate_with(plan_kind::fqtd, {"9", "3", "9", "0", "13"});
    rec.clear();
    button("b_fqtd_convtocond")->click();
    ints fixed;
    for (int n = 1; n <= 12; ++n)
        if (zh.extra_fixed_flags()[static_cast<std::size_t>(n)] == -1) fixed.push_back(n);
    EXPECT_EQ(fixed, (ints{3, 9}));
    EXPECT_EQ(zh.controls().m_fqdm, "3  9  ");
    EXPECT_EQ(zh.active_page(), "ts_fqgl");
    EXPECT_TRUE(rec.log.empty());  // 副区定胆 reports nothing
}

TEST_F(forecast_transfer_window_test, transfer_buttons_wait_until_their_tab_has_something_to_hand_over) {
    for (const char* name :
         {"b_hmsh_convtocond", "b_hmsh_more", "b_hmsh_jq", "b_lmsh_convtocond", "b_hmtd_convtocond", "b_hmtd_more",
          "b_fqtd_convtocond", "b_selfsh_convtocond", "b_selfsh_save", "b_selfsh_sort_1", "b_selfsh_dcsj",
          "b_selfsh_jq", "b_ddtj_convtocond", "b_ddtj_zztz", "b_ddtj_more"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    // Tabs whose evaluation enables nothing keep their tools at hand.
    for (const char* name : {"b_hmsw_sort_1", "b_lmsh_sort_1", "b_lmsh_jq", "b_hmsw_jq"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;

    evaluate_with(plan_kind::lmsh, kill_formulas);
    EXPECT_TRUE(button("b_lmsh_convtocond")->isEnabled());
    EXPECT_FALSE(button("b_fqtd_convtocond")->isEnabled());
    evaluate_with(plan_kind::hmtd, {"1", "2"});
    for (const char* name : {"b_hmtd_convtocond", "b_hmtd_more", "b_hmtd_jq"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(button("b_hmsh_convtocond")->isEnabled());

    // 大底推荐: a press on a row of its grid is enough.
    plan_tab_panel* ddtj = page->panel(plan_kind::ddtj);
    plan_grid grid;
    grid.resize(2, 3);
    grid.set(1, 2, "123");
    ddtj->show_grid(grid, grid_style_of(page->model(), plan_kind::ddtj));
    emit grid_view(ddtj)->pressed(grid_view(ddtj)->model()->index(1, 2));
    EXPECT_TRUE(button("b_ddtj_convtocond")->isEnabled());
    EXPECT_TRUE(button("b_ddtj_zztz")->isEnabled());
    EXPECT_FALSE(button("b_selfsh_convtocond")->isEnabled());  // until an indicator file is loaded
}

}  // namespace
