// The settings window's logic: the explanation texts, the rule descriptions, the update settings
// and the five-element and zodiac files.
#include "shell/settings_window.h"

#include <gtest/gtest.h>

#include "store/indicators/zones.h"
#include "store/lottery_types.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Drives the settings functions, which work on program-wide state: the number range with the zone
// tables built from it, cpdatainfo, and the two property tables. The explanation tests compare
// finished lines of text. The update and property tests call a function, then look at what it
// returned or threw and at what it left in the globals or in the file. Since the globals outlive a
// test, the fixture copies the range and the settings beforehand and puts them back afterwards.
class settings_window_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_min_ = main_min;
        saved_max_ = main_max;
        saved_settings_ = cpdatainfo;
    }
    void TearDown() override {
        main_min = saved_min_;
        main_max = saved_max_;
        // The zone tables are derived from main_min and main_max, so this has to follow the two
        // lines above; built earlier, they would still describe the range of the finished test.
        build_zone_tables();
        cpdatainfo = saved_settings_;
        // A table left filled would break tests that expect an empty one, such as the check that
        // saving the five elements leaves property_sx empty.
        clear_property_tables();
        program_folder_test::TearDown();
    }

    recording_messages rec;
    int saved_min_ = 0;
    int saved_max_ = 0;
    tcpdatainfo saved_settings_;
};

}  // namespace

TEST_F(settings_window_test, zone_explanation_of_1_to_33) {
    main_min = 1;
    main_max = 33;
    build_zone_tables();
    const std::vector<std::string> lines = zone_explanation_lines();
    // Nine divisions, from two zones to ten, give a title and a zone line each, with a blank line
    // between neighbours but none after the last: 26 lines, so the ten-zone title stands at 8 * 3
    // = 24.
    ASSERT_EQ(lines.size(), 9u * 3 - 1);
    EXPECT_EQ(lines[0], "(二区的分区设定)");
    // 33 numbers do not halve evenly: the first zone gets 16 and the last one takes the spare
    // number, 17.
    EXPECT_EQ(lines[1], "小区<1..16>          大区<17..33>");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "(三区的分区设定)");
    EXPECT_EQ(lines[4], "一区<1..11>          二区<12..22>          三区<23..33>");
    EXPECT_EQ(lines[24], "(十区的分区设定)");
    // Nine blanks before the sixth to tenth zones; the last three zones get the extra numbers.
    EXPECT_EQ(lines[25],
              "一区<1..3>          二区<4..6>          三区<7..9>          四区<10..12>          五区<13..15>"
              "         六区<16..18>         七区<19..21>         八区<22..25>         九区<26..29>"
              "         十区<30..33>");
}

TEST_F(settings_window_test, shape_value_explanation_has_four_sections_of_eleven_attributes) {
    const std::vector<std::string> lines = shape_value_lines();
    // A section is a title and eleven attribute lines, and three blank lines part the four
    // sections. That makes 51 lines, with titles at 0, 13, 26 and 39.
    ASSERT_EQ(lines.size(), 4u * 12 + 3);
    EXPECT_EQ(lines[0], "两个指标组合的单选形态");
    EXPECT_EQ(lines[1], "      0=  奇奇      1=  奇偶      2=  偶奇      3=  偶偶");
    // With three classes the code of an ordered pair is 3 * first + second, counting 冷, 温, 热 as 0,
    // 1, 2: 温热 is 3 * 1 + 2 = 5.
    EXPECT_EQ(lines[11],
              "      0=  冷冷      1=  冷温      2=  冷热      3=  温冷      4=  温温      5=  温热      6=  热冷"
              "      7=  热温      8=  热热");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "两个指标组合的组选形态");
    // Here order does not count, so 奇偶 and 偶奇 share one code, and the code equals the number of
    // even members.
    EXPECT_EQ(lines[14], "      0=  两奇      1=  一奇一偶      2=  两偶");
    EXPECT_EQ(lines[26], "三个指标组合的单选形态");
    EXPECT_EQ(lines[39], "三个指标组合的组选形态");
    EXPECT_EQ(lines[40], "      0=  三奇      1=  两奇一偶      2=  一奇两偶      3=  三偶");
}

TEST_F(settings_window_test, rule_description) {
    // Both limits are inclusive: with 3 and 8, the counts 4 to 7 are the ones in between.
    EXPECT_EQ(lwr_description({30, 3, 8}),
              "统计期数:30期;    冷号定义:出现次数<=3;    热号定义:出现次数>=8;    温号出现次数介于冷号与热号之间");
}

TEST_F(settings_window_test, update_settings) {
    struct poll_case {
        const char* what;
        poll_settings_choice choice;
        bool message;
        bool timer_running;
        int32_t interval_ms;    // stored in the settings
        int32_t shown_seconds;  // in the edit afterwards
        uint8_t b_allow;
    };
    // With polling on, less than 10 seconds is raised to 10 with a message, and 10 itself passes
    // silently. With polling off the 5 is not judged: it stays in the edit while the stored 60000
    // is left alone.
    const poll_case cases[] = {
        {"5 seconds: the message and 10 s", {true, 5, true}, true, true, 10000, 10, 1},
        {"0 seconds", {true, 0, false}, true, true, 10000, 10, 1},
        {"10 seconds", {true, 10, false}, false, true, 10000, 10, 1},
        {"90 seconds", {true, 90, true}, false, true, 90000, 90, 1},
        {"polling off keeps the interval", {false, 5, false}, false, false, 60000, 5, 0},
    };
    for (const poll_case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.clear();
        cpdatainfo.b_allow = 1;
        cpdatainfo.i_interval = 60000;
        // 7 is neither 0 nor 1, so a call that forgot to store the flag would be noticed.
        cpdatainfo.b_auto_gxsjq = 7;
        const poll_settings_outcome out = apply_poll_settings(c.choice);
        EXPECT_EQ(rec.saw(poll_interval_too_short), c.message);
        EXPECT_EQ(out.timer_running, c.timer_running);
        if (c.timer_running) {
            EXPECT_EQ(out.interval_ms, c.interval_ms);
        }
        EXPECT_EQ(out.interval_seconds, c.shown_seconds);
        EXPECT_EQ(cpdatainfo.i_interval, c.interval_ms);
        EXPECT_EQ(cpdatainfo.b_allow, c.b_allow);
        EXPECT_EQ(cpdatainfo.b_auto_gxsjq, c.choice.auto_update ? 1 : 0);
    }
    cpdatainfo.i_interval = 60000;
    // A refused value must leave the stored interval as it was.
    EXPECT_THROW(apply_poll_settings({true, 10001, true}), range_error);
    EXPECT_EQ(cpdatainfo.i_interval, 60000);
}

TEST_F(settings_window_test, property_lines_are_written_as_the_file_and_read_into_the_table) {
    EXPECT_TRUE(read_property_file_lines(property_kind::five_elements).empty());
    const std::vector<std::string> lines{"[2012年]", "金=1,13,25", "木=2,14,26", "", "[2013]", "金=3"};
    save_property_file_lines(property_kind::five_elements, lines);
    // The file is GBK with CRLF after every line, the last one included, and the blank line
    // survives.
    EXPECT_EQ(read_file_bytes(property_wh_file_name()),
              utf8_to_gbk("[2012年]\r\n金=1,13,25\r\n木=2,14,26\r\n\r\n[2013]\r\n金=3\r\n"));
    ASSERT_EQ(property_wh.size(), 2u);
    EXPECT_EQ(property_wh[0].year, 2012);
    // The table keeps the numbers in line order; the names before the equals sign are not part of
    // the groups.
    EXPECT_EQ(property_wh[0].groups, (std::vector<std::vector<int32_t>>{{1, 13, 25}, {2, 14, 26}}));
    EXPECT_EQ(read_property_file_lines(property_kind::five_elements), lines);
    EXPECT_TRUE(property_sx.empty());

    // An empty memo writes an empty file and empties the table.
    save_property_file_lines(property_kind::five_elements, {});
    EXPECT_EQ(read_file_bytes(property_wh_file_name()), "");
    EXPECT_TRUE(property_wh.empty());
}

TEST_F(settings_window_test, a_property_text_the_reader_refuses_changes_neither_file_nor_table) {
    save_property_file_lines(property_kind::zodiac, {"[2012]", "鼠=1,13"});
    const std::string good = read_file_bytes(property_sx_file_name());
    std::string many = "a=1";
    for (int g = 0; g < 20; ++g) many += "\\" + std::to_string(g);
    struct bad_case {
        std::vector<std::string> lines;
        bool range;
    };
    // A heading without a year and a blank after a comma are conversion errors; the overlong line
    // built above is a range error.
    const bad_case cases[] = {
        {{"[abcd]", "鼠=1"}, false},
        {{"[2013]", "鼠=1, 13"}, false},
        {{"[2013]", many}, true},
    };
    for (const bad_case& c : cases) {
        if (c.range) {
            EXPECT_THROW(save_property_file_lines(property_kind::zodiac, c.lines), range_error);
        } else {
            EXPECT_THROW(save_property_file_lines(property_kind::zodiac, c.lines), conversion_error);
        }
        EXPECT_EQ(read_file_bytes(property_sx_file_name()), good);
        ASSERT_EQ(property_sx.size(), 1u);
        EXPECT_EQ(property_sx[0].groups, (std::vector<std::vector<int32_t>>{{1, 13}}));
    }
}

TEST_F(settings_window_test, reload_takes_the_file_or_keeps_the_table) {
    // Written past the save function, so the table can learn of it only through the reload.
    write_file_atomic(property_wh_file_name(), "[2014]\r\na=5,6\r\n");
    reload_property_table(property_kind::five_elements);
    ASSERT_EQ(property_wh.size(), 1u);
    EXPECT_EQ(property_wh[0].year, 2014);
    write_file_atomic(property_wh_file_name(), "[x]\r\n");
    EXPECT_THROW(reload_property_table(property_kind::five_elements), conversion_error);
    EXPECT_EQ(property_wh[0].year, 2014);
    // A missing file is no error, unlike a damaged one: it empties the table.
    remove_file(property_wh_file_name());
    reload_property_table(property_kind::five_elements);
    EXPECT_TRUE(property_wh.empty());
}
