/*
 * Checks how prediction schemes travel between the global scheme list and an XML file on disk. The
 * counts of main and extra numbers choose the file, and the current lottery type chooses the node
 * inside it, so the tests steer loading, saving and cloning by changing these globals. A typical
 * test fills the list, saves it, clears or replaces it, loads again and compares. Others write
 * damaged or incomplete files by hand and check what is left in memory and on disk.
 */
#include "prediction/predict_xml.h"

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml_document.h"
#include "platform/text_codec.h"
#include "support/platform/test_folder.h"

namespace {

class predict_xml_test : public program_folder_test {
protected:
    // The base class goes first because it provides the program folder that the files are written
    // to. The scheme list is global, so it is emptied here and again in TearDown, and no test sees
    // another's schemes.
    void SetUp() override {
        program_folder_test::SetUp();
        saved_ = {work_main_count, work_extra_count, cur_lottery_type};
        work_main_count = 6;
        work_extra_count = 1;
        cur_lottery_type = 0;
        mlszh_schemes().clear();
    }
    void TearDown() override {
        work_main_count = saved_.main;
        work_extra_count = saved_.extra;
        cur_lottery_type = saved_.type;
        mlszh_schemes().clear();
        program_folder_test::TearDown();
    }

    // Builds a scheme whose fields are derived from the plan's index, so that a swapped field or
    // plan shows up when a reloaded list is compared. Lower bounds go negative from the second
    // plan on, which covers the minus sign in the file.
    static tmlszh_fa scheme(const std::string& name, int plans) {
        tmlszh_fa s;
        s.str_fa_name = name;
        s.i_count = plans;
        for (int j = 0; j < plans; ++j) {
            tmlszh_fa_data& p = s.data[static_cast<std::size_t>(j)];
            p.str_zb = "z_hz%" + std::to_string(j + 2);
            p.str_caption = "和值尾" + std::to_string(j);
            p.str_gs = "z_num1+" + std::to_string(j);
            p.str_gs_caption = "公式" + std::to_string(j);
            p.i_zb_min = -j;
            p.i_zb_max = 200 + j;
            p.i_mlszh_index = j % 4;
            p.b_kind = static_cast<uint8_t>(j % 4);
            p.b_method = static_cast<uint8_t>(j % 2);
            p.bln_check = j % 2 == 0;
            p.bln_show_ws = j % 3 == 0;
            p.b_justify = static_cast<uint8_t>(j % 2);
            p.b_show_ws = static_cast<uint8_t>(1 + j % 9);
        }
        return s;
    }

    struct {
        int main, extra;
        uint8_t type;
    } saved_{};
};

TEST_F(predict_xml_test, new_shape_creates_its_file_with_the_skeleton_and_loads_empty) {
    work_main_count = 5;
    work_extra_count = 2;
    const std::string file = default_predict_xml_file();
    // The digits in the name are the counts of main and extra numbers, here 5 and 2.
    EXPECT_EQ(file, path("save/predict_xml_file_52.xml"));
    // A scheme left in memory shows that loading a new file replaces the list and does not add to
    // it.
    mlszh_schemes().push_back(scheme("旧", 1));
    load_predict_xml(file);
    EXPECT_TRUE(mlszh_schemes().empty());

    ASSERT_TRUE(file_exists(file));
    xml_document doc;
    doc.load(file);
    EXPECT_STREQ(doc.root().name(), "predict");
    EXPECT_STREQ(xml_child_at(doc.root(), 0).name(), "regular_set");
    const pugi::xml_node cpstyle = doc.root().child("cpstyle");
    // One node per lottery type, cp0 to cp20; each starts with an empty mls node, so a type
    // without schemes loads as an empty list.
    ASSERT_EQ(xml_child_count(cpstyle), 21u);
    for (int n = 0; n <= 20; ++n) {
        const pugi::xml_node cp = xml_child_at(cpstyle, static_cast<std::size_t>(n));
        EXPECT_EQ(std::string(cp.name()), "cp" + std::to_string(n));
        ASSERT_EQ(xml_child_count(cp), 1u);
        EXPECT_STREQ(cp.first_child().name(), "mls");
        EXPECT_EQ(xml_child_count(cp.first_child()), 0u);
    }
    // rfind with position 0 is a test for a prefix: it fixes the declaration, its line end and the
    // missing indentation.
    EXPECT_EQ(read_file_bytes(file).rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<predict><regular_set/>", 0),
              0u);
}

TEST_F(predict_xml_test, schemes_round_trip_through_the_current_types_node_only) {
    const std::string file = default_predict_xml_file();
    cur_lottery_type = 4;
    // The sizes cover a few plans, none at all and one hundred.
    mlszh_schemes() = {scheme("方案一", 3), scheme("空方案", 0), scheme("满方案", 100)};
    // A copy is needed, because the list itself is cleared before the reload.
    const std::vector<tmlszh_fa> written = mlszh_schemes();
    save_predict_xml(file);

    const std::string bytes = read_file_bytes(file);
    // The file is stored in GBK, so the expected text is converted before the search. Schemes are
    // numbered from 0, which makes the second one mlszh_fa1, and without plans it is written as a
    // closed element.
    EXPECT_NE(bytes.find(utf8_to_gbk("<mlszh_fa1 str_fa_name=\"空方案\"/>")), std::string::npos);
    // This is the plan with j = 2: kind 2, method 0, bounds -2 and 202, index 2, checked 1, two
    // flags that are 0, and 1 + 2 % 9 = 3 at the end.
    EXPECT_NE(bytes.find("str_num_param=\"2\\0\\-2\\202\\2\\1\\0\\0\\3\""), std::string::npos);

    mlszh_schemes().clear();
    load_predict_xml(file);
    EXPECT_EQ(mlszh_schemes(), written);

    cur_lottery_type = 5;  // another type reads its own, empty node
    load_predict_xml(file);
    EXPECT_TRUE(mlszh_schemes().empty());
}

TEST_F(predict_xml_test, clone_copies_into_every_type_of_this_shape_only) {
    const std::string file = default_predict_xml_file();
    const std::string other = path("save/predict_xml_file_51.xml");
    mlszh_schemes() = {scheme("其他", 1)};
    save_predict_xml(other);

    cur_lottery_type = 2;
    mlszh_schemes() = {scheme("克隆", 2)};
    const auto cloned = mlszh_schemes();
    // Nothing was saved to this file beforehand, so the clone takes the schemes from memory.
    clone_predict_xml(file);
    // The first, a middle and the last type, none of which is the type the schemes were cloned
    // from.
    for (uint8_t t : {0, 7, 20}) {
        cur_lottery_type = t;
        load_predict_xml(file);
        EXPECT_EQ(mlszh_schemes(), cloned) << "type " << int(t);
    }
    cur_lottery_type = 0;
    load_predict_xml(other);
    ASSERT_EQ(mlszh_schemes().size(), 1u);
    EXPECT_EQ(mlszh_schemes()[0].str_fa_name, "其他");
}

TEST_F(predict_xml_test, num_param_reads_short_texts_and_refuses_bad_ones) {
    tmlszh_fa_data p;
    // Values are read by position; fields the text does not reach are set to 0 or false.
    parse_num_param("3\\1\\5", p);
    EXPECT_EQ(p.b_kind, 3);
    EXPECT_EQ(p.b_method, 1);
    EXPECT_EQ(p.i_zb_min, 5);
    EXPECT_EQ(p.i_zb_max, 0);
    EXPECT_FALSE(p.bln_check);
    EXPECT_EQ(p.b_show_ws, 0);
    // The same plan is used again, so the kind of 0 shows that an empty text resets what the call
    // before had set.
    parse_num_param("", p);
    EXPECT_EQ(p.b_kind, 0);

    // One value plus fifty more: 51 are accepted, although a plan uses only nine, and the 52nd is
    // refused.
    std::string fifty_one = "0";
    for (int i = 1; i < 51; ++i) fifty_one += "\\0";
    EXPECT_NO_THROW(parse_num_param(fifty_one, p));
    EXPECT_THROW(parse_num_param(fifty_one + "\\0", p), range_error);
    // The kind is a single byte, so 256 is a number but out of range; text that is no number
    // raises the other error.
    EXPECT_THROW(parse_num_param("256", p), range_error);
    EXPECT_THROW(parse_num_param("1\\x", p), conversion_error);
}

TEST_F(predict_xml_test, bad_number_stops_the_load_with_the_schemes_read_before_it) {
    const std::string file = default_predict_xml_file();
    mlszh_schemes() = {scheme("好", 1), scheme("坏", 1), scheme("后", 1)};
    mlszh_schemes()[1].data[0].str_zb = "marker";
    save_predict_xml(file);
    std::string text = gbk_to_utf8(read_file_bytes(file));
    // Searching on from the marker finds the second scheme's parameters; this relies on str_zb
    // being written before str_num_param.
    const std::size_t bad = text.find("str_num_param", text.find("marker"));
    // Overwrites the first character inside the quotes, so that 0\0\0\200 starts with x.
    text.replace(text.find('"', bad) + 1, 1, "x");
    write_file_atomic(file, utf8_to_gbk(text));

    EXPECT_THROW(load_predict_xml(file), conversion_error);
    // The first scheme stays, the faulty one is not added and the third is never reached.
    ASSERT_EQ(mlszh_schemes().size(), 1u);
    EXPECT_EQ(mlszh_schemes()[0].str_fa_name, "好");
}

TEST_F(predict_xml_test, damaged_file_raises_and_is_not_replaced) {
    const std::string file = default_predict_xml_file();
    write_file_atomic(file, "<predict><cpstyle>");
    mlszh_schemes() = {scheme("内存", 1)};
    EXPECT_THROW(load_predict_xml(file), io_error);
    EXPECT_EQ(mlszh_schemes().size(), 1u);
    // Saving replaces only the current type's node, so it has to read the existing file first and
    // fails on a damaged one rather than losing the other types' schemes.
    EXPECT_THROW(save_predict_xml(file), io_error);
    EXPECT_EQ(read_file_bytes(file), "<predict><cpstyle>");
}

TEST_F(predict_xml_test, missing_nodes_read_as_empty_and_an_empty_cpstyle_changes_nothing) {
    const std::string file = default_predict_xml_file();
    write_file_atomic(file, "<predict><cpstyle/></predict>");
    mlszh_schemes() = {scheme("保留", 1)};
    load_predict_xml(file);
    // With no type nodes at all the load leaves memory alone; below, where type nodes exist but
    // the one for type 9 is missing, the list is emptied.
    EXPECT_EQ(mlszh_schemes().size(), 1u);

    write_file_atomic(file, "<predict><cpstyle><cp0/></cpstyle></predict>");
    cur_lottery_type = 9;
    load_predict_xml(file);
    EXPECT_TRUE(mlszh_schemes().empty());
}

}  // namespace
