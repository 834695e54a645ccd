// The data-view label text and the status bar layout.
#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "shell/startup_objects.h"
#include "shell/status_line.h"

namespace {

// Checks the label text built from the current lottery type's settings and the split of the status
// bar into two panels. The text depends on globals (cur_lottery_type, cpdatainfo, lottery_types,
// data_transform_index), so the label tests set them, call data_view_status_text() and compare the
// whole string. SetUp points at slot 3 and TearDown puts the globals back. The layout test works
// on plain numbers and needs no fixture.
class data_view_status : public ::testing::Test {
protected:
    void SetUp() override {
        saved_type_ = cur_lottery_type;
        saved_settings_ = cpdatainfo;
        saved_name_ = lottery_types[3].name;
        cur_lottery_type = 3;
        lottery_types[3].name = "双色球";
        data_transform_index = 0;
    }
    void TearDown() override {
        cur_lottery_type = saved_type_;
        // The whole structure goes back, not just entry(), because a test also writes types[0].
        cpdatainfo = saved_settings_;
        lottery_types[3].name = saved_name_;
        data_transform_index = 0;
    }
    tcpdatainfotype& entry() { return cpdatainfo.types[3]; }

private:
    uint8_t saved_type_ = 0;
    tcpdatainfo saved_settings_;
    std::string saved_name_;
};

// SetUp leaves entry() alone, so this text relies on slot 3 still holding its initial settings.
TEST_F(data_view_status, default_view_names_type_play_way_and_the_untouched_options) {
    EXPECT_EQ(data_view_status_text(), "双色球  原始玩法  无间隔  单选排列  无变换");
}

TEST_F(data_view_status, each_interval_mode_order_and_transform_has_its_own_piece) {
    const struct {
        int32_t style;
        uint8_t perm;
        uint8_t transform;
        const char* expected;
    } cases[] = {
        {1, 0, 0, "双色球  前区  间隔期数:3,间隔位移:-2  单选排列  无变换"},
        {2, 1, 0, "双色球  前区  期尾号:7  组选排列  无变换"},
        {5, 2, 12, "双色球  前区  期尾号:7  组选排列  变换12"},  // every other mode: the issue tail
        {0, 0, 1, "双色球  前区  无间隔  单选排列  变换1"},
    };
    entry().str_playway_name = "前区";
    entry().i_jgcl_qs = 3;
    entry().i_jgcl_offset = -2;
    entry().b_jgcl_qwh = 7;
    for (const auto& c : cases) {
        entry().b_jgcl_style = c.style;
        entry().b_permstyle = c.perm;
        data_transform_index = c.transform;
        EXPECT_EQ(data_view_status_text(), c.expected);
    }
}

TEST_F(data_view_status, reads_the_entry_of_the_current_type_only) {
    cpdatainfo.types[0].b_permstyle = 1;
    cpdatainfo.types[0].str_playway_name = "别的玩法";
    EXPECT_EQ(data_view_status_text(), "双色球  原始玩法  无间隔  单选排列  无变换");
    // One past the last valid index, so the lookup has to throw instead of reading beyond the
    // slots.
    cur_lottery_type = lottery_type_slots;
    EXPECT_THROW(data_view_status_text(), range_error);
}

TEST(status_bar_layout, halves_the_bar_and_right_aligns_the_data_view_label) {
    // Of 1001 pixels the left panel gets 500; the right one gets the remaining 501 less 4. Each
    // label is 4 narrower than its panel and 2 lower than the bar's 20.
    const status_bar_layout l = layout_status_bar(1001, 20, 1005);
    EXPECT_EQ(l.panel0_width, 500);
    EXPECT_EQ(l.panel1_width, 497);
    EXPECT_EQ(l.latest_draw.left, 4);
    EXPECT_EQ(l.latest_draw.top, 4);
    EXPECT_EQ(l.latest_draw.width, 496);
    EXPECT_EQ(l.latest_draw.height, 18);
    EXPECT_EQ(l.data_view.width, 493);
    EXPECT_EQ(l.data_view.height, 18);
    EXPECT_EQ(l.data_view.left, 1005 - 493);
    EXPECT_EQ(l.data_view.top, 4);
}

}  // namespace
