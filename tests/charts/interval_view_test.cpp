/*
 * Checks how an interval choice narrows the working draws of the real 双色球 history. Typed texts go
 * to apply_interval_choice, and two results are then examined: the settings kept in cpdatainfo and
 * the draws left in work_set. Both are global, so the steps within a test build on the settings of
 * the step before. The last test sends the settings through a save and a load.
 */
#include <gtest/gtest.h>

#include "charts/interval_view.h"
#include "draw_view_fixture.h"

namespace {

class interval_view_test : public draw_view_fixture {
protected:
    void SetUp() override {
        draw_view_fixture::SetUp();
        use_history("ssq.txt", ssq_type());
        all_draws_ = work_set.record_count();
    }
    static tcpdatainfotype& entry() { return cpdatainfo.types[0]; }
    // Draws kept by every (q + 1)-th draw from draw (count mod (q + 1)) + 1 + offset on.
    int32_t kept(int32_t q, int32_t offset) const {
        // The start is set so that offset 0 leaves the newest q draws out. With 10 draws and q = 2
        // it is 10 % 3 + 1 = 2, keeping draws 2, 5 and 8, and the count is (10 - 2) / 3 + 1 = 3.
        const int32_t start = all_draws_ % (q + 1) + 1 + offset;
        return (all_draws_ - start) / (q + 1) + 1;
    }
    int32_t all_draws_ = 0;
};

}  // namespace

TEST_F(interval_view_test, modes_restrict_the_working_draws) {
    ASSERT_TRUE(apply_interval_choice({interval_mode::periods, "0", "0", "3"}));
    EXPECT_EQ(entry().b_jgcl_style, 1);
    EXPECT_EQ(work_set.record_count(), all_draws_);  // an interval of 0 keeps every draw

    ASSERT_TRUE(apply_interval_choice({interval_mode::periods, "2", "0", "3"}));
    EXPECT_EQ(work_set.record_count(), kept(2, 0));

    ASSERT_TRUE(apply_interval_choice({interval_mode::issue_tail, "2", "0", "3"}));
    EXPECT_EQ(entry().b_jgcl_style, 2);
    EXPECT_EQ(entry().b_jgcl_qwh, 3);
    // With no draw left, the loop below would pass without checking anything.
    ASSERT_GT(work_set.record_count(), 0);
    for (int32_t r = 1; r <= work_set.record_count(); ++r) ASSERT_EQ(std::as_const(work_set).row(r).fields[0] % 10, 3);
}

TEST_F(interval_view_test, no_interval_keeps_the_stored_numbers_and_the_combo_wins_afterwards) {
    ASSERT_TRUE(apply_interval_choice({interval_mode::periods, "2", "1", "3"}));
    // The typed 7 and 5 are ignored in this mode: the stored 2 and 1 stay, yet the view is whole
    // again.
    ASSERT_TRUE(apply_interval_choice({interval_mode::none, "7", "5", "3"}));
    EXPECT_EQ(entry().b_jgcl_style, 0);
    EXPECT_EQ(entry().i_jgcl_qs, 2);
    EXPECT_EQ(entry().i_jgcl_offset, 1);
    EXPECT_EQ(work_set.record_count(), all_draws_);
    ASSERT_TRUE(apply_interval_choice({interval_mode::periods, "4", "0", "3"}));
    EXPECT_EQ(entry().i_jgcl_qs, 4);
    EXPECT_EQ(work_set.record_count(), kept(4, 0));
}

TEST_F(interval_view_test, a_typed_non_number_changes_neither_mode_nor_view) {
    ASSERT_TRUE(apply_interval_choice({interval_mode::periods, "2", "0", "3"}));
    const int32_t shown = work_set.record_count();
    // Each case spoils one text that its mode uses; the second also types a valid 3, which must
    // not reach i_jgcl_qs.
    for (const interval_choice& bad : {interval_choice{interval_mode::periods, "x2", "0", "3"},
                                       interval_choice{interval_mode::periods, "3", "", "3"},
                                       interval_choice{interval_mode::issue_tail, "3", "0", "三"}}) {
        messages_.clear();
        EXPECT_FALSE(apply_interval_choice(bad));
        EXPECT_EQ(messages_.log.size(), 1U);
        EXPECT_EQ(entry().b_jgcl_style, 1);
        EXPECT_EQ(entry().i_jgcl_qs, 2);
        EXPECT_EQ(work_set.record_count(), shown);
    }
    EXPECT_TRUE(messages_.saw(interval_bad_number_text("三")));
}

TEST_F(interval_view_test, the_mode_survives_a_restart_per_type) {
    ASSERT_TRUE(apply_interval_choice({interval_mode::issue_tail, "2", "0", "7"}));
    cpdatainfo.types[1].b_jgcl_style = 1;
    cpdatainfo.types[1].i_jgcl_qs = 4;
    save_datainfo();
    // Empties the settings in memory so that the values checked below can come only from the saved
    // copy.
    cpdatainfo = tcpdatainfo{};
    load_datainfo();
    EXPECT_EQ(entry().b_jgcl_style, 2);
    EXPECT_EQ(entry().b_jgcl_qwh, 7);
    EXPECT_EQ(cpdatainfo.types[1].b_jgcl_style, 1);
    EXPECT_EQ(cpdatainfo.types[1].i_jgcl_qs, 4);
}
