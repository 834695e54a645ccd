/*
 * Writes the alarm set to its ini file and the alarm history to its XML file inside a test folder,
 * reads them back and compares. The global list and history are both source and target, so the
 * tests clear them between saving and loading. The rest covers damaged files: a bad load raises an
 * error, and a history file that could not be parsed is not overwritten by a later save, while the
 * alarm set is still loaded and saved on its own.
 */
#include "shell/alarm_files.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/xml_document.h"
#include "platform/text_codec.h"
#include "shell/alarm_data.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

class alarm_files_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        // The two counts end up in the default file name, 6 and 1 giving alarm_set_p61.ini, so
        // they are fixed here and restored in TearDown.
        work_main_count = 6;
        work_extra_count = 1;
        clear_alarms();
    }
    void TearDown() override {
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        clear_alarms();
        program_folder_test::TearDown();
    }
    // Odd alarms carry a parameter and only number 2 is an addition, so filled and empty texts and
    // both flag values pass through the files.
    static talarminfodata alarm(int i) {
        return {"警报" + std::to_string(i), "z_hz>" + std::to_string(100 + i), i % 2 ? "0@7@0@5@>@3@0" : "", i == 2};
    }
    int saved_main_ = 0, saved_extra_ = 0;
};

TEST_F(alarm_files_test, three_alarms_over_five_keep_the_stale_sections_and_load_three) {
    EXPECT_EQ(default_alarm_set_file(), path("save/alarm_set_p61.ini"));
    for (int i = 0; i < 5; ++i) alarm_list().push_back(alarm(i));
    save_alarm_set("");
    // The second save writes three sections and i_count=3 but does not remove data3 and data4.
    // Loading goes by i_count, so the leftovers do not come back as alarms.
    alarm_list().resize(3);
    alarm_list()[0].str_caption = "改名";
    const auto three = alarm_list();
    save_alarm_set("");

    const ini_file ini(default_alarm_set_file());
    EXPECT_EQ(ini.read_integer("basic", "i_count", 0), 3);
    EXPECT_TRUE(ini.section_exists("data3"));
    EXPECT_TRUE(ini.section_exists("data4"));
    EXPECT_EQ(ini.read_string("data2", "bln_addition", ""), "1");
    EXPECT_EQ(ini.read_string("data0", "str_zb", ""), "z_hz>100");

    alarm_list().clear();
    load_alarm_set("");
    EXPECT_EQ(alarm_list(), three);
}

TEST_F(alarm_files_test, missing_file_reads_empty_and_addition_is_set_only_by_one) {
    alarm_list().push_back(alarm(1));
    // A file that does not exist is no error: the alarm already in the list is dropped and the
    // list ends up empty.
    load_alarm_set(path("save/none.6ini"));
    EXPECT_TRUE(alarm_list().empty());

    const std::string file = path("save/user.6ini");
    write_file_atomic(file,
                      "[basic]\r\ni_count=3\r\n[data0]\r\nstr_caption=a\r\nbln_addition=2\r\n"
                      "[data1]\r\nbln_addition=1\r\n");
    // The count decides the size, so the absent section data2 still yields an alarm with default
    // values. The flag is compared with 1, hence 2 reads as false.
    load_alarm_set(file);
    ASSERT_EQ(alarm_list().size(), 3u);
    EXPECT_EQ(alarm_list()[0].str_caption, "a");
    EXPECT_FALSE(alarm_list()[0].bln_addition);
    EXPECT_TRUE(alarm_list()[1].bln_addition);
    EXPECT_EQ(alarm_list()[2], talarminfodata{});
}

TEST_F(alarm_files_test, absurd_count_is_refused_and_the_list_stays) {
    const std::string file = path("save/bad.6ini");
    write_file_atomic(file, "[basic]\r\ni_count=2000000000\r\n");
    alarm_list().push_back(alarm(1));
    // The count is refused before the list is touched, so the alarm added above survives.
    EXPECT_THROW(load_alarm_set(file), range_error);
    EXPECT_EQ(alarm_list().size(), 1u);
}

TEST_F(alarm_files_test, history_round_trips_with_empty_slots_and_parameter_texts) {
    // There is no history file yet, so the load creates one with b_cur 0 and ten slot elements,
    // which are read back below.
    load_alarm_calc();  // writes the skeleton
    xml_document skeleton;
    skeleton.load(alarm_calc_file());
    EXPECT_EQ(xml_read_text(skeleton.root(), "b_cur", ""), "0");
    EXPECT_EQ(xml_child_count(skeleton.root()), 10u);

    alarm_history().b_cur = 7;
    alarm_history().history[7] = {alarm(1), alarm(2)};
    alarm_history().str_qs[7] = "2024001期";
    alarm_history().str_qs[6] = "预测期";  // an emptied slot keeps its period text
    alarm_history().history[2] = {alarm(3)};
    // A copy is needed because clear_alarms wipes the global history before it is loaded again.
    const talarm_calc written = alarm_history();
    save_alarm_calc();

    const std::string bytes = read_file_bytes(alarm_calc_file());
    // The file is stored in GBK, so the UTF-8 literal is converted before the search. A slot
    // without alarms is written as a childless element that still carries its period.
    EXPECT_NE(bytes.find(utf8_to_gbk("<history6 str_qs=\"预测期\"/>")), std::string::npos);
    // The history spells the flag as True, whereas the alarm set file uses 1.
    EXPECT_NE(bytes.find("bln_addition=\"True\""), std::string::npos);

    clear_alarms();
    load_alarm_calc();
    EXPECT_EQ(alarm_history(), written);
}

TEST_F(alarm_files_test, damaged_history_raises_and_keeps_the_users_file) {
    const std::string file = alarm_calc_file();
    const std::string unparsable = "<alarm_calc b_cur=\"0\"><history0>";
    write_file_atomic(file, unparsable);
    EXPECT_THROW(load_alarm_calc(), io_error);
    // The failed load makes the save refuse as well; without that, the history in memory would
    // replace the user's file.
    EXPECT_THROW(save_alarm_calc(), io_error);
    EXPECT_EQ(read_file_bytes(file), unparsable);
    // Loads that fail later do not stop a save: only an unparsable file does.
    write_file_atomic(file, "<alarm_calc b_cur=\"0\"><history0/><history1/></alarm_calc>");
    // This file parses but holds two of the ten slots, which is a range error and not an io_error.
    EXPECT_THROW(load_alarm_calc(), range_error);
    write_file_atomic(file, "<alarm_calc b_cur=\"12\"><history0/></alarm_calc>");
    EXPECT_THROW(load_alarm_calc(), range_error);
    std::string slots;
    // All ten slots are present this time, so only the flag "maybe" can fail. The first element,
    // "<history0/>", is 11 characters long and is cut off with substr(11) because history0 is
    // written out by hand.
    for (int s = 0; s < 10; ++s) slots += "<history" + std::to_string(s) + "/>";
    write_file_atomic(file,
                      "<alarm_calc b_cur=\"1\"><history0>"
                      "<data0 str_caption=\"x\" bln_addition=\"maybe\"/></history0>" +
                          slots.substr(11) + "</alarm_calc>");
    EXPECT_THROW(load_alarm_calc(), conversion_error);

    // A root without children changes nothing.
    alarm_history().b_cur = 4;
    write_file_atomic(file, "<alarm_calc b_cur=\"9\"/>");
    // The 9 in the file is ignored along with the missing slots, and the 4 in memory stays.
    load_alarm_calc();
    EXPECT_EQ(alarm_history().b_cur, 4);
}

TEST_F(alarm_files_test, start_up_reports_a_damaged_file_and_close_writes_only_what_loaded) {
    recording_messages messages;
    alarm_list() = {alarm(0)};
    save_alarm_set("");
    const std::string damaged = "<alarm_calc><history0>";
    write_file_atomic(alarm_calc_file(), damaged);

    // The damaged history becomes one message that names the file instead of an exception, and the
    // alarm set is loaded all the same.
    load_alarm_files_reporting();
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_NE(messages.log[0].text.find("警报历史文件"), std::string::npos);
    EXPECT_NE(messages.log[0].text.find(alarm_calc_file()), std::string::npos);
    ASSERT_EQ(alarm_list().size(), 1u);

    alarm_list().push_back(alarm(1));
    alarm_history().b_cur = 3;
    // Both lists were changed in memory, but only the alarm set is written: the history file keeps
    // its damaged bytes and the set grows to two alarms.
    save_loaded_alarm_files();
    EXPECT_EQ(read_file_bytes(alarm_calc_file()), damaged);
    alarm_list().clear();
    load_alarm_set("");
    EXPECT_EQ(alarm_list().size(), 2u) << "the alarms edited in the session are kept";
}

}  // namespace
