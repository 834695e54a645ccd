/*
 * Checks how the settings record cpdatainfo is loaded from and saved to save/datainfo.ini:
 * defaults, round trip, layout of a new file, unknown keys, bad values and file errors. A test
 * puts text on disk or values into the record, calls load_datainfo or save_datainfo, and then
 * compares the record, the file read afresh and the recorded messages. The record and
 * cur_lottery_type are shared by the program, so the fixture keeps their values and puts them
 * back. A save takes the current type from cur_lottery_type and not from the record, so a full
 * round trip needs the two to agree.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/lottery_types.h"
#include "store/work_set_rebuild.h"
#include "platform/ini_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Compares two records field by field, so that a failure names the field. A new setting has to be
// added here and in all_changed, or the round trip does not cover it. The flag playway_set is not
// compared.
void expect_same(const tcpdatainfo& a, const tcpdatainfo& b) {
    for (int n = 0; n < lottery_type_slots; ++n) {
        // The same lines serve every slot, so the trace tells which type a failure belongs to.
        SCOPED_TRACE("type " + std::to_string(n));
        const tcpdatainfotype& x = a.types[n];
        const tcpdatainfotype& y = b.types[n];
        EXPECT_EQ(x.str_playway_name, y.str_playway_name);
        EXPECT_EQ(x.str_playway_site, y.str_playway_site);
        EXPECT_EQ(x.b_jgcl_style, y.b_jgcl_style);
        EXPECT_EQ(x.i_jgcl_qs, y.i_jgcl_qs);
        EXPECT_EQ(x.i_jgcl_offset, y.i_jgcl_offset);
        EXPECT_EQ(x.b_jgcl_qwh, y.b_jgcl_qwh);
        EXPECT_EQ(x.b_permstyle, y.b_permstyle);
        EXPECT_EQ(x.gxsjq.b_gxsjq_limit, y.gxsjq.b_gxsjq_limit);
        EXPECT_EQ(x.gxsjq.i_gxsjq_over_qs, y.gxsjq.i_gxsjq_over_qs);
        EXPECT_EQ(x.gxsjq.i_gxsjq_retain_qs, y.gxsjq.i_gxsjq_retain_qs);
        EXPECT_EQ(x.gxsjq.b_gxsjq_overjq, y.gxsjq.b_gxsjq_overjq);
    }
    EXPECT_EQ(a.i_skin_index, b.i_skin_index);
    EXPECT_EQ(a.b_cur_cpindex, b.b_cur_cpindex);
    EXPECT_EQ(a.b_alarm_active, b.b_alarm_active);
    EXPECT_EQ(a.i_alarm_delay, b.i_alarm_delay);
    EXPECT_EQ(a.bln_show3d, b.bln_show3d);
    EXPECT_EQ(a.bln_shownet, b.bln_shownet);
    EXPECT_EQ(a.bln_showmark, b.bln_showmark);
    EXPECT_EQ(a.bln_showpoint, b.bln_showpoint);
    EXPECT_EQ(a.bln_showpointborder, b.bln_showpointborder);
    EXPECT_EQ(a.b_point_width, b.b_point_width);
    EXPECT_EQ(a.b_point_height, b.b_point_height);
    EXPECT_EQ(a.b_pointborder_width, b.b_pointborder_width);
    EXPECT_EQ(a.b_line_width, b.b_line_width);
    EXPECT_EQ(a.c_point, b.c_point);
    EXPECT_EQ(a.c_pointborder, b.c_pointborder);
    EXPECT_EQ(a.c_line, b.c_line);
    EXPECT_EQ(a.c_mark_font, b.c_mark_font);
    EXPECT_EQ(a.b_point_style, b.b_point_style);
    EXPECT_EQ(a.b_mark_font_size, b.b_mark_font_size);
    EXPECT_EQ(a.b_allow, b.b_allow);
    EXPECT_EQ(a.i_interval, b.i_interval);
    EXPECT_EQ(a.b_auto_gxsjq, b.b_auto_gxsjq);
    EXPECT_EQ(a.i_zh_count_per_row, b.i_zh_count_per_row);
    EXPECT_EQ(a.i_zhgl_zh_count_per_row, b.i_zhgl_zh_count_per_row);
}

// Every field away from its default, and different per type.
tcpdatainfo all_changed() {
    tcpdatainfo r;
    for (int n = 0; n < lottery_type_slots; ++n) {
        // The values depend on n, so that settings stored under the wrong type show up. Type 4,
        // for example, gets style 1, 14 for i_jgcl_qs, offset -4 and b_permstyle 251.
        tcpdatainfotype& t = r.types[n];
        t.str_playway_name = "前" + std::to_string(n) + "直选";
        // Odd types get a site with a part after the plus sign, even types one without.
        t.str_playway_site = n % 2 ? "123+7" : "456";
        t.b_jgcl_style = n % 3;
        t.i_jgcl_qs = 10 + n;
        t.i_jgcl_offset = -n;
        t.b_jgcl_qwh = n % 10;
        t.b_permstyle = static_cast<uint8_t>(255 - n);
        t.gxsjq.b_gxsjq_limit = 0;
        t.gxsjq.i_gxsjq_over_qs = 3000 + n;
        t.gxsjq.i_gxsjq_retain_qs = 200 + n;
        t.gxsjq.b_gxsjq_overjq = 1;
    }
    r.i_skin_index = -1;
    // Must be a valid slot, 0 to 20, since a load replaces a larger index by 0.
    r.b_cur_cpindex = 9;
    r.b_alarm_active = 0;
    r.i_alarm_delay = 1234;
    r.bln_show3d = 0;
    r.bln_shownet = 0;
    r.bln_showmark = 0;
    r.bln_showpoint = 0;
    r.bln_showpointborder = 0;
    r.b_point_width = 7;
    r.b_point_height = 8;
    r.b_pointborder_width = 2;
    r.b_line_width = 3;
    r.c_point = 0x00FF00;
    r.c_pointborder = 0x123456;
    // This value and the next are the two ends of the 32-bit range, and both must survive being
    // written as text. The smallest one is written as a difference because 2147483648 does not fit
    // an int before the minus sign is applied.
    r.c_line = 0x7FFFFFFF;
    r.c_mark_font = -2147483647 - 1;
    r.b_point_style = 7;
    r.b_mark_font_size = 255;
    r.b_allow = 0;
    r.i_interval = 10000;
    r.b_auto_gxsjq = 1;
    r.i_zh_count_per_row = 3;
    r.i_zhgl_zh_count_per_row = 4;
    return r;
}

}  // namespace

// Gives each test a program folder, the recorder for messages and the helpers for the file. The
// base class is set up first and taken down last, with the program's variables kept and restored
// in between.
class settings_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_ = cpdatainfo;
        saved_type_ = cur_lottery_type;
        // A save writes this variable to the file, so it starts from a known type whatever ran
        // before.
        cur_lottery_type = 0;
    }
    void TearDown() override {
        cpdatainfo = saved_;
        cur_lottery_type = saved_type_;
        program_folder_test::TearDown();
    }
    // The test texts are UTF-8 in the source, while the settings file is GBK, so they are
    // converted before writing.
    void write_ini(const std::string& utf8) { write_file_atomic(path("save/datainfo.ini"), utf8_to_gbk(utf8)); }
    // Reads the file again on each call, so the result shows the disk at that moment and not an
    // earlier state.
    ini_file stored() const { return ini_file(path("save/datainfo.ini")); }

    recording_messages rec;
    tcpdatainfo saved_;
    uint8_t saved_type_ = 0;
};

TEST_F(settings_test, missing_file_gives_the_documented_defaults) {
    // Starts from changed values, so the load has to reset the fields itself when there is no
    // file. With defaults already in place the checks would prove nothing.
    cpdatainfo = all_changed();
    load_datainfo();
    const tcpdatainfo& d = cpdatainfo;
    for (int n = 0; n < lottery_type_slots; ++n) {
        SCOPED_TRACE("type " + std::to_string(n));
        const tcpdatainfotype& t = d.types[n];
        EXPECT_EQ(t.str_playway_name, "原始玩法");
        EXPECT_EQ(t.str_playway_site, "12345");
        EXPECT_EQ(t.b_jgcl_style, 0);
        EXPECT_EQ(t.i_jgcl_qs, 0);
        EXPECT_EQ(t.i_jgcl_offset, 0);
        EXPECT_EQ(t.b_jgcl_qwh, 1);
        EXPECT_EQ(t.b_permstyle, 0);
        EXPECT_EQ(t.gxsjq.b_gxsjq_limit, 1);
        EXPECT_EQ(t.gxsjq.i_gxsjq_over_qs, 5000);
        EXPECT_EQ(t.gxsjq.i_gxsjq_retain_qs, 500);
        EXPECT_EQ(t.gxsjq.b_gxsjq_overjq, 0);
    }
    EXPECT_EQ(d.i_skin_index, 0);
    EXPECT_EQ(d.b_cur_cpindex, 0);
    EXPECT_EQ(d.b_alarm_active, 1);
    EXPECT_EQ(d.i_alarm_delay, 5000);
    EXPECT_EQ(d.b_allow, 1);
    EXPECT_EQ(d.i_interval, 60000);
    EXPECT_EQ(d.b_auto_gxsjq, 0);
    EXPECT_EQ(d.i_zh_count_per_row, 10);
    EXPECT_EQ(d.i_zhgl_zh_count_per_row, 5);
    EXPECT_EQ(d.bln_show3d, 1);
    EXPECT_EQ(d.bln_shownet, 1);
    EXPECT_EQ(d.bln_showmark, 1);
    EXPECT_EQ(d.bln_showpoint, 1);
    EXPECT_EQ(d.bln_showpointborder, 1);
    EXPECT_EQ(d.b_point_width, 4);
    EXPECT_EQ(d.b_point_height, 4);
    EXPECT_EQ(d.b_pointborder_width, 1);
    EXPECT_EQ(d.b_line_width, 1);
    EXPECT_EQ(d.b_point_style, 1);
    EXPECT_EQ(d.c_point, 255);
    EXPECT_EQ(d.c_pointborder, 0);
    EXPECT_EQ(d.c_line, 255);
    EXPECT_EQ(d.b_mark_font_size, 10);
    EXPECT_EQ(d.c_mark_font, 0);
    EXPECT_TRUE(rec.texts().empty());
    // Loading does not create the file.
    EXPECT_FALSE(file_exists(path("save/datainfo.ini")));
}

TEST_F(settings_test, save_then_load_restores_every_field) {
    const tcpdatainfo changed = all_changed();
    cpdatainfo = changed;
    // The save writes cur_lottery_type, so it must hold the record's own index, 9, or the
    // comparison after the load would fail.
    cur_lottery_type = changed.b_cur_cpindex;
    save_datainfo();
    // Back to defaults, so that the changed values can only return from the file.
    cpdatainfo = tcpdatainfo{};
    load_datainfo();
    expect_same(cpdatainfo, changed);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(settings_test, fresh_file_has_sections_and_keys_in_order) {
    cpdatainfo.types[20].playway_set = true;  // a type with a play way of its own has every key
    save_datainfo();
    const ini_file ini = stored();
    // The general sections come first, followed by cp0 to cp20, 21 in number. The lists compare
    // order as well as names, so a key added to the save needs its place here.
    std::vector<std::string> sections = {"cp_show", "cur_cp_info", "normal", "direct_update", "chart_set_info"};
    for (int n = 0; n <= 20; ++n) sections.push_back("cp" + std::to_string(n));
    EXPECT_EQ(ini.read_section_names(), sections);
    EXPECT_EQ(ini.read_section_keys("normal"),
              (std::vector<std::string>{"b_alarm_active", "i_alarm_delay", "b_auto_gxsjq", "i_zh_count_per_row",
                                        "i_zhgl_zh_count_per_row"}));
    EXPECT_EQ(ini.read_section_keys("chart_set_info"),
              (std::vector<std::string>{"bln_show3d", "bln_shownet", "bln_showmark", "bln_showpoint",
                                        "bln_showpointborder", "b_point_width", "b_point_height", "b_pointborder_width",
                                        "b_line_width", "b_point_style", "c_point", "c_pointborder", "c_line",
                                        "b_mark_font_size", "c_mark_font"}));
    EXPECT_EQ(ini.read_section_keys("cp20"),
              (std::vector<std::string>{"str_playway_name", "str_playway_site", "b_jgcl_style", "i_jgcl_qs",
                                        "i_jgcl_offset", "b_jgcl_qwh", "b_permstyle", "gxsjq.b_gxsjq_limit",
                                        "gxsjq.i_gxsjq_over_qs", "gxsjq.i_gxsjq_retain_qs", "gxsjq.b_gxsjq_overjq"}));
    // The section cp19 itself exists, as the list of names above shows. Only the play way is left
    // out, so that a later load can tell an unset one from one the user chose.
    EXPECT_FALSE(stored().value_exists("cp19", "str_playway_site"));  // none of its own yet
    // GBK on disk: the default play-way name is stored as its GBK bytes.
    const std::string bytes = read_file_bytes(path("save/datainfo.ini"));
    EXPECT_NE(bytes.find(utf8_to_gbk("str_playway_name=原始玩法\r\n")), std::string::npos);
    EXPECT_NE(bytes.find("[cp_show]\r\ni_skin_index=0\r\n"), std::string::npos);
}

TEST_F(settings_test, a_type_without_a_play_way_of_its_own_starts_with_its_original_one_in_every_run) {
    // The fixture does not keep these two variables, so the test restores them at its end. An
    // EXPECT goes on after a failure and still reaches those lines; an ASSERT would leave the test
    // before them.
    const int main_before = type_main_count, extra_before = type_extra_count;
    load_datainfo();  // no file: no type has a play way of its own
    type_main_count = 6;
    type_extra_count = 1;
    // Works on the type in cur_lottery_type and takes its shape from the two counts. True means
    // that the original play way was put in.
    EXPECT_TRUE(adopt_original_playway_if_unset());
    EXPECT_EQ(cpdatainfo.types[0].str_playway_name, "原始玩法");
    EXPECT_EQ(cpdatainfo.types[0].str_playway_site, "123456+7");  // the extra number with the others
    cpdatainfo.types[0].str_playway_site = "123456";              // the user's own choice stays
    // The type has its own play way since the first call, so nothing is replaced and the answer is
    // false.
    EXPECT_FALSE(adopt_original_playway_if_unset());
    save_datainfo();
    cpdatainfo = tcpdatainfo{};
    load_datainfo();
    EXPECT_EQ(cpdatainfo.types[0].str_playway_site, "123456");
    EXPECT_TRUE(cpdatainfo.types[0].playway_set);
    // Type 5, never current, still has none after the save, and starts with its own shape.
    EXPECT_FALSE(cpdatainfo.types[5].playway_set);
    // Three main numbers and no extra one give "123", without a plus sign.
    cur_lottery_type = 5;
    type_main_count = 3;
    type_extra_count = 0;
    EXPECT_TRUE(adopt_original_playway_if_unset());
    EXPECT_EQ(cpdatainfo.types[5].str_playway_site, "123");
    // The extra numbers continue the count of the main ones: after 1 to 7 come 8 and 9.
    EXPECT_EQ(original_playway_site(7, 2), "1234567+89");
    type_main_count = main_before;
    type_extra_count = extra_before;
}

TEST_F(settings_test, current_type_is_written_from_cur_lottery_type) {
    // The record says 3 and the variable 7, so the stored value shows which of them was used.
    cpdatainfo.b_cur_cpindex = 3;
    cur_lottery_type = 7;
    save_datainfo();
    EXPECT_EQ(stored().read_string("cur_cp_info", "b_cur_cpindex", ""), "7");
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 3);  // the record itself is left alone
    load_datainfo();
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 7);
    EXPECT_EQ(cur_lottery_type, 7);  // loading does not switch the type
}

TEST_F(settings_test, save_keeps_unknown_keys_and_sections) {
    // Section and key are in capitals here while the save uses small letters, so the match has to
    // ignore case. The other key and section are ones the save does not know and must leave alone.
    write_ini(
        "; written by hand\r\n"
        "[NORMAL]\r\n"
        "B_ALARM_ACTIVE=1\r\n"
        "future_option=开\r\n"
        "\r\n"
        "[my_section]\r\n"
        "x=1\r\n");
    cpdatainfo.b_alarm_active = 0;
    save_datainfo();
    const ini_file ini = stored();
    EXPECT_EQ(ini.read_string("normal", "future_option", ""), "开");
    EXPECT_EQ(ini.read_integer("my_section", "x", 0), 1);
    EXPECT_EQ(ini.read_integer("normal", "b_alarm_active", -1), 0);
    // The existing key was updated in place, not added a second time.
    EXPECT_EQ(ini.read_section_keys("normal").front(), "B_ALARM_ACTIVE");
    // Sections already in the file keep their place, although a fresh file would begin with
    // cp_show.
    EXPECT_EQ(ini.read_section_names().front(), "NORMAL");
    // rfind with start position 0 can match only at the very beginning, so this checks that the
    // comment is still the first line.
    EXPECT_EQ(ini.text().rfind("; written by hand\r\n", 0), 0u);
}

TEST_F(settings_test, bad_or_missing_values_fall_back_to_defaults) {
    // A word, a number beyond 32 bits and an empty value each give the default. Blanks around a
    // value are dropped, for numbers as for names, and a dollar sign marks a hexadecimal number:
    // $FF00 is read as 65280.
    write_ini(
        "[normal]\r\n"
        "i_alarm_delay=soon\r\n"
        "i_zh_count_per_row=99999999999\r\n"
        "b_auto_gxsjq=\r\n"
        "i_zhgl_zh_count_per_row=  8  \r\n"
        "[chart_set_info]\r\n"
        "c_point=$FF00\r\n"
        "[cp4]\r\n"
        "str_playway_name=  后三组选  \r\n"
        "b_permstyle=1\r\n");
    load_datainfo();
    EXPECT_EQ(cpdatainfo.i_alarm_delay, 5000);
    EXPECT_EQ(cpdatainfo.i_zh_count_per_row, 10);
    EXPECT_EQ(cpdatainfo.b_auto_gxsjq, 0);
    EXPECT_EQ(cpdatainfo.i_zhgl_zh_count_per_row, 8);
    EXPECT_EQ(cpdatainfo.c_point, 0xFF00);
    EXPECT_EQ(cpdatainfo.types[4].str_playway_name, "后三组选");
    EXPECT_EQ(cpdatainfo.types[4].b_permstyle, 1);
    EXPECT_EQ(cpdatainfo.types[4].str_playway_site, "12345");  // missing key in a present section
    EXPECT_EQ(cpdatainfo.types[5].b_permstyle, 0);             // missing section
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(settings_test, byte_out_of_range_raises_after_reading_the_rest) {
    struct row {
        const char* value;
        bool raises;
    };
    // A byte takes 0 to 255, and both ends are accepted. $100 is 256 in hexadecimal, so the limit
    // holds for that notation too.
    for (const row& r : {row{"256", true}, row{"-1", true}, row{"$100", true}, row{"255", false}, row{"0", false}}) {
        SCOPED_TRACE(r.value);
        // One further value follows the bad one in the same section and another stands in cp20,
        // the last type, to show that the load reads on to the end before it raises.
        write_ini(std::string("[normal]\r\nb_alarm_active=") + r.value +
                  "\r\ni_alarm_delay=777\r\n[cp20]\r\nb_permstyle=1\r\n");
        cpdatainfo = tcpdatainfo{};
        if (r.raises) {
            // The exception is caught by hand because its text is checked: it has to name both the
            // key and the file.
            try {
                load_datainfo();
                ADD_FAILURE() << "expected range_error";
            } catch (const range_error& e) {
                const std::string what = e.what();
                EXPECT_NE(what.find("b_alarm_active"), std::string::npos) << what;
                EXPECT_NE(what.find(path("save/datainfo.ini")), std::string::npos) << what;
            }
            EXPECT_EQ(cpdatainfo.b_alarm_active, 1);  // the default
        } else {
            load_datainfo();
            // Only plain decimal rows may come here, since std::stoi throws on a text starting
            // with a dollar sign.
            EXPECT_EQ(cpdatainfo.b_alarm_active, std::stoi(r.value));
        }
        // Keys after the bad one were read all the same.
        EXPECT_EQ(cpdatainfo.i_alarm_delay, 777);
        EXPECT_EQ(cpdatainfo.types[20].b_permstyle, 1);
    }
}

TEST_F(settings_test, save_after_a_failed_load_keeps_the_users_values) {
    write_ini("[normal]\r\nb_alarm_active=300\r\ni_alarm_delay=777\r\n[cp2]\r\nstr_playway_name=我的玩法\r\n");
    // The error comes only after all other keys are in the record. The save that follows therefore
    // writes 777 and the play-way name back and replaces just the bad 300 with the default 1.
    // Raising at the first bad key would make that save overwrite the user's later settings with
    // other values.
    EXPECT_THROW(load_datainfo(), range_error);
    save_datainfo();
    const ini_file ini = stored();
    EXPECT_EQ(ini.read_integer("normal", "i_alarm_delay", 0), 777);
    EXPECT_EQ(ini.read_string("cp2", "str_playway_name", ""), "我的玩法");
    EXPECT_EQ(ini.read_integer("normal", "b_alarm_active", 0), 1);
}

TEST_F(settings_test, current_type_outside_the_slots_falls_back_to_type_0) {
    // 21 fits a byte but is one past the last slot. That gives a message and type 0, not an
    // exception, and the other keys are still read.
    write_ini("[cur_cp_info]\r\nb_cur_cpindex=21\r\n[normal]\r\ni_alarm_delay=900\r\n");
    load_datainfo();
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 0);
    EXPECT_EQ(cpdatainfo.i_alarm_delay, 900);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("21"), std::string::npos);

    // Drops the message of the first case, so the check below sees only what the load of 20
    // reports.
    rec.clear();
    write_ini("[cur_cp_info]\r\nb_cur_cpindex=20\r\n");
    load_datainfo();
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 20);
    EXPECT_TRUE(rec.texts().empty());

    // 300 does not fit a byte, so this case raises like any other byte setting. The index was 20
    // before, so the 0 below shows that the default was put in.
    write_ini("[cur_cp_info]\r\nb_cur_cpindex=300\r\n");
    EXPECT_THROW(load_datainfo(), range_error);
    EXPECT_EQ(cpdatainfo.b_cur_cpindex, 0);
}

TEST_F(settings_test, unreadable_or_unwritable_file_raises_io_error_naming_it) {
    const std::string file = path("save/datainfo.ini");
    cpdatainfo.i_skin_index = 5;
    // A folder under the file's name exists but cannot be read as a file. This must not count as a
    // missing file, which would reset the record to defaults.
    std::filesystem::create_directories(file);  // a folder where the file should be
    EXPECT_THROW(load_datainfo(), io_error);
    EXPECT_EQ(cpdatainfo.i_skin_index, 5);  // the record is left as it was
    std::filesystem::remove(file);

    // With the whole folder gone there is nowhere to write, and the save must raise rather than
    // pass silently. The message has to contain the full path of the file.
    std::filesystem::remove_all(path("save"));
    try {
        save_datainfo();
        FAIL() << "expected io_error";
    } catch (const io_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
}
