// The five-element and zodiac tables: reading the INI text into yearly rows, the errors of a bad
// text, the files at start-up, and the year and group lookup of the class functions.
#include "store/property_tables.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

using groups_t = std::vector<std::vector<int32_t>>;

tproperty_table read_text(const std::string& text) {
    ini_file ini;
    ini.load_text(text);
    tproperty_table table;
    read_property_table(ini, table);
    return table;
}

}  // namespace

TEST(property_tables, sections_give_years_and_key_values_give_groups_in_file_order) {
    const tproperty_table t = read_text(
        "; 五行\n"
        "[2012]\nz=3,15,27\na=1,13,25\nm=2,14,26\n"
        "[2013年五行]\n金=4,16\n木=\n水=5\n"
        "[98]\n"
        "[2014]\nx=1,13,25 2,14,26\ny=7\n");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].year, 2012);
    EXPECT_EQ(t[0].groups, (groups_t{{3, 15, 27}, {1, 13, 25}, {2, 14, 26}}));  // key order, not key names
    EXPECT_EQ(t[1].year, 2013);                                                 // digits followed by other text
    EXPECT_EQ(t[1].groups, (groups_t{{4, 16}, {}, {5}}));                       // an empty value is an empty group
    EXPECT_EQ(t[2].year, 98);                                                   // a shorter name of digits
    EXPECT_TRUE(t[2].groups.empty());                                           // no keys, no groups
    EXPECT_EQ(t[3].groups, (groups_t{{1, 13, 25}, {2, 14, 26}, {7}}));          // a blank splits a value
}

TEST(property_tables, bad_text_raises_and_keeps_the_rows_read_before) {
    struct row {
        const char* text;
        bool conversion;  // else a range error
    };
    const row rows[] = {
        {"[2012]\na=1\n[鼠年]\na=1\n[2014]\na=2\n", true},
        {"[2012]\na=1\n[2013]\na=1, 13, 25\n[2014]\na=2\n", true},  // "1," holds an empty number text
        {"[2012]\na=1\n[2013]\na=1,x\n[2014]\na=2\n", true},
        {"[2012]\na=1\n[2013]\na=1,,2\n[2014]\na=2\n", true},
        {"[2012]\na=1\n[2013]\na=1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n[2014]\na=2\n", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        ini_file ini;
        ini.load_text(r.text);
        tproperty_table t{tproperty_row{1999, {{9}}}};
        if (r.conversion)
            EXPECT_THROW(read_property_table(ini, t), conversion_error);
        else
            EXPECT_THROW(read_property_table(ini, t), range_error);
        ASSERT_EQ(t.size(), 3u);  // one row per section, also after the error
        EXPECT_EQ(t[0].year, 2012);
        EXPECT_EQ(t[0].groups, (groups_t{{1}}));
        EXPECT_TRUE(t[2].groups.empty());
        EXPECT_EQ(t[2].year, 0);
    }
    std::string hundred_and_one = "[2012]\na=";
    for (int i = 1; i <= 101; ++i) hundred_and_one += std::to_string(i) + (i < 101 ? "," : "");
    ini_file ini;
    ini.load_text(hundred_and_one);
    tproperty_table t;
    EXPECT_THROW(read_property_table(ini, t), range_error);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].groups.at(0).size(), 100u);
}

TEST(property_tables, issue_year_follows_the_length_of_the_issue_text) {
    struct row {
        int32_t issue;
        int32_t year;
    };
    const row rows[] = {
        // clang-format off
        {2012001, 2012}, {2012, 2012},     {98, 98},          {0, 0},           {12001001, 2012},
        {98001001, 1998}, {50123456, 2050}, {51123456, 1951}, {2003001, 2003},  {2147483647, 2021},
        {-200001, -200},   {-2000001, 1998}, {-12345678, 1999}, {-2147483647 - 1, 1998},
        // clang-format on
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.issue);
        EXPECT_EQ(issue_year(r.issue), r.year);
    }
}

TEST(property_tables, group_lookup_picks_the_row_of_the_year) {
    const tproperty_table t = read_text(
        "[2010]\na=1\nb=2\nc=3\n"
        "[2012]\na=4\nb=5,6\nc=7,8,9\n"
        "[2011]\na=9\nb=1\n");
    struct row {
        int32_t year;
        int32_t number;
        int32_t group;
    };
    const row rows[] = {
        {2012, 9, 2}, {2012, 1, -1}, {2010, 3, 2},  // the year's own row
        {2005, 2, 1}, {2005, 9, -1},                // before the first row: the first row
        {2011, 1, 1},                               // rows are taken in file order, not sorted
        {2020, 1, 1}, {2020, 7, -1},                // a year without a row: the last row
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.year) + " " + std::to_string(r.number));
        EXPECT_EQ(property_group_of(t, r.year, r.number), r.group);
    }
    EXPECT_EQ(property_group_of(tproperty_table{}, 2012, 1), -1);
}

class property_files : public program_folder_test {};

TEST_F(property_files, missing_files_give_empty_tables_and_damage_is_reported_without_writing) {
    recording_messages rec;
    property_wh = {tproperty_row{2000, {{1}}}};
    property_sx = {tproperty_row{2000, {{1}}}};
    EXPECT_TRUE(load_property_tables_reporting());
    EXPECT_TRUE(property_wh.empty());
    EXPECT_TRUE(property_sx.empty());
    EXPECT_TRUE(rec.texts().empty());
    EXPECT_FALSE(file_exists(path("save/property_wh.ini")));  // the program does not create them

    const std::string damaged = utf8_to_gbk("[2012年]\r\n金=1,13\r\n[鼠年]\r\n鼠=1\r\n");
    write_file_atomic(path("save/property_wh.ini"), damaged);
    write_file_atomic(path("save/property_sx.ini"), utf8_to_gbk("[2012]\r\n鼠=1,13,25\r\n牛=12,24\r\n"));
    EXPECT_FALSE(load_property_tables_reporting());
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("五行设置"), std::string::npos);
    EXPECT_NE(rec.texts()[0].find("鼠年"), std::string::npos);
    ASSERT_EQ(property_wh.size(), 2u);
    EXPECT_EQ(property_wh[0].groups, (groups_t{{1, 13}}));
    ASSERT_EQ(property_sx.size(), 1u);  // the other file still loads
    EXPECT_EQ(property_sx[0].groups, (groups_t{{1, 13, 25}, {12, 24}}));
    EXPECT_EQ(read_file_bytes(path("save/property_wh.ini")), damaged);

    EXPECT_THROW(load_property_wh(), conversion_error);  // the settings window sees the error itself
    clear_property_tables();
    EXPECT_TRUE(property_wh.empty());
    EXPECT_TRUE(property_sx.empty());
}
