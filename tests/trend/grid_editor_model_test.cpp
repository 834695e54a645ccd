// The chart editor's columns, "批量特征", the sub-chart files and the line-list files.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/test_folder.h"
#include "trend/grid_editor_model.h"
#include "trend/vertical_chart_data.h"

namespace {

class grid_editor_model_test : public program_folder_test {};

TEST_F(grid_editor_model_test, columns_take_the_options_and_a_full_chart_takes_no_more) {
    tgrid_item chart;
    column_options groups;
    groups.kind = column_groups;
    groups.instruction = "z_num1\\z_num2\\z_num3\\甲$乙$丙";
    // The 99 and -5 passed here do not reach the column: a group column gets the range 1 to 3, one
    // value for each of the three names separated by $.
    ASSERT_TRUE(add_editor_column(chart, groups, "z_hz", "分组", 99, -5));
    EXPECT_EQ(chart.items[0].i_qz_from, 1);
    EXPECT_EQ(chart.items[0].i_qz_to, 3);
    EXPECT_TRUE(chart.items[0].bln_drawlinkline);
    EXPECT_TRUE(chart.items[0].bln_showylz);
    column_options single;
    single.kind = column_single;
    single.instruction = "kept out";
    // The group column already holds index 0, so the loop starts at 1 and its 60 additions fill
    // the chart to 61 columns, the last at index 60.
    for (int i = 1; i < 61; ++i) ASSERT_TRUE(add_editor_column(chart, single, "z_hz", "和值", 200, 20));
    // A single column does not keep the instruction text, although the options carry one.
    EXPECT_EQ(chart.items[60].str_b, "");
    EXPECT_FALSE(add_editor_column(chart, single, "z_hz", "和值", 200, 20));
    EXPECT_EQ(chart.item_count, 61);
}

TEST_F(grid_editor_model_test, batch_features_add_eleven_attribute_columns) {
    tgrid_item chart;
    column_options o;
    o.digits = 2;
    o.replacement = "a\\b";
    ASSERT_TRUE(add_feature_columns(chart, o, "z_hw", "和尾", 9, 0));
    ASSERT_EQ(chart.item_count, 11);
    EXPECT_EQ(column_list_line(chart.items[0]), "和尾（特征：奇偶）");
    EXPECT_EQ(column_list_line(chart.items[5]), "和尾（特征：012路）");
    EXPECT_EQ(column_list_line(chart.items[10]), "和尾（特征：尾的冷温热）");
    EXPECT_EQ(chart.items[10].gridtype, column_trend);
    // The trend column drops the digits 2 and the replacement set in the options.
    EXPECT_EQ(chart.items[10].b_szws, 0);
    EXPECT_EQ(chart.items[10].str_a, "");
    tgrid_item nearly_full;
    // The batch is not all or nothing: from 55 columns six more fit, the count stops at 61 and the
    // call returns false with those six kept.
    nearly_full.item_count = 55;
    EXPECT_FALSE(add_feature_columns(nearly_full, o, "z_hw", "和尾", 9, 0));
    EXPECT_EQ(nearly_full.item_count, 61);
}

TEST_F(grid_editor_model_test, named_code_lines_split_at_the_first_blank) {
    // Blanks before the name and the second blank before the code are dropped; without a blank
    // between two parts there is no value.
    EXPECT_EQ(parse_named_code_line(" 和尾  z_hw ")->code, "z_hw");
    EXPECT_EQ(parse_named_code_line("和尾 z_hw")->name, "和尾");
    EXPECT_FALSE(parse_named_code_line("z_hw").has_value());
}

TEST_F(grid_editor_model_test, a_sub_chart_round_trips_with_its_keys_in_order) {
    titem_data_info c;
    c.str_zb = "z_hz";
    c.str_caption = "和值";
    c.str_note = "说明";
    c.tzstyle = 3;
    c.gridtype = 1;
    c.i_qz_from = -2;
    c.i_qz_to = 40;
    c.b_szws = 2;
    c.bln_showcyli = true;
    c.str_a = "a\\b";
    c.str_b = "x";
    // False is the opposite of the default for a missing key, so reading it back as false shows
    // that the value came from the file.
    c.bln_drawlinkline = false;
    c.bln_showylz = true;
    save_sub_chart(path("子图.ini"), c);
    const std::string text = gbk_to_utf8(read_file_bytes(path("子图.ini")));
    EXPECT_LT(text.find("str_zb="), text.find("str_caption="));
    EXPECT_LT(text.find("bln_vari_bgcolor=0"), text.find("str_a="));
    EXPECT_LT(text.find("str_b="), text.find("bln_drawlinkline=0"));
    EXPECT_NE(text.find("bln_showylz=1"), std::string::npos);
    const titem_data_info back = load_sub_chart(path("子图.ini"));
    EXPECT_EQ(back.str_caption, "和值");
    EXPECT_EQ(back.i_qz_from, -2);
    EXPECT_EQ(back.i_qz_to, 40);
    EXPECT_EQ(back.tzstyle, 3);
    EXPECT_FALSE(back.bln_drawlinkline);
    EXPECT_TRUE(back.bln_showcyli);
}

TEST_F(grid_editor_model_test, missing_keys_take_their_defaults_and_damaged_values_are_refused) {
    write_file_atomic(path("a.ini"), "[grid]\r\nstr_zb=z_hz\r\n");
    const titem_data_info c = load_sub_chart(path("a.ini"));
    EXPECT_TRUE(c.bln_drawlinkline);
    EXPECT_TRUE(c.bln_showylz);
    EXPECT_EQ(c.i_qz_to, 9);
    EXPECT_EQ(c.gridtype, 0);
    // i_qz_from=10 fails although it stands alone: the missing i_qz_to takes 9, and the range
    // would run from 10 to 9.
    for (const char* bad : {"gridtype=6", "tzstyle=12", "i_qz_from=10", "b_szws=300", "gridtype=2\r\ni_qz_to=400"}) {
        write_file_atomic(path("b.ini"), std::string("[grid]\r\n") + bad + "\r\n");
        EXPECT_THROW(load_sub_chart(path("b.ini")), range_error) << bad;
    }
    // A file that is not there is an io_error, while a damaged value is a range_error.
    EXPECT_THROW(load_sub_chart(path("missing.ini")), io_error);
}

TEST_F(grid_editor_model_test, line_lists_are_read_and_written_whole) {
    write_line_list(path("save/wz_replace.txt"), {"零\\一", "大\\小"});
    EXPECT_EQ(read_line_list(path("save/wz_replace.txt")), (std::vector<std::string>{"零\\一", "大\\小"}));
}

}  // namespace
