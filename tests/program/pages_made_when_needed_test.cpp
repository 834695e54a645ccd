// The whole program makes its pages when they are first needed: the start makes only the page it
// opens, and what another window hands to a page not made yet reaches that page.
#include <QStackedWidget>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combination/zh_inbox.h"
#include "combination/zh_model.h"
#include "shell/page_table.h"
#include "shell/ui/tf_main.h"
#include "store/combo_list.h"
#include "store/condition_records.h"
#include "ssq_program_fixture.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

class pages_made_when_needed : public ssq_program_fixture {};

TEST_F(pages_made_when_needed, the_start_makes_the_search_plan_page_alone_and_a_menu_entry_makes_its_page) {
    Tf_main w;
    w.show();
    ASSERT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    for (const page_def& p : page_table()) EXPECT_EQ(w.page_made(p.name), p.name == "f_zhgl") << p.name;
    ASSERT_TRUE(choose_menu_entry(w, "n_fxd"));
    EXPECT_TRUE(w.page_made("f_fxd"));
    EXPECT_EQ(child<QStackedWidget>(&w, "Panel1")->currentWidget(), page_of(w, "f_fxd"));
}

TEST_F(pages_made_when_needed, what_is_handed_to_the_combination_window_before_it_is_made_is_kept) {
    Tf_main w;
    w.show();
    ASSERT_FALSE(w.page_made("f_zh"));
    // A condition and two bets, as the kill-number and prediction windows hand them over.
    tselfzbnode condition;
    condition.caption = "和值";
    condition.formula = "z_hz";
    ASSERT_TRUE(combination_inbox().add_indicator_entry(zh_list::custom, condition, "和值 条件"));
    tcombo_row bet1, bet2;
    for (int i = 0; i < 6; ++i) {
        bet1.set(i, static_cast<uint8_t>(i + 1));
        bet2.set(i, static_cast<uint8_t>(i + 10));
    }
    const std::vector<tcombo_row> bets{bet1, bet2};
    ASSERT_TRUE(combination_inbox().hand_over_bets(bets, true));
    EXPECT_TRUE(w.page_made("f_zh"));  // made before the hand-over, whose creation would drop it

    ASSERT_TRUE(choose_menu_entry(w, "n_zh"));
    const std::vector<std::string>& lines = zh_window_model().lines(zh_list::custom);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "和值 条件"), lines.end());
    EXPECT_EQ(combination_inbox().bets().size(), 2u);
    combination_inbox().reset_conditions();
    combination_inbox().clear_bets();
}

}  // namespace
