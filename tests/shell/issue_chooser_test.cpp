// The issue chooser without a display: the issues of the working set and the chosen text.
#include <gtest/gtest.h>

#include "store/t_s_dm.h"
#include "platform/errors.h"
#include "shell/issue_chooser.h"
#include "support/store/work_set_fixture.h"

namespace {

// The cursor is parked on record 2 first, so a walk that ended on record 3 without going back
// would show in rec_no.
TEST(issue_chooser_issues, every_issue_oldest_first_without_moving_the_cursor) {
    t_s_dm t;
    for (int32_t issue : {2024001, 2024002, 2024003}) {
        t.append();
        t.set_field(0, issue);
    }
    t.post();
    t.set_rec_no(2);
    EXPECT_EQ(table_issues(t), (std::vector<int32_t>{2024001, 2024002, 2024003}));
    EXPECT_EQ(t.rec_no(), 2);
    EXPECT_TRUE(table_issues(t_s_dm{}).empty());
}

class issue_chooser_on_work_set : public work_set_fixture {};

TEST_F(issue_chooser_on_work_set, offers_three_draws_and_preselects_the_newest) {
    // Each row is six main numbers followed by one extra number. The draws get the issues 1, 2 and
    // 3 in row order, which is what the model offers as texts.
    use_draws(6, 1, {{1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9}});
    work_set.set_rec_no(2);
    issue_chooser_model m;
    m.start({});
    EXPECT_EQ(m.issues(), (std::vector<std::string>{"1", "2", "3"}));
    // The preselection follows the newest issue, not the cursor, which stands on record 2.
    EXPECT_EQ(m.text(), "3");
    EXPECT_EQ(work_set.rec_no(), 2);
    EXPECT_EQ(m.result().issue(), 3);
}

TEST_F(issue_chooser_on_work_set, an_empty_working_set_offers_nothing) {
    use_draws(6, 1, {});
    issue_chooser_model m;
    m.start({});
    EXPECT_TRUE(m.issues().empty());
    EXPECT_EQ(m.text(), "");
}

TEST(issue_chooser_result, a_typed_text_that_is_no_issue_is_a_conversion_error) {
    EXPECT_EQ((issue_pick_result{"2024005"}).issue(), 2024005);
    // The whole text must be a number: reading only the leading digits of "2024x" would give the
    // plausible but wrong issue 2024.
    EXPECT_THROW((issue_pick_result{"2024x"}).issue(), conversion_error);
    EXPECT_THROW((issue_pick_result{""}).issue(), conversion_error);
}

}  // namespace
