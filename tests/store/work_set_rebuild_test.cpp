/*
 * Fills base_set with draws, sets the current type's options, calls rebuild_work_set and checks
 * the rows, counts and number range it leaves in the work_set globals. The options are written
 * straight into the global settings through entry(), so they must be set before the rebuild that
 * is to use them. Choice of positions, thinning by interval or issue ending, and sorting are
 * tested separately, along with empty history and a trailing forecast row. Because all this state
 * is global, the fixture resets it around every test.
 */
#include "store/work_set_rebuild.h"

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

namespace {

// The current type is slot 0, 6 of 1..33 plus 1 of 1..16; base_set holds the given draws.
class work_set_test : public ::testing::Test {
    // As a member it is built before SetUp and destroyed after TearDown, so it sees the globals
    // before the fixture changes them.
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    void SetUp() override {
        saved_settings_ = cpdatainfo;
        cur_lottery_type = 0;
        lottery_types[0] = tcpstyle{};
        // Runs after the slot index and the default style are set, since it works from the current
        // type.
        apply_cur_lottery_type();
        base_set.clear(false);
    }
    void TearDown() override {
        cpdatainfo = saved_settings_;
        base_set.clear(false);
        work_set.clear(false);
    }
    tcpdatainfotype& entry() { return cpdatainfo.types[0]; }
    // Field 0 is the issue and the numbers follow from field 1. The new row stays current, so the
    // text goes to the same draw.
    void add_draw(int32_t issue, std::vector<int32_t> numbers) {
        base_set.append();
        base_set.set_field(0, issue);
        for (std::size_t i = 0; i < numbers.size(); ++i) base_set.set_field(static_cast<int>(i + 1), numbers[i]);
        base_set.set_text("2020-01-01 21:15");
    }
    void add_numbered_draws(int n) {
        // The first number cycles through 1 to 33: draw 1 gets 2, draw 32 gets 33 and draw 33 gets
        // 1.
        for (int i = 1; i <= n; ++i) add_draw(2020000 + i, {i % 33 + 1, 2, 3, 4, 5, 6, 7});
    }
    std::vector<int32_t> work_fields(int32_t row, int count) {
        std::vector<int32_t> out;
        for (int f = 1; f <= count; ++f) out.push_back(work_set.row(row).fields[static_cast<std::size_t>(f)]);
        return out;
    }
    // Issue 2020005 becomes 5, so expected lists can be written as draw numbers.
    std::vector<int32_t> work_issue_tails() {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) out.push_back(work_set.row(r).fields[0] - 2020000);
        return out;
    }
    tcpdatainfo saved_settings_;
};

}  // namespace

TEST_F(work_set_test, play_way_positions_choose_the_working_numbers) {
    struct play_case {
        std::string site;
        int main_count, extra_count;
        std::vector<int32_t> numbers;
        int min, max;
    };
    // Digits are 1-based positions in the draw, taken in the order written: "61+7" picks 20, then
    // 12, then the extra 7. Position 7 alone counts as a main number but brings the second zone's
    // range, 1 to 16.
    for (const play_case& c :
         {play_case{"123456+7", 6, 1, {12, 5, 33, 1, 9, 20, 7}, 1, 33}, play_case{"7", 1, 0, {7}, 1, 16},
          play_case{"135", 3, 0, {12, 33, 9}, 1, 33}, play_case{"12345", 5, 0, {12, 5, 33, 1, 9}, 1, 33},
          play_case{"61+7", 2, 1, {20, 12, 7}, 1, 33}}) {
        base_set.clear(false);
        add_draw(2020001, {12, 5, 33, 1, 9, 20, 7});
        entry().str_playway_site = c.site;
        rebuild_work_set();
        EXPECT_EQ(work_main_count, c.main_count) << c.site;
        EXPECT_EQ(work_extra_count, c.extra_count) << c.site;
        EXPECT_EQ(work_fields(1, c.main_count + c.extra_count), c.numbers) << c.site;
        EXPECT_EQ(main_min, c.min) << c.site;
        EXPECT_EQ(main_max, c.max) << c.site;
        EXPECT_EQ(work_set.get_text(), "2020-01-01 21:15");
        EXPECT_EQ(work_set.row(1).fields[0], 2020001);
    }
}

TEST_F(work_set_test, rebuild_leaves_base_set_where_a_walk_over_it_ends) {
    for (int i = 1; i <= 3; ++i) add_draw(2020000 + i, {1, 2, 3, 4, 5, 6, 7});
    // Starting on the first row shows that the final position comes from the rebuild and not from
    // the appends.
    base_set.set_rec_no(1);
    entry().str_playway_site = "123456+7";
    rebuild_work_set();
    EXPECT_EQ(base_set.rec_no(), 3);
    EXPECT_TRUE(base_set.eof());
    EXPECT_FALSE(base_set.bof());
    EXPECT_EQ(work_set.rec_no(), 3);
}

TEST_F(work_set_test, bad_positions_raise) {
    add_draw(2020001, {1, 2, 3, 4, 5, 6, 7});
    // A letter and a position past the seven numbers raise different errors, so each has its own
    // case.
    entry().str_playway_site = "12a4";
    EXPECT_THROW(rebuild_work_set(), conversion_error);
    entry().str_playway_site = "12345678";
    EXPECT_THROW(rebuild_work_set(), range_error);
    EXPECT_TRUE(playway_site_valid("123456+7"));
    EXPECT_FALSE(playway_site_valid("12+3+4"));
    EXPECT_FALSE(playway_site_valid("+7"));
    EXPECT_FALSE(playway_site_valid("12345678"));
    EXPECT_FALSE(playway_site_valid("1 2"));
}

TEST_F(work_set_test, empty_history_gives_the_placeholder_row) {
    // Set beforehand because an empty history rewrites the main count but leaves this one alone.
    work_extra_count = 1;
    rebuild_work_set();
    ASSERT_EQ(work_set.record_count(), 1);
    EXPECT_EQ(work_set.get_field(0), 1);
    EXPECT_EQ(work_fields(1, 6), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(work_main_count, 6);
    EXPECT_EQ(work_extra_count, 1);  // kept
}

TEST_F(work_set_test, forecast_row_at_the_end_of_history_is_removed) {
    add_draw(2020001, {1, 2, 3, 4, 5, 6, 7});
    add_draw(forecast_issue, {1, 2, 3, 4, 5, 6, 7});
    entry().str_playway_site = "123456+7";
    rebuild_work_set();
    // The row is deleted from base_set itself, not merely skipped in the copy.
    EXPECT_EQ(base_set.record_count(), 1);
    EXPECT_EQ(work_set.record_count(), 1);
    EXPECT_EQ(work_set.rec_no(), 1);
}

TEST_F(work_set_test, interval_every_nth_draw) {
    add_numbered_draws(100);
    entry().str_playway_site = "123456+7";
    entry().b_jgcl_style = 1;
    // Skipping two draws between kept ones gives a step of 3. Offset 0 keeps 2, 5 and so on to 98,
    // which is (98 - 2) / 3 + 1 = 33 rows, while offset -2 keeps just the newest draw.
    entry().i_jgcl_qs = 2;
    struct interval_case {
        int offset;
        std::vector<int32_t> first_rows;
        int32_t count, last;
    };
    for (const interval_case& c : {interval_case{0, {2, 5, 8}, 33, 98}, interval_case{99, {1, 4, 7}, 34, 100},
                                   interval_case{-1, {1, 4, 7}, 34, 100}, interval_case{-2, {100}, 1, 100}}) {
        entry().i_jgcl_offset = c.offset;
        rebuild_work_set();
        // This must stop the test on a mismatch, because the loop below indexes the rows without a
        // bounds check.
        ASSERT_EQ(work_set.record_count(), c.count) << c.offset;
        for (std::size_t i = 0; i < c.first_rows.size(); ++i)
            EXPECT_EQ(work_issue_tails()[i], c.first_rows[i]) << c.offset;
        EXPECT_EQ(work_issue_tails().back(), c.last);
        EXPECT_EQ(work_set.rec_no(), work_set.record_count());
    }
    // Kept rows carry the working numbers only; nothing of other draws leaks into them.
    EXPECT_EQ(work_set.row(1).fields[7], 7);
    EXPECT_EQ(work_set.row(1).fields[8], 0);
    // A gap of 0 keeps every draw, even though the offset is still -2 from the last case.
    entry().i_jgcl_qs = 0;
    rebuild_work_set();
    EXPECT_EQ(work_set.record_count(), 100);
}

TEST_F(work_set_test, interval_issue_tail) {
    // Captures messages from here on, so it must exist before the first rebuild.
    recording_messages rec;
    add_numbered_draws(30);
    entry().b_jgcl_style = 2;
    entry().b_jgcl_qwh = 3;
    rebuild_work_set();
    EXPECT_EQ(work_issue_tails(), (std::vector<int32_t>{3, 13, 23}));
    EXPECT_TRUE(rec.log.empty());
    entry().b_jgcl_qwh = 11;  // no issue ends in it
    rebuild_work_set();
    // Unlike an empty history, a filter that matches nothing leaves no placeholder row, and one
    // message is issued.
    EXPECT_TRUE(work_set.is_empty());
    EXPECT_EQ(rec.log.size(), 1u);
}

TEST_F(work_set_test, ascending_order_sorts_main_numbers_only) {
    add_draw(2020001, {12, 5, 33, 1, 9, 20, 7});
    entry().str_playway_site = "123456+7";
    entry().b_permstyle = 1;
    rebuild_work_set();
    // Sorting all seven numbers together would have put the extra 7 third instead of last.
    EXPECT_EQ(work_fields(1, 7), (std::vector<int32_t>{1, 5, 9, 12, 20, 33, 7}));
    EXPECT_EQ(base_set.row(1).fields[1], 12);  // the stored history is untouched
}

TEST_F(work_set_test, real_history_rebuilds_whole) {
    for (const auto& d : read_history_text("ssq.txt")) add_draw(d.issue, d.numbers);
    entry().str_playway_site = "123456+7";
    rebuild_work_set();
    EXPECT_EQ(work_set.record_count(), 3493);
    // The rebuild ends on the last row, so this reads the newest issue without moving.
    EXPECT_EQ(work_set.get_field(0), 2026096);
    EXPECT_EQ(work_main_count, 6);
    EXPECT_EQ(work_extra_count, 1);
}
