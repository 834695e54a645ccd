// The main window's latest-draw label and the order of the quick update.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "shell/main_window_logic.h"
#include "shell/startup_objects.h"
#include "shell/dialog_requests.h"
#include "shell/wait_box.h"
#include "support/store/saved_store_state.h"

namespace {

class latest_draw_label : public ::testing::Test {
    saved_store_state kept_;  // the store's globals as the test found them, put back after it
protected:
    // The two counts tell the label where the main numbers end and the extra ones begin; a test
    // for another game sets them again before it adds draws.
    void SetUp() override {
        base_set.reset();
        type_main_count = 6;
        type_extra_count = 1;
    }
    void TearDown() override { base_set.reset(); }
    // Field 0 takes the issue and the numbers follow from field 1, so with six main numbers the
    // extra one lands in field 7. The date is kept as the record's text.
    void add(int32_t issue, std::vector<int32_t> numbers, const std::string& date) {
        base_set.append();
        base_set.set_field(0, issue);
        for (std::size_t i = 0; i < numbers.size(); ++i) base_set.set_field(static_cast<int>(i) + 1, numbers[i]);
        base_set.set_text(date);
    }
};

TEST_F(latest_draw_label, shows_the_newest_stored_draw) {
    add(2024001, {1, 2, 3, 4, 5, 6, 9}, "");
    add(2024002, {3, 11, 17, 20, 28, 33, 7}, "2024-01-04 21:15");
    // The cursor is moved off the newest draw, so the label has to find that draw itself. It
    // leaves the cursor there, on record 2.
    base_set.first();
    EXPECT_EQ(latest_draw_label_text(),
              "开奖时间:2024-01-04 21:15 期号:2024002 奖号:03,11,17,20,28,33-07 点此可快速更新数据");
    EXPECT_EQ(base_set.rec_no(), 2);
}

TEST_F(latest_draw_label, without_date_or_extra_numbers_the_parts_are_left_out) {
    type_main_count = 3;
    type_extra_count = 0;
    add(2024100, {0, 9, 4}, "");
    // Without a date the leading part goes, but the blank before the issue stays. With an extra
    // count of 0 there is no dash either.
    EXPECT_EQ(latest_draw_label_text(), " 期号:2024100 奖号:00,09,04 点此可快速更新数据");
}

TEST_F(latest_draw_label, is_empty_for_an_empty_history) { EXPECT_EQ(latest_draw_label_text(), ""); }

TEST(quick_update, refills_rebuilds_and_broadcasts_under_the_wait_box) {
    std::vector<std::string> log;
    // provide hands back the handler it replaces, which is put in place again after the run so
    // that later tests do not write to this log.
    const auto previous =
        provide<wait_box_request>([&](const wait_box_request& r) { log.push_back("wait:" + r.text); });
    // Any value but 0 would do: "status:0" in the log then proves that the transform is reset
    // before the status is shown.
    data_transform_index = 3;
    quick_update_steps steps;
    steps.refill_draw_grid = [&] { log.push_back("refill"); };
    steps.show_data_view_status = [&] { log.push_back("status:" + std::to_string(data_transform_index)); };
    steps.rebuild_work_set = [&] { log.push_back("rebuild"); };
    steps.send_draws_changed = [&] { log.push_back("1034"); };
    run_quick_update(steps);
    provide<wait_box_request>(previous);
    // The last entry is a wait request with an empty text, which takes the box down. The refill
    // comes before the box goes up.
    EXPECT_EQ(log, (std::vector<std::string>{"refill", "wait:请稍候，正在配置中...", "status:0", "rebuild", "1034",
                                             "wait:"}));
}

}  // namespace
