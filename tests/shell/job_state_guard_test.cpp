// While a job runs, the type-level state its workers read is frozen: every writer of the property
// tables, the indicator sets and the fbd_ values refuses with state_error and changes nothing (the
// files included); once the job has ended the same writers work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/evaluation_state.h"
#include "store/indicator_sets.h"
#include "store/indicators/fbd_globals.h"
#include "store/property_tables.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/settings_window.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"

namespace {

// The fbd_ values are plain globals that the tests overwrite, so the fixture copies them when it
// is constructed and puts them back in TearDown. GoogleTest builds a new fixture object for each
// test, so each copy is taken just before its own test.
class job_state_guard : public program_folder_test {
    saved_store_state kept_;

protected:
    void TearDown() override {
        // The globals are assigned directly instead of through the setters, because
        // set_fbd_selection would also mark a selection as active.
        fbd_cur_value = saved_value_;
        fbd_sel_active = saved_active_;
        fbd_sel_from = saved_from_;
        fbd_sel_to = saved_to_;
        fbd_sel_flags = saved_flags_;
        program_folder_test::TearDown();
    }
    recording_messages rec;
    const std::vector<std::string> five_elements{"[2024年]", "金=1,2", "木=3,4"};

private:
    int32_t saved_value_ = fbd_cur_value;
    uint8_t saved_active_ = fbd_sel_active;
    int32_t saved_from_ = fbd_sel_from, saved_to_ = fbd_sel_to;
    std::array<uint8_t, fbd_sel_max + 1> saved_flags_ = fbd_sel_flags;
};

TEST_F(job_state_guard, the_property_tables_refuse_while_a_job_runs) {
    // The year 2023 marks the table as it was before the job. The lines to be saved hold 2024, so
    // the year alone tells whether a refused call changed the table.
    property_wh = {{2023, {{9}}}};
    {
        // The freeze lasts as long as this object, so the closing brace of the block is the end of
        // the job. Calls meant to succeed must stand after it.
        const type_state_freeze job;
        EXPECT_THROW(save_property_file_lines(property_kind::five_elements, five_elements), state_error);
        EXPECT_FALSE(file_exists(property_wh_file_name()));  // nothing written either
        EXPECT_THROW(reload_property_table(property_kind::five_elements), state_error);
        EXPECT_THROW(load_property_wh(), state_error);
        EXPECT_THROW(load_property_tables_reporting(), state_error);
        EXPECT_THROW(clear_property_tables(), state_error);
        ASSERT_EQ(property_wh.size(), 1u);
        EXPECT_EQ(property_wh[0].year, 2023);
    }
    // The very call that was refused above now writes the file and refreshes the table in memory:
    // the 2023 entry is replaced, not joined, by 2024.
    save_property_file_lines(property_kind::five_elements, five_elements);
    ASSERT_EQ(property_wh.size(), 1u);
    EXPECT_EQ(property_wh[0].year, 2024);
    clear_property_tables();
    EXPECT_TRUE(property_wh.empty());
}

TEST_F(job_state_guard, the_indicator_sets_refuse_while_a_job_runs) {
    indicator_sets = {};
    // Memory holds one set name and the file below another, so the name at index 0 shows which of
    // the two is in force.
    indicator_sets.add_own_set("我的").add("z_hz", "和值");
    // The file is GBK with CRLF line ends. A line starting with <<< names a set, and the lines
    // after it give a caption and a code parted by a blank.
    write_file_atomic(own_indicator_sets_file_name(), utf8_to_gbk("<<<另一个\r\n跨度 z_kd\r\n"));
    {
        const type_state_freeze job;
        EXPECT_THROW(load_own_indicator_sets(), state_error);
        EXPECT_THROW(load_sys_indicator_sets(), state_error);
        ASSERT_EQ(indicator_sets.own_count, 1);
        EXPECT_EQ(indicator_sets.own_sets[0].name, "我的");
    }
    EXPECT_TRUE(load_own_indicator_sets());
    // Loading replaces the own sets: had it appended, the set added by hand would still be at
    // index 0.
    EXPECT_EQ(indicator_sets.own_sets[0].name, "另一个");
}

TEST_F(job_state_guard, the_distribution_chart_values_refuse_while_a_job_runs) {
    set_fbd_value(4);
    {
        const type_state_freeze job;
        EXPECT_THROW(set_fbd_value(5), state_error);
        EXPECT_THROW(set_fbd_selection(0, 3, {1}), state_error);
        EXPECT_THROW(end_fbd_selection(), state_error);
    }
    EXPECT_EQ(fbd_cur_value, 4);
    EXPECT_EQ(fbd_sel_active, 0);
    // The selection covers positions 2 to 5 and flags 3 and 5 within it, so positions 2 to 5 read
    // 0, 1, 0, 1. The 9 lies beyond the range and is accepted without an error.
    set_fbd_selection(2, 5, {3, 5, 9});
    EXPECT_EQ(fbd_sel_active, 1);
    EXPECT_EQ(fbd_sel_from, 2);
    EXPECT_EQ(fbd_sel_to, 5);
    EXPECT_EQ((std::vector<int>{fbd_sel_flags[2], fbd_sel_flags[3], fbd_sel_flags[4], fbd_sel_flags[5]}),
              (std::vector<int>{0, 1, 0, 1}));
    // The flag array has fbd_sel_max + 1 elements, so fbd_sel_max is the last valid position and
    // one more is refused. No job runs here, hence range_error and not state_error.
    EXPECT_THROW(set_fbd_selection(0, fbd_sel_max + 1, {}), range_error);
    end_fbd_selection();
    EXPECT_EQ(fbd_sel_active, 0);
}

}  // namespace
