// The search-plan settings file: the skeleton of a first load, items by position with their
// defaults, the list ending at the first empty name, and damaged content.
#include "prediction/zhgl_xml.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml_document.h"
#include "shell/startup_objects.h"
#include "support/platform/test_folder.h"

namespace {

// Each test runs against its own settings file and a cleared item list. The play type, main count,
// file path and item list are globals shared by the whole test binary, so the fixture saves the
// first three and puts them back; the list is simply reset to a fresh value.
class zhgl_xml_test : public program_folder_test {
protected:
    void SetUp() override {
        // The base set-up runs first because the settings path below is placed in the folder it
        // prepares.
        program_folder_test::SetUp();
        saved_type_ = cur_lottery_type;
        saved_main_ = work_main_count;
        // Type 0 and main count 6 make load and save work on the nodes cp0 and p6, which the tests
        // look up by those numbers.
        cur_lottery_type = 0;
        work_main_count = 6;
        // The old path must be copied before the next line assigns through the reference that
        // zhgl_xml_path() returns.
        saved_path_ = zhgl_xml_path();
        zhgl_xml_path() = path("save/zhgl_xml_file.xml");
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
    }
    void TearDown() override {
        cur_lottery_type = saved_type_;
        work_main_count = saved_main_;
        zhgl_xml_path() = saved_path_;
        zhgl_ssjh_items() = tzhgl_ssjh_item{};
        program_folder_test::TearDown();
    }

    // Fills the first count slots and leaves later ones as they are, so names from an earlier call
    // with a larger count remain. Several values depend on m, which lets a swapped or shifted item
    // show up: slot 4 gets fa 4, qs 34 and a last formula ending in 4. The list has 150 slots, so
    // count must not exceed that.
    static void name_items(int count) {
        for (int m = 0; m < count; ++m) {
            tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[static_cast<std::size_t>(m)];
            item.str_ssjh_mm = "计划" + std::to_string(m);
            item.str_ssjh_item_type = "红球";
            item.b_ssjh_style = 1;
            item.b_ssjh_fa = static_cast<uint8_t>(m);
            item.i_ssjh_qs = 30 + m;
            item.i_ssjh_hmgs = 6;
            item.i_ssjh_zq = 3;
            item.b_ssjh_fix_qsq = 0;
            item.i_ssjh_fix_qsq = 2012001;
            // Only the first and last of the 20 formula slots are filled, so the empty ones
            // between them must survive the round trip by position.
            item.a_str_ssjh_gs[0] = "z_hz%10";
            item.a_str_ssjh_gs[19] = "z_num1+" + std::to_string(m);
        }
    }

    // The "p" node of a type and count in the file as stored.
    pugi::xml_node plan_node(xml_document& doc, int type, int count) {
        doc.load(zhgl_xml_path());
        return xml_child(xml_child(xml_child(xml_child(doc.root(), "cpstyle"), "cp" + std::to_string(type)), "ssjh"),
                         "p" + std::to_string(count));
    }

    uint8_t saved_type_ = 0;
    int saved_main_ = 0;
    std::string saved_path_;
};

}  // namespace

TEST_F(zhgl_xml_test, first_load_creates_the_whole_skeleton_and_gives_three_true_options_and_no_items) {
    // Stale values go in first, so the checks below prove that the load replaces them even when it
    // has to create the file.
    zhgl_ssjh_items().bln_ssjh_sort = false;
    zhgl_ssjh_items().data[0].str_ssjh_mm = "旧计划";
    load_zhgl_xml();
    ASSERT_TRUE(file_exists(zhgl_xml_path()));

    xml_document doc;
    doc.load(zhgl_xml_path());
    EXPECT_STREQ(doc.root().name(), "zhgl");
    EXPECT_STREQ(xml_child_at(doc.root(), 0).name(), "regular_set");
    const pugi::xml_node cpstyle = xml_child_at(doc.root(), 1);
    ASSERT_EQ(xml_child_count(cpstyle), 21u);
    std::size_t items = 0;
    for (pugi::xml_node cp = cpstyle.first_child(); cp; cp = cp.next_sibling()) {
        const pugi::xml_node ssjh = cp.first_child();
        EXPECT_STREQ(ssjh.name(), "ssjh");
        EXPECT_EQ(xml_child_count(ssjh), 7u);
        for (pugi::xml_node p = ssjh.first_child(); p; p = p.next_sibling()) items += xml_child_count(p);
    }
    // 21 types with 7 counts each and 150 items per count: 21 * 7 * 150 = 22050.
    EXPECT_EQ(items, 22050u);
    EXPECT_STREQ(xml_child_at(xml_child(xml_child(xml_child(cpstyle, "cp20"), "ssjh"), "p7"), 149).name(),
                 "zhgl_ssjh_items149");

    EXPECT_TRUE(zhgl_ssjh_items().bln_ssjh_sort);
    EXPECT_TRUE(zhgl_ssjh_items().bln_ssjh_nolong);
    EXPECT_TRUE(zhgl_ssjh_items().bln_ssjh_getzh);
    // 150 empty elements read as 150 items with the defaults and no name: an empty list.
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 0);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_qs, 20);
    EXPECT_EQ(zhgl_ssjh_items().data[0].b_ssjh_fix_qsq, 1);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_hmgs, 3);
    EXPECT_EQ(zhgl_ssjh_items().data[0].i_ssjh_zq, 5);
}

TEST_F(zhgl_xml_test, five_named_items_round_trip_as_five_and_the_rest_of_the_list_is_cleared) {
    name_items(5);
    zhgl_ssjh_items().bln_ssjh_nolong = false;
    zhgl_ssjh_items().data[6].str_ssjh_mm = "after the gap";  // not reached: item 5 has no name
    // No file exists yet, so this save has to build the skeleton as well as write its own node;
    // the two checks for 150 elements below rely on that.
    save_zhgl_xml();

    xml_document doc;
    const pugi::xml_node p = plan_node(doc, 0, 6);
    EXPECT_EQ(xml_child_count(p), 5u);
    // Twenty slots are joined by 19 backslashes. With only slots 0 and 19 filled, all the
    // separators stand side by side between the two formulas.
    EXPECT_EQ(xml_read_text(xml_child_at(p, 4), "a_str_ssjh_gs", ""), "z_hz%10" + std::string(19, '\\') + "z_num1+4");
    EXPECT_EQ(xml_read_text(p, "bln_ssjh_nolong", ""), "False");
    EXPECT_EQ(xml_child_count(plan_node(doc, 0, 5)), 150u);  // other counts keep their skeleton
    EXPECT_EQ(xml_child_count(plan_node(doc, 1, 6)), 150u);  // and other types too

    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    // Nine names are set before a load of five, so slots 5 to 8 hold old data that the load must
    // clear.
    name_items(9);
    load_zhgl_xml();
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 5);
    EXPECT_FALSE(zhgl_ssjh_items().bln_ssjh_nolong);
    const tzhgl_ssjh_item_data& item = zhgl_ssjh_items().data[4];
    EXPECT_EQ(item.str_ssjh_mm, "计划4");
    EXPECT_EQ(item.str_ssjh_item_type, "红球");
    EXPECT_EQ(item.b_ssjh_style, 1);
    EXPECT_EQ(item.b_ssjh_fa, 4);
    EXPECT_EQ(item.i_ssjh_qs, 34);
    EXPECT_EQ(item.b_ssjh_fix_qsq, 0);
    EXPECT_EQ(item.i_ssjh_fix_qsq, 2012001);
    EXPECT_EQ(item.i_ssjh_hmgs, 6);
    EXPECT_EQ(item.i_ssjh_zq, 3);
    EXPECT_EQ(item.a_str_ssjh_gs[0], "z_hz%10");
    EXPECT_EQ(item.a_str_ssjh_gs[1], "");
    EXPECT_EQ(item.a_str_ssjh_gs[19], "z_num1+4");
    for (std::size_t m = 5; m < 150; ++m) EXPECT_TRUE(zhgl_ssjh_items().data[m].str_ssjh_mm.empty()) << m;
    EXPECT_TRUE(zhgl_ssjh_items().data[6].a_str_ssjh_gs[0].empty());  // stale formulas do not linger
}

TEST_F(zhgl_xml_test, an_unnamed_first_item_writes_no_items) {
    name_items(3);
    // Slots 1 and 2 keep their names, yet nothing is written: the list ends at the first empty
    // name, and later items are not moved up.
    zhgl_ssjh_items().data[0].str_ssjh_mm.clear();
    save_zhgl_xml();
    xml_document doc;
    EXPECT_EQ(xml_child_count(plan_node(doc, 0, 6)), 0u);
    load_zhgl_xml();
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 0);
}

TEST_F(zhgl_xml_test, play_ways_with_the_same_main_count_share_a_node_and_a_count_above_seven_is_added) {
    name_items(2);
    work_main_count = 6;
    save_zhgl_xml();
    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    load_zhgl_xml();  // 6 + 0 reads what 6 + 1 wrote: the extra count is not part of the node
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 2);

    work_main_count = 9;
    // The type node exists but has no p9, and the two items still in memory are dropped. Compare
    // the file without type nodes further down, where the list is left alone.
    load_zhgl_xml();
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 0);
    name_items(1);
    save_zhgl_xml();
    xml_document doc;
    EXPECT_EQ(xml_child_count(plan_node(doc, 0, 9)), 1u);
    // Adding p9 must leave the two items saved under p6 untouched.
    EXPECT_EQ(xml_child_count(plan_node(doc, 0, 6)), 2u);
}

TEST_F(zhgl_xml_test, formulas_with_blanks_backslashes_or_a_leading_quote_survive_a_save_and_a_load) {
    name_items(1);
    std::array<std::string, 20>& gs = zhgl_ssjh_items().data[0].a_str_ssjh_gs;
    gs[0] = "z_hz > 100";
    gs[1] = "a\\b";
    gs[2] = "\"q\"uote";
    gs[3] = "mid\"dle";
    gs[19] = "last";
    // gs refers to the live list, which is reset before the load, so the expected values need a
    // copy of their own.
    const std::array<std::string, 20> written = gs;
    save_zhgl_xml();
    zhgl_ssjh_items() = tzhgl_ssjh_item{};
    load_zhgl_xml();
    EXPECT_EQ(zhgl_ssjh_items().data[0].a_str_ssjh_gs, written);
    // Formulas without such characters stand unquoted in the file.
    EXPECT_EQ(split_zhgl_formulas("a\\b").size(), 2u);
    std::array<std::string, 20> plain{};
    plain[0] = "z_hz";
    EXPECT_EQ(join_zhgl_formulas(plain), "z_hz" + std::string(19, '\\'));
}

TEST_F(zhgl_xml_test, a_file_without_type_nodes_changes_nothing) {
    write_file_atomic(zhgl_xml_path(), "<?xml version=\"1.0\" encoding=\"GB2312\"?><zhgl><cpstyle/></zhgl>");
    name_items(2);
    // Set to false because a load that fell back to the default of true would otherwise go
    // unnoticed.
    zhgl_ssjh_items().bln_ssjh_getzh = false;
    load_zhgl_xml();
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 2);
    EXPECT_FALSE(zhgl_ssjh_items().bln_ssjh_getzh);
}

TEST_F(zhgl_xml_test, damaged_content_stops_the_list_before_the_faulty_item_and_keeps_the_file) {
    struct bad_case {
        const char* what;
        // Null means the element is built in the loop, since its formula text is computed.
        const char* item;
        // Selects the expected exception: range_error when true, conversion_error when false.
        bool range;
    };
    const bad_case cases[] = {
        {"number that is no integer", R"(<x str_ssjh_mm="b" i_ssjh_qs="2O"/>)", false},
        {"byte field above 255", R"(<x str_ssjh_mm="b" b_ssjh_style="256"/>)", true},
        {"21 formulas", nullptr, true},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twenty backslashes separate 21 fields, one more than the 20 slots, even though every
        // field is empty.
        const std::string item =
            c.item ? c.item : "<x str_ssjh_mm=\"b\" a_str_ssjh_gs=\"" + std::string(20, '\\') + "\"/>";
        const std::string text = std::string("<zhgl><cpstyle><cp0><ssjh><p6><x str_ssjh_mm=\"a\"/>") + item +
                                 "<x str_ssjh_mm=\"c\"/></p6></ssjh></cp0></cpstyle></zhgl>";
        write_file_atomic(zhgl_xml_path(), text);
        name_items(5);
        if (c.range) {
            EXPECT_THROW(load_zhgl_xml(), range_error);
        } else {
            EXPECT_THROW(load_zhgl_xml(), conversion_error);
        }
        // Five names were in memory before the load. A count of 1 shows that "a" was stored and
        // that the old name in slot 1 was gone by the time the exception left the load.
        EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 1);
        EXPECT_EQ(zhgl_ssjh_items().data[0].str_ssjh_mm, "a");
        EXPECT_EQ(read_file_bytes(zhgl_xml_path()), text);
    }

    std::string many = "<zhgl><cpstyle><cp0><ssjh><p6>";
    // One element more than the list can hold: the first 150 are stored, then the 151st raises the
    // error, so the count below is 150 and not 0.
    for (int m = 0; m < 151; ++m) many += "<x str_ssjh_mm=\"n\"/>";
    write_file_atomic(zhgl_xml_path(), many + "</p6></ssjh></cp0></cpstyle></zhgl>");
    EXPECT_THROW(load_zhgl_xml(), range_error);
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 150);
}

TEST_F(zhgl_xml_test, a_file_that_is_no_xml_is_neither_read_nor_overwritten) {
    write_file_atomic(zhgl_xml_path(), "not xml");
    name_items(3);
    EXPECT_THROW(load_zhgl_xml(), io_error);
    // Unlike a faulty item, a file that cannot be parsed fails before the list is touched, so all
    // three names remain.
    EXPECT_EQ(zhgl_item_count(zhgl_ssjh_items()), 3);
    // Saving fails too, because it does not replace existing content that it cannot parse.
    EXPECT_THROW(save_zhgl_xml(), io_error);
    EXPECT_EQ(read_file_bytes(zhgl_xml_path()), "not xml");
}
