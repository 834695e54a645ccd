// "公式按准确率排序" and "公式按频率排序" from the kill-number page's grid menu over the real 双色球
// history: the plan stored in the ranked order and evaluated again, a cancel changing nothing, and
// a frequency ranking on the accuracy row only showing the row message.
#include <QAction>
#include <QMenu>
#include <QTableView>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kill_plans_fixture.h"
#include "formula/evaluation_context.h"
#include "formula/functions_aggregate.h"
#include "killplans/ui/formula_ranking_commands.h"
#include "killplans/ui/plan_evaluation_view.h"
#include "killplans/ui/plan_grid_model.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "shell/messages_ids.h"
#include "store/lottery_types.h"
#include "support/platform/recording_messages.h"
#include "support/store/scoped_registration.h"
#include "support/ui/find_child.h"
#include "tab_controls.h"

namespace {

// Drives the two ranking entries of the page's grid menu on the hmsh plan and reads the outcome
// from the stored plan and the page's shown result. The fixture swaps the global evaluation and
// command registrations, builds the page, stores eight formulas and evaluates them, because the
// rankings are checked against a finished evaluation. Tests queue their answers in rec before they
// trigger an entry that asks, and TearDown puts the shared tables back.
class formula_ranking_window_test : public kill_plans_fixture {
protected:
    void SetUp() override {
        kill_plans_fixture::SetUp();
        use_ssq_for_evaluation();
        // set hands back the evaluation it replaces; they are kept in page_order_kinds order
        // because TearDown restores them by the same index.
        for (plan_kind kind : page_order_kinds) evaluations_.push_back(tdsh_evaluations().set(kind, {}));
        register_tab_evaluations();
        for (tdsh_command_id id : {tdsh_command_id::n_gszqlsort, tdsh_command_id::n_gsplsort})
            commands_.emplace_back(tdsh_commands(), id, tdsh_command{});
        register_formula_ranking_commands();
        page = std::make_unique<Tf_tdsh>();
        page->handle_message(msg_lottery_changed);
        page->handle_message(msg_draws_changed);
        // Slots 0 to 7 become ref(z_hw,1)+0 up to ref(z_hw,8)+7, so the formulas differ and a
        // reordering shows in the stored text.
        for (int i = 0; i < 8; ++i)
            kill_plans().of(plan_kind::hmsh).at(0, i) = "ref(z_hw," + std::to_string(i + 1) + ")+" + std::to_string(i);
        page->evaluate(plan_kind::hmsh);
    }
    void TearDown() override {
        page.reset();
        for (std::size_t i = 0; i < page_order_kinds.size(); ++i)
            tdsh_evaluations().set(page_order_kinds[i], evaluations_[i]);
        commands_.clear();
        kill_plans() = kill_plan_tables();
        kill_plans_fixture::TearDown();
    }
    void trigger(const char* entry) { child<QAction>(child<QMenu>(page.get(), "pm"), entry)->trigger(); }
    std::vector<std::string> plan() const { return kill_plans().of(plan_kind::hmsh).plan(0); }

    recording_messages rec;
    std::unique_ptr<Tf_tdsh> page;

private:
    std::vector<tdsh_evaluation> evaluations_;
    std::deque<scoped_entry<tdsh_command_table>> commands_;
};

TEST_F(formula_ranking_window_test, accuracy_ranking_stores_the_plan_from_high_to_low) {
    const std::vector<std::string> before = plan();
    rec.answers.push_back(answer::cancel);
    trigger("n_gszqlsort");
    EXPECT_EQ(plan(), before);

    rec.answers.push_back(answer::yes);
    trigger("n_gszqlsort");
    const plan_evaluation_result* shown = page->shown_result(plan_kind::hmsh);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->right_count.size(), 8u);
    for (std::size_t i = 1; i < 8; ++i) EXPECT_GE(shown->right_count[i - 1], shown->right_count[i]) << i;
    const std::vector<std::string> after = plan();
    EXPECT_NE(after, before);
    // Only the eight evaluated formulas may move; the slots from index 8 on must stay as they
    // were.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 8, after.end()),
              std::vector<std::string>(before.begin() + 8, before.end()));
}

TEST_F(formula_ranking_window_test, frequency_ranking_needs_a_draw_or_the_forecast_row) {
    const std::vector<std::string> before = plan();
    trigger("n_gsplsort");  // the evaluation leaves the accuracy row selected
    EXPECT_TRUE(rec.saw("请先在上面图表中选中排序要依据的那一期所在行。"));
    EXPECT_EQ(plan(), before);

    plan_tab_panel* p = page->panel(plan_kind::hmsh);
    // The forecast is row walked of the matrix; the grid has one row above the values, so it sits
    // at walked + 1 there.
    const int forecast = page->shown_result(plan_kind::hmsh)->matrix.walked + 1;
    grid_view(p)->setCurrentIndex(grid_view(p)->model()->index(forecast, 2));
    rec.answers.push_back(answer::no);
    trigger("n_gsplsort");
    const plan_value_matrix& m = page->shown_result(plan_kind::hmsh)->matrix;
    // counts[i] is how many formulas share formula i's forecast, itself included. Forecasts 5, 7,
    // 5, 9 would give 2, 1, 2, 1, and the order asked for by answering no puts the rare ones
    // first: 1, 1, 2, 2.
    std::vector<int> counts;
    for (int i = 0; i < m.formulas; ++i) {
        int c = 0;
        for (int j = 0; j < m.formulas; ++j) c += m.at(m.walked, j) == m.at(m.walked, i);
        counts.push_back(c);
    }
    for (std::size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i - 1], counts[i]) << i;
}

}  // namespace
