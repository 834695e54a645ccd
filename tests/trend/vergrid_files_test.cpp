// The trend-chart grid files: the nine-number column parameters, whole systems replaced on load,
// class files written as "grid_class0" and merged by name, and files that fail to load.
#include "trend/vergrid_files.h"

#include <gtest/gtest.h>

#include "store/paint/grid_admin.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "platform/xml_document.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Runs each test against the program's own global chart system, so the tests share grid_admin and
// the two work counts. SetUp empties the system and TearDown empties it again and puts the counts
// back, which keeps one test's charts and lottery type out of the next.
class vergrid_files_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        // Only the counts go to zero. The slots behind them keep their names and column fields, so
        // a test must not expect an unused slot to be blank.
        grid_admin.tgridsetting.item_count = 0;
        grid_admin.tgrid_class.count = 0;
    }
    void TearDown() override {
        grid_admin.tgridsetting.item_count = 0;
        grid_admin.tgrid_class.count = 0;
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        program_folder_test::TearDown();
    }

    // Appends a class and returns its index, which is the count before the call: 0 for the first
    // class, 1 for the second. There is no bounds check, so the caller must stay within the names
    // table.
    static int add_class(const std::string& name) {
        tgrid_class& c = grid_admin.tgrid_class;
        c.names[static_cast<std::size_t>(c.count)] = name;
        return c.count++;
    }

    // Appends a chart and returns its slot in the global table, so later changes through the
    // reference change the system itself. The class index is stored unchecked, which lets a test
    // file a chart under a class past the count.
    static tgrid_item& add_chart(int class_index, const std::string& name, int columns) {
        tgridsetting& s = grid_admin.tgridsetting;
        tgrid_item& chart = s.items[static_cast<std::size_t>(s.item_count++)];
        // Emptying the system leaves old slot contents in place, so the slot is wiped before it is
        // filled.
        chart = tgrid_item{};
        chart.class_index = class_index;
        chart.str_grid_mm = name;
        // The opposite of the true that loading gives when the attribute is missing, so a flag
        // lost on the way to the file and back would show.
        chart.bln_tjq = false;
        chart.item_count = columns;
        // Every column gets the same settings, and only the caption tells them apart. Written out
        // they give 1\0\2\3\-5\200\255\1\1, which covers a negative low bound and the highest
        // digit count the loader takes, as 256 is refused.
        for (int m = 0; m < columns; ++m) {
            titem_data_info& col = chart.items[static_cast<std::size_t>(m)];
            col.str_caption = name + "列" + std::to_string(m);
            col.str_zb = "z_hz";
            col.str_note = "和值";
            col.str_a = "a";
            col.str_b = "b";
            col.str_c = "c";
            col.bln_drawlinkline = true;
            col.bln_showylz = false;
            col.tzstyle = 2;
            col.gridtype = 3;
            col.i_qz_from = -5;
            col.i_qz_to = 200;
            col.b_szws = 255;
            col.bln_showcyli = true;
            col.bln_vari_bgcolor = true;
        }
        return chart;
    }

    // (class index, chart name) of every chart, in order.
    static std::vector<std::pair<int, std::string>> charts() {
        std::vector<std::pair<int, std::string>> out;
        for (int k = 0; k < grid_admin.tgridsetting.item_count; ++k) {
            const tgrid_item& c = grid_admin.tgridsetting.items[static_cast<std::size_t>(k)];
            out.emplace_back(c.class_index, c.str_grid_mm);
        }
        return out;
    }

    recording_messages rec;
    int saved_main_ = 0;
    int saved_extra_ = 0;
};

using chart_list = std::vector<std::pair<int, std::string>>;

}  // namespace

TEST_F(vergrid_files_test, a_missing_default_file_is_created_as_the_skeleton_and_reads_as_no_charts) {
    // The two counts end up in the default file's name: 6 and 1 give vergrid_p61.vg.
    work_main_count = 6;
    work_extra_count = 1;
    // Something must be loaded beforehand, or the zero counts at the end would not prove that
    // loading replaces the system.
    add_class("old");
    add_chart(0, "old chart", 1);
    load_vergrid_default();
    EXPECT_EQ(vergrid_default_file_name(), path("save/vergrid_p61.vg"));
    EXPECT_EQ(read_file_bytes(path("save/vergrid_p61.vg")),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<ver_grid/>");
    EXPECT_EQ(grid_admin.tgrid_class.count, 0);
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 0);
}

TEST_F(vergrid_files_test, a_system_round_trips_with_its_column_parameters_and_charts_grouped_by_class) {
    add_class("红球");
    add_class("蓝球");
    // The charts are added as blue, red, blue, so that grouping by class has to reorder them: red
    // comes first after loading, and the two blue ones keep their order. The 61 columns are the
    // most a chart may have, since 62 are refused.
    add_chart(1, "蓝一", 1);
    add_chart(0, "红一", 2);
    add_chart(1, "蓝二", 61);
    // A class past the count, as a list cut short in the class editor leaves it: its charts are
    // written after the other classes, under the name the table holds.
    grid_admin.tgrid_class.names[5] = "旧类";
    add_chart(5, "旧图", 1);
    save_vergrid(path("save/all.tbx"));

    xml_document doc;
    doc.load(path("save/all.tbx"));
    const pugi::xml_node blue = xml_child_at(doc.root(), 1);
    EXPECT_STREQ(blue.name(), "grid_class1");
    EXPECT_EQ(xml_child_count(blue), 2u);
    EXPECT_STREQ(xml_child_at(blue, 1).name(), "grid1");
    // Read from the inside out: class 0, its chart 0, then column 1, which is the second column of
    // 红一.
    const pugi::xml_node column = xml_child_at(xml_child_at(xml_child_at(doc.root(), 0), 0), 1);
    EXPECT_STREQ(column.name(), "grid_item1");
    EXPECT_EQ(xml_read_text(column, "str_num_param", ""), "1\\0\\2\\3\\-5\\200\\255\\1\\1");
    EXPECT_EQ(xml_read_text(xml_child_at(blue, 0), "bln_tjq", ""), "False");

    // The unstored fields keep what their slot held.
    grid_admin.tgridsetting.items[0].items[0].int_a = 77;
    load_vergrid(path("save/all.tbx"));
    // The class in slot 5 is written third and so comes back as index 2, and its chart's class
    // index changes from 5 to 2 with it.
    EXPECT_EQ(grid_admin.tgrid_class.count, 3);
    EXPECT_EQ(grid_admin.tgrid_class.names[1], "蓝球");
    EXPECT_EQ(grid_admin.tgrid_class.names[2], "旧类");
    EXPECT_EQ(charts(), (chart_list{{0, "红一"}, {1, "蓝一"}, {1, "蓝二"}, {2, "旧图"}}));
    const tgrid_item& red = grid_admin.tgridsetting.items[0];
    EXPECT_FALSE(red.bln_tjq);
    ASSERT_EQ(red.item_count, 2);
    const titem_data_info& col = red.items[1];
    EXPECT_EQ(col.str_caption, "红一列1");
    EXPECT_EQ(col.str_note, "和值");
    EXPECT_EQ(col.str_c, "c");
    EXPECT_TRUE(col.bln_drawlinkline);
    EXPECT_FALSE(col.bln_showylz);
    EXPECT_EQ(col.tzstyle, 2);
    EXPECT_EQ(col.gridtype, 3);
    EXPECT_EQ(col.i_qz_from, -5);
    EXPECT_EQ(col.i_qz_to, 200);
    EXPECT_EQ(col.b_szws, 255);
    EXPECT_TRUE(col.bln_showcyli);
    EXPECT_TRUE(col.bln_vari_bgcolor);
    // The 77 was set while slot 0 held 蓝一, and it is now found under 红一: a field the file lacks
    // stays with the slot, not with the chart.
    EXPECT_EQ(red.items[0].int_a, 77);
    EXPECT_EQ(grid_admin.tgridsetting.items[2].item_count, 61);
}

TEST_F(vergrid_files_test, missing_attributes_give_true_for_the_statistics_flag_and_zeros_for_the_parameters) {
    write_file_atomic(
        path("save/short.tbx"),
        "<ver_grid><grid_class0><grid0><grid_item0 str_num_param=\"1\\0\\7\"/></grid0></grid_class0></ver_grid>");
    // Three numbers fill the first three parameters, giving link line on, the second flag off and
    // tzstyle 7. The other six fall back to zero or false.
    load_vergrid(path("save/short.tbx"));
    const tgrid_item& chart = grid_admin.tgridsetting.items[0];
    EXPECT_TRUE(chart.bln_tjq);
    EXPECT_EQ(grid_admin.tgrid_class.names[0], "");
    EXPECT_TRUE(chart.items[0].bln_drawlinkline);
    EXPECT_EQ(chart.items[0].tzstyle, 7);
    EXPECT_EQ(chart.items[0].i_qz_to, 0);
    EXPECT_FALSE(chart.items[0].bln_vari_bgcolor);
}

TEST_F(vergrid_files_test, loading_a_class_file_twice_duplicates_its_charts_under_one_class) {
    add_class("红球");
    add_class("形态");
    add_chart(0, "红一", 1);
    add_chart(1, "奇偶", 2);
    add_chart(1, "大小", 1);
    // The second argument picks the class by its index in the system, so only the two charts of 形态
    // are written.
    save_vergrid_class(path("save/xt.ltb"), 1);

    xml_document doc;
    doc.load(path("save/xt.ltb"));
    ASSERT_EQ(xml_child_count(doc.root()), 1u);
    EXPECT_STREQ(xml_child_at(doc.root(), 0).name(), "grid_class0");  // whatever its index in the system

    // The class is still in memory, so the first load already duplicates: 3 charts become 5, then
    // 7. The class count stays at 2 because the name is found.
    load_vergrid_class(path("save/xt.ltb"));
    load_vergrid_class(path("save/xt.ltb"));
    EXPECT_EQ(grid_admin.tgrid_class.count, 2);
    EXPECT_EQ(charts(),
              (chart_list{{0, "红一"}, {1, "奇偶"}, {1, "大小"}, {1, "奇偶"}, {1, "大小"}, {1, "奇偶"}, {1, "大小"}}));
    // The third copy of 奇偶, which shows that the columns are copied along with the chart.
    EXPECT_EQ(grid_admin.tgridsetting.items[5].item_count, 2);
    EXPECT_EQ(rec.texts(),
              (std::vector<std::string>{"已加载《形态》分类图表到图表系统", "已加载《形态》分类图表到图表系统"}));
}

TEST_F(vergrid_files_test, a_class_file_with_a_new_name_adds_a_class) {
    add_class("红球");
    // Both class elements carry the same name. The first adds it as index 1 and the second has to
    // find it there, so one class ends up with both charts.
    write_file_atomic(
        path("save/new.ltb"),
        utf8_to_gbk("<ver_grid><grid_class0 str_grid_class_mm=\"新类\"><grid0 str_grid_mm=\"一\"/></grid_class0>"
                    "<grid_class1 str_grid_class_mm=\"新类\"><grid0 str_grid_mm=\"二\"/></grid_class1></ver_grid>"));
    load_vergrid_class(path("save/new.ltb"));
    EXPECT_EQ(grid_admin.tgrid_class.count, 2);
    EXPECT_EQ(grid_admin.tgrid_class.names[1], "新类");
    EXPECT_EQ(charts(), (chart_list{{1, "一"}, {1, "二"}}));
    EXPECT_TRUE(rec.saw("已加载《新类》分类图表到图表系统"));
}

TEST_F(vergrid_files_test, files_that_fail_leave_the_system_as_it_was) {
    struct bad_case {
        const char* what;
        std::string text;
    };
    // One past each limit: 51 classes and 61 columns are accepted elsewhere in these tests. The
    // loader goes by an element's position, so the short tag names do.
    std::string many_classes = "<ver_grid>";
    for (int c = 0; c < 52; ++c) many_classes += "<c/>";
    std::string many_columns = "<ver_grid><c><g>";
    for (int m = 0; m < 62; ++m) many_columns += "<m/>";
    // The numbers follow the stored order, so the kind is the fourth, the bounds are the fifth and
    // sixth and the digit count is the seventh. The 51 backslashes separate 52 empty fields.
    // Bounds are inclusive, so 0 to 300 makes 301 value columns.
    const bad_case cases[] = {
        {"no xml", "<ver_grid>"},
        {"number that is no integer", "<ver_grid><c><g><m str_num_param=\"1\\x\"/></g></c></ver_grid>"},
        {"digit count above 255", "<ver_grid><c><g><m str_num_param=\"0\\0\\0\\0\\0\\0\\256\"/></g></c></ver_grid>"},
        {"52 numbers", "<ver_grid><c><g><m str_num_param=\"" + std::string(51, '\\') + "\"/></g></c></ver_grid>"},
        {"52 classes", many_classes + "</ver_grid>"},
        {"62 columns", many_columns + "</g></c></ver_grid>"},
        {"kind 6", "<ver_grid><c><g><m str_num_param=\"0\\0\\0\\6\\0\\1\"/></g></c></ver_grid>"},
        {"attribute kind 12", "<ver_grid><c><g><m str_num_param=\"0\\0\\12\\1\\0\\1\"/></g></c></ver_grid>"},
        {"low above high", "<ver_grid><c><g><m str_num_param=\"0\\0\\0\\1\\5\\4\"/></g></c></ver_grid>"},
        {"301 value columns", "<ver_grid><c><g><m str_num_param=\"0\\0\\0\\2\\0\\300\"/></g></c></ver_grid>"},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The system is rebuilt for each case, so that a case which damaged it would not fail the
        // ones after it.
        grid_admin.tgridsetting.item_count = 0;
        grid_admin.tgrid_class.count = 0;
        add_class("keep");
        add_chart(0, "kept", 1);
        write_file_atomic(path("save/bad.tbx"), c.text);
        EXPECT_ANY_THROW(load_vergrid(path("save/bad.tbx")));
        EXPECT_ANY_THROW(load_vergrid_class(path("save/bad.tbx")));
        EXPECT_EQ(grid_admin.tgrid_class.count, 1);
        EXPECT_EQ(charts(), (chart_list{{0, "kept"}}));
        // A failed load must also leave the file alone, even when it cannot be parsed.
        EXPECT_EQ(read_file_bytes(path("save/bad.tbx")), c.text);
    }
    // Unlike the default system file, a missing class file is an error and is not created.
    EXPECT_THROW(load_vergrid_class(path("save/missing.ltb")), io_error);
    EXPECT_FALSE(file_exists(path("save/missing.ltb")));
}

TEST_F(vergrid_files_test, merging_beyond_the_limits_of_the_system_adds_nothing) {
    // Names c0 to c50 fill all 51 places, and the file's class matches none of them, so it would
    // need a 52nd.
    for (int c = 0; c < 51; ++c) add_class("c" + std::to_string(c));
    add_chart(0, "kept", 1);
    write_file_atomic(
        path("save/one.ltb"),
        utf8_to_gbk("<ver_grid><grid_class0 str_grid_class_mm=\"另一\"><grid0/></grid_class0></ver_grid>"));
    EXPECT_THROW(load_vergrid_class(path("save/one.ltb")), range_error);
    EXPECT_EQ(grid_admin.tgrid_class.count, 51);
    // The limit has to be checked before anything is stored: neither the chart nor the success
    // message may appear.
    EXPECT_EQ(grid_admin.tgridsetting.item_count, 1);
    EXPECT_TRUE(rec.log.empty());
}
