// The settings XML layer: GB2312 declaration over GBK bytes, children created on access, typed
// attributes with defaults, and damaged files that raise instead of reading half.
#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/test_folder.h"

// These tests build settings documents through reset, xml_child and xml_write, then compare saved
// bytes or read values back. A document needs reset or load before root can be used, and nested
// xml_child calls walk down from that root. The fixture adds nothing of its own; path() from its
// base places the files.
class xml_document_test : public program_folder_test {};

TEST_F(xml_document_test, saves_gbk_under_a_gb2312_declaration_without_indentation_and_reads_back) {
    xml_document doc;
    doc.reset("zhgl");
    const pugi::xml_node item = xml_child(xml_child(doc.root(), "cpstyle"), "cp0");
    xml_write(item, "str_ssjh_mm", "计划一");
    xml_write(item, "i_ssjh_qs", 20);
    xml_write(item, "bln_ssjh_sort", false);
    doc.save(path("save/a.xml"));

    // The raw bytes are compared, which also fixes the order of attributes as written, the line
    // break after the declaration and the spelling "False" for a false value.
    const std::string bytes = read_file_bytes(path("save/a.xml"));
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n" +
                         utf8_to_gbk("<zhgl><cpstyle><cp0 str_ssjh_mm=\"计划一\" i_ssjh_qs=\"20\" "
                                     "bln_ssjh_sort=\"False\"/></cpstyle></zhgl>"));

    // A second document is loaded so that the values can come only from the file. The defaults
    // passed below differ from the stored values, so a lost attribute would show.
    xml_document back;
    back.load(path("save/a.xml"));
    const pugi::xml_node cp0 = xml_child(xml_child(back.root(), "cpstyle"), "cp0");
    EXPECT_EQ(xml_read_text(cp0, "str_ssjh_mm", ""), "计划一");
    EXPECT_EQ(xml_read_int(cp0, "i_ssjh_qs", 0), 20);
    EXPECT_FALSE(xml_read_bool(cp0, "bln_ssjh_sort", true));
}

TEST_F(xml_document_test, missing_children_are_created_and_missing_attributes_give_defaults) {
    xml_document doc;
    doc.reset("root");
    const pugi::xml_node p = xml_child(xml_child(doc.root(), "cp5"), "ssjh");
    EXPECT_EQ(xml_child_count(doc.root()), 1u);
    EXPECT_EQ(xml_child(xml_child(doc.root(), "cp5"), "ssjh"), p);  // found again, not doubled
    EXPECT_EQ(xml_read_text(p, "a", "x"), "x");
    EXPECT_EQ(xml_read_int(p, "b", 7), 7);
    EXPECT_TRUE(xml_read_bool(p, "c", true));
    // One child exists and index 1 finds none: positions count from 0, and access by position
    // creates nothing, unlike xml_child.
    EXPECT_FALSE(xml_child_at(doc.root(), 1));
}

TEST_F(xml_document_test, attribute_values_that_do_not_convert_raise_conversion_error) {
    xml_document doc;
    doc.reset("root");
    const pugi::xml_node e = doc.root();
    xml_write(e, "n", "12a");
    xml_write(e, "b", "yes");
    xml_write(e, "t", "TRUE");
    xml_write(e, "z", "0");
    // A default stands in for an absent attribute only. "12a" is present and starts with digits,
    // yet it raises instead of giving 12 or 0.
    EXPECT_THROW(xml_read_int(e, "n", 0), conversion_error);
    EXPECT_THROW(xml_read_bool(e, "b", false), conversion_error);
    EXPECT_TRUE(xml_read_bool(e, "t", false));
    EXPECT_FALSE(xml_read_bool(e, "z", true));
}

TEST_F(xml_document_test, a_damaged_file_raises_io_error_naming_it_and_stays_as_it_was) {
    const std::string file = path("save/bad.xml");
    write_file_atomic(file, "<?xml version=\"1.0\"?><zhgl><cpstyle>");
    xml_document doc;
    try {
        doc.load(file);
        FAIL() << "expected io_error";
    } catch (const io_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos);
    }
    // pugixml keeps the part of a tree it parsed before an error, so an empty root shows that the
    // half-read zhgl was dropped.
    EXPECT_FALSE(doc.root());
    EXPECT_EQ(read_file_bytes(file), "<?xml version=\"1.0\"?><zhgl><cpstyle>");
    EXPECT_THROW(doc.load(path("save/missing.xml")), io_error);
}
