// Condition groups as text: the stored formula and caption, reading them back for editing, the
// .fz file of the group dialog and the formulas of its studies.
#include "combination/condition_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "condition_builders.h"
#include "platform/errors.h"

namespace {

// Checks that a condition group survives the trip from members and settings to stored text and
// back. group_entry packs the member formulas and the range into one combine_cond formula and puts
// the names and marks into the caption, and read_group_entry has to recover the parts from those
// two texts. The round trip helper writes, reads and writes again, so a loss on either side shows.
// The remaining tests cover damaged text, the study formulas and the .fz file, where bad input
// raises a conversion_error that names the line.
std::vector<tselfzbnode> example_members() {
    return {indicator("z_hz", {90, 91}, "和值"), indicator("z_kd", {20, 21, 22}, "跨度")};
}

// The range ends are text, not numbers, so a test can pass blanks through them. Each call returns
// a fresh object that the caller may change.
group_settings example_settings() {
    return {.name = "A", .from = "0", .to = "1", .retain = true, .total_tolerance = true};
}

TEST(condition_group, builds_the_stored_group_of_its_members) {
    const tselfzbnode e = group_entry(example_members(), example_settings());
    EXPECT_EQ(e.formula, "combine_cond(in(z_hz,90,91),in(z_kd,20,21,22),0,1)");
    EXPECT_EQ(e.caption, "E|0-1,K-A{[和值],[跨度]},容错");
    // The stored value carries the direction: 1 for a group that retains, marked K in the caption,
    // and 0 for one that removes, marked D.
    EXPECT_EQ(e.values, (value_list{1}));
    EXPECT_EQ(e.tolerance, 1);

    group_settings removing = example_settings();
    removing.retain = false;
    removing.total_tolerance = false;
    removing.from = " 1 ";  // the formula takes the range trimmed, the caption as typed
    const tselfzbnode d = group_entry(example_members(), removing);
    EXPECT_EQ(d.values, (value_list{0}));
    EXPECT_EQ(d.caption, "E| 1 -1,D-A{[和值],[跨度]}");
    EXPECT_EQ(d.formula, "combine_cond(in(z_hz,90,91),in(z_kd,20,21,22),1,1)");
    EXPECT_EQ(d.tolerance, 0);
}

// Range ends are not compared directly. They appear in both the formula and the caption, so the
// second writing covers them.
void expect_round_trip(const std::vector<tselfzbnode>& members, const group_settings& settings) {
    const tselfzbnode stored = group_entry(members, settings);
    const group_read read = read_group_entry(stored);
    // Stops before the loop when the counts differ, since the loop indexes both lists by the same
    // position.
    ASSERT_EQ(read.members.size(), members.size()) << stored.formula;
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(read.members[i].formula, members[i].formula);
        EXPECT_EQ(read.members[i].caption, members[i].caption);
        EXPECT_EQ(read.members[i].values, members[i].values);
    }
    EXPECT_EQ(read.settings.name, settings.name);
    EXPECT_EQ(read.settings.retain, settings.retain);
    EXPECT_EQ(read.settings.total_tolerance, settings.total_tolerance);
    const tselfzbnode again = group_entry(read.members, read.settings);
    EXPECT_EQ(again.formula, stored.formula);
    EXPECT_EQ(again.caption, stored.caption);
    EXPECT_EQ(again.values, stored.values);
    EXPECT_EQ(again.tolerance, stored.tolerance);
}

TEST(condition_group, a_group_reads_back_byte_exact) {
    // The simple group goes first. The awkward members then show that commas inside a call such as
    // max(z_num1,ref(z_hz,2)) do not split a member, and that K- or D- inside a caption is not
    // taken for the group's own mark.
    expect_round_trip(example_members(), example_settings());
    // Calls with several arguments inside a member, a member without values, a 滤除 group whose
    // member captions hold the kind marks.
    const std::vector<tselfzbnode> awkward = {
        indicator("max(z_num1,ref(z_hz,2))%10", {3, 4}, "最大,余数"),
        indicator("e_hmzh(0,3,17)", {}, "号码组03,17的命中个数"),
        indicator("if(z_hz>100,z_kd,z_ac)", {-1, 0, 12}, "K-跨度 D-值"),
    };
    expect_round_trip(awkward, {.name = "两组", .from = "1", .to = "2", .retain = false, .total_tolerance = false});
    expect_round_trip(awkward, {.name = "", .from = "0", .to = "3", .retain = true, .total_tolerance = true});
}

TEST(condition_group, a_removing_group_reads_back_as_removing) {
    // The range is left unset and reads back as 0 to 0. The round trip helper would not fit here,
    // because it expects the name back with its blanks.
    const tselfzbnode stored = group_entry(example_members(), {.name = "B  ", .retain = false});
    const group_read read = read_group_entry(stored);
    EXPECT_FALSE(read.settings.retain);
    EXPECT_EQ(read.settings.name, "B");  // trailing blanks go
    EXPECT_EQ(read.settings.from, "0");
    EXPECT_EQ(read.settings.to, "0");
}

TEST(condition_group, a_text_not_of_the_form_reads_what_it_can) {
    // The formula lacks its closing bracket and the caption has an unknown mark and one name for
    // two members. The trailing 1,2 is still read as the range and not as members.
    const group_read read = read_group_entry(indicator("combine_cond(z_hz>100,in(z_kd,5),1,2", {1}, "E|1-2,K-x{[a]"));
    ASSERT_EQ(read.members.size(), 2u);
    EXPECT_EQ(read.members[0].formula, "z_hz>100");
    EXPECT_TRUE(read.members[0].values.empty());
    EXPECT_EQ(read.members[1].caption, "z_kd");  // no caption left: the formula
    EXPECT_EQ(read.settings.to, "2");
}

TEST(condition_group, studies_count_the_failing_members) {
    const std::vector<tselfzbnode> members = example_members();
    EXPECT_EQ(error_count_formula(members), "combine_count(in(z_hz,90,91),in(z_kd,20,21,22),0,0)");
    EXPECT_EQ(error_count_caption(members), "[和值],[跨度] 共2个条件的容错助手(即错误个数))");
    // With no members the argument list starts at the range, without a stray comma.
    EXPECT_EQ(error_count_formula({}), "combine_count(0,0)");
    // The blanks around the range ends are dropped here, unlike in the stored caption, which keeps
    // them as typed.
    EXPECT_EQ(history_caption(members, " 0", "1 "), "[和值],[跨度] 0<=组内容错<=1 历史对错(0代表错误,1代表正确)");
}

TEST(condition_group, the_fz_file_holds_the_dialog_and_reads_back) {
    // lines and members run in parallel: entry i of one belongs to entry i of the other, and the
    // file writes them as a pair.
    group_file g{.settings = {.name = "我的 分组", .from = "1", .to = "2", .retain = false, .total_tolerance = true},
                 .lines = {"和 值 取值: 90 91 ", "空 取值: "},
                 .members = {indicator("z_hz", {90, 91}, "和 值"), indicator("z_kd", {}, "空")}};
    // The header is five lines: name, tolerance, retain, from, to. A member without values still
    // ends in a backslash, so its line keeps three fields.
    const std::string text = fz_file_text(g);
    EXPECT_EQ(
        text,
        "我的 分组\r\n1\r\n0\r\n1\r\n2\r\n和 值 取值: 90 91 \r\n和 值\\z_hz\\90,91\r\n空 取值: \r\n空\\z_kd\\\r\n");
    const group_file read = read_fz_text(text);
    EXPECT_EQ(read.settings.name, g.settings.name);
    EXPECT_TRUE(read.settings.total_tolerance);
    EXPECT_FALSE(read.settings.retain);
    EXPECT_EQ(read.settings.from, "1");
    EXPECT_EQ(read.lines, g.lines);
    ASSERT_EQ(read.members.size(), 2u);
    EXPECT_EQ(read.members[0].caption, "和 值");
    EXPECT_EQ(read.members[0].values, (value_list{90, 91}));
    EXPECT_TRUE(read.members[1].values.empty());
    EXPECT_EQ(fz_file_text(read), text);
    EXPECT_EQ(read_fz_text("a\n0\n1\n0\n0\n").members.size(), 0u);  // LF line ends, no members
}

TEST(condition_group, a_malformed_fz_file_is_refused_naming_its_line) {
    // In order: a member line with one separator too few, a value that is not a number, a range
    // start that is not a number, and a list line without its member line, where the line named is
    // the absent seventh.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"a\r\n0\r\n1\r\n0\r\n0\r\nline\r\ncaption\\formula\r\n", "第7行"},
        {"a\r\n0\r\n1\r\n0\r\n0\r\nline\r\nc\\z_hz\\1,x\r\n", "第7行"},
        {"a\r\n0\r\n1\r\nzero\r\n0\r\n", "第4行"},
        {"a\r\n0\r\n1\r\n0\r\n0\r\nline\r\n", "第7行"},
    };
    for (const auto& [text, line] : bad) {
        try {
            read_fz_text(text);
            // Reached when nothing was thrown. It records the failure and lets the remaining texts
            // be tried.
            ADD_FAILURE() << text;
        } catch (const conversion_error& e) {
            EXPECT_NE(std::string(e.what()).find(line), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(fz_file_name("g"), "g.fz");
    // The name already contains .fz, though not at its end, and is left as it is.
    EXPECT_EQ(fz_file_name("g.fz.bak"), "g.fz.bak");
}

}  // namespace
