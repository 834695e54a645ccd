// Indicator-set files (system and own sets) and the recursive folder deletion.
#include "store/indicator_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder_delete.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Plain copy of one entry, so that expected entries can be written as brace lists in the order of
// the file's lines.
struct entry_row {
    std::string caption;
    std::string code;
};

// Stops at entry_count, not at the size of entries, because the count decides which entries belong
// to the set.
std::vector<entry_row> entries_of(const tzbcollect_node& set) {
    std::vector<entry_row> out;
    for (int32_t i = 0; i < set.entry_count; ++i) out.push_back({set.entries[i].caption, set.entries[i].code});
    return out;
}

bool operator==(const entry_row& a, const entry_row& b) { return a.caption == b.caption && a.code == b.code; }

// GoogleTest finds this through argument-dependent lookup and prints caption and code on a
// mismatch; without it the failure would show raw bytes.
void PrintTo(const entry_row& e, std::ostream* os) { *os << "(" << e.caption << ", " << e.code << ")"; }

// A file text with one set holding n entries.
std::string set_with_entries(const std::string& name, int n) {
    // For n = 2 the text is the header and the lines "指标0 z_0" and "指标1 z_1". It is UTF-8, so
    // tests that store it as a file convert it first.
    std::string text = "<<<" + name + "\r\n";
    for (int i = 0; i < n; ++i) text += "指标" + std::to_string(i) + " z_" + std::to_string(i) + "\r\n";
    return text;
}

}  // namespace

// Fixes the play way at 6 main and 1 extra number, which selects syszbcollect_p61.zbc, and gives
// back the global state after each test.
class indicator_set_files : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        work_main_count = 6;
        work_extra_count = 1;
    }
    // The counts and indicator_sets are globals of the whole test program, so anything left in
    // them would reach the tests that run later.
    void TearDown() override {
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        indicator_sets = tzbcollect{};
        program_folder_test::TearDown();
    }
    // Converts the UTF-8 literals to GBK, the encoding in which the loaders expect these files.
    void write_gbk(const std::string& relative, const std::string& utf8) {
        write_file_atomic(path(relative), utf8_to_gbk(utf8));
    }
    int saved_main_ = 0;
    int saved_extra_ = 0;
};

TEST(indicator_set_text, lines_give_sets_and_entries) {
    // The sample ends its lines with CRLF, a lone LF and a lone CR, and each of them has to end a
    // line. The blank line gives no entry.
    const auto sets = parse_indicator_sets(
        "和值 z_hz\r\n"  // before the first set: ignored
        "<<<常用\r\n"
        "和值 z_hz\r\n"
        "  跨度    z_kd  \r\n"  // trimmed, split at the first blank, code trimmed
        "\r\n"
        "z_ac\n"                    // no blank: caption and code are the whole line
        "奇偶 比 z_jo\r\n"          // split at the first blank only
        "<<<\r\n"                   // a set with an empty name
        "前缀<<<第二组\r"           // the name is the text after "<<<"
        "\t质数个数\tz_zs\t\r\n");  // tabs are trimmed at the ends but do not split
    // Stops on a wrong number of sets, since the checks below index sets[0] to sets[2].
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "常用");
    EXPECT_EQ(entries_of(sets[0]),
              (std::vector<entry_row>{{"和值", "z_hz"}, {"跨度", "z_kd"}, {"z_ac", "z_ac"}, {"奇偶", "比 z_jo"}}));
    EXPECT_EQ(sets[1].name, "");
    EXPECT_EQ(sets[1].entry_count, 0);
    EXPECT_EQ(sets[2].name, "第二组");
    EXPECT_EQ(entries_of(sets[2]), (std::vector<entry_row>{{"质数个数\tz_zs", "质数个数\tz_zs"}}));
}

TEST(indicator_set_text, two_hundred_entries_fit_and_one_more_is_a_range_error) {
    EXPECT_EQ(parse_indicator_sets(set_with_entries("满", 200))[0].entry_count, 200);
    EXPECT_THROW(parse_indicator_sets(set_with_entries("满", 201)), range_error);
    tzbcollect_node node;
    for (int i = 0; i < 200; ++i) node.add("c", "n");
    // The limit also holds for entries added by code, and the refused call leaves the count at
    // 200.
    EXPECT_THROW(node.add("c", "n"), range_error);
    EXPECT_EQ(node.entry_count, 200);
}

TEST(indicator_set_text, writer_puts_header_then_caption_four_blanks_code) {
    tzbcollect_node set;
    set.name = "常用";
    // add takes the code first and the caption second, the reverse of their order on the written
    // line.
    set.add("z_hz", "和值");
    set.add("z_kd", "跨度");
    // The second set has no name and no entries. It is still written, as a bare "<<<" line, which
    // the parser reads back as a set.
    const std::vector<tzbcollect_node> sets{set, tzbcollect_node{}};
    EXPECT_EQ(indicator_sets_text(sets), "<<<常用\r\n和值    z_hz\r\n跨度    z_kd\r\n<<<\r\n");
}

TEST_F(indicator_set_files, system_sets_come_from_the_file_of_the_play_way) {
    // The digits in the file name are the two counts: 6 and 1 give p61, 5 and 0 give p50. The
    // files hold one and two sets, so loading the wrong one would show in the count. The entry
    // lines use one blank and four blanks, and both must read alike.
    write_gbk("database/syszbcollect_p61.zbc", "<<<常用\r\n和值 z_hz\r\n跨度    z_kd\r\n");
    write_gbk("database/syszbcollect_p50.zbc", "<<<五码\r\n奇数个数 z_js\r\n<<<空\r\n");
    recording_messages rec;
    ASSERT_TRUE(load_sys_indicator_sets());
    ASSERT_EQ(indicator_sets.system_count, 1);
    EXPECT_EQ(indicator_sets.system_sets[0].name, "常用");
    EXPECT_EQ(entries_of(indicator_sets.system_sets[0]), (std::vector<entry_row>{{"和值", "z_hz"}, {"跨度", "z_kd"}}));

    // Switches the play way without clearing the sets. The next load has to replace the earlier
    // result; if it added to it, the count would be 3.
    work_main_count = 5;
    work_extra_count = 0;
    EXPECT_EQ(sys_indicator_sets_file_name(), path("database/syszbcollect_p50.zbc"));
    ASSERT_TRUE(load_sys_indicator_sets());
    ASSERT_EQ(indicator_sets.system_count, 2);
    EXPECT_EQ(indicator_sets.system_sets[0].name, "五码");
    EXPECT_EQ(indicator_sets.system_sets[1].name, "空");
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(indicator_set_files, missing_files_give_their_messages_and_drop_the_old_sets) {
    // Puts a set in both lists, so the failed loads have something to drop.
    indicator_sets.add_system_set("旧").add("z_hz", "和值");
    indicator_sets.add_own_set("旧");
    recording_messages rec;
    EXPECT_FALSE(load_sys_indicator_sets());
    EXPECT_FALSE(load_own_indicator_sets());
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"缺少系统指标集的相关文件。", "缺少自定义指标集的相关文件。"}));
    EXPECT_EQ(indicator_sets.system_count, 0);
    EXPECT_EQ(indicator_sets.own_count, 0);
    EXPECT_TRUE(live_sets(indicator_sets.system_sets, indicator_sets.system_count).empty());
}

TEST_F(indicator_set_files, own_sets_round_trip_in_gbk_with_crlf) {
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    // The reference a is finished with before the next add_own_set, so the test does not depend on
    // whether sets move when the list grows.
    auto& a = indicator_sets.add_own_set("我的组");
    a.add("z_hz", "和值");
    a.add("z_kd", "跨度");
    indicator_sets.add_own_set("").add("c_fq_0_3_1", "一区个数");
    // The result tells whether some character had no GBK form, so false is the good outcome here.
    // It does not mean that nothing was written.
    EXPECT_FALSE(save_own_indicator_sets());
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc")),
              utf8_to_gbk("<<<我的组\r\n和值    z_hz\r\n跨度    z_kd\r\n<<<\r\n一区个数    c_fq_0_3_1\r\n"));

    // Keeps a copy and empties the global, so the sets compared below can only have come from the
    // file.
    const tzbcollect before = indicator_sets;
    indicator_sets = tzbcollect{};
    recording_messages rec;
    ASSERT_TRUE(load_own_indicator_sets());
    ASSERT_EQ(indicator_sets.own_count, 2);
    EXPECT_EQ(indicator_sets.own_sets[0], before.own_sets[0]);
    EXPECT_EQ(indicator_sets.own_sets[1], before.own_sets[1]);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(indicator_set_files, character_without_gbk_form_is_reported_by_the_save) {
    indicator_sets.own_sets.clear();
    indicator_sets.own_count = 0;
    // The emoji has no GBK code, so the save returns true; the loss is reported by the result, not
    // by an exception.
    indicator_sets.add_own_set("组😀").add("z_hz", "和值");
    EXPECT_TRUE(save_own_indicator_sets());
}

TEST_F(indicator_set_files, damaged_system_file_loads_nothing_and_says_which_set) {
    // The first set is sound and the second has 201 entries, one too many. Loading is all or
    // nothing: 好组 must not be left behind as a partial result.
    const std::string bytes = utf8_to_gbk("<<<好组\r\n和值 z_hz\r\n" + set_with_entries("大组", 201));
    write_file_atomic(path("database/syszbcollect_p61.zbc"), bytes);
    indicator_sets.add_system_set("旧");
    recording_messages rec;
    EXPECT_FALSE(load_sys_indicator_sets());
    EXPECT_EQ(indicator_sets.system_count, 0);
    EXPECT_TRUE(indicator_sets.system_sets.empty());
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("系统指标集文件有误"), std::string::npos);
    EXPECT_NE(rec.texts()[0].find("大组"), std::string::npos);
    EXPECT_EQ(read_file_bytes(path("database/syszbcollect_p61.zbc")), bytes);
}

TEST_F(indicator_set_files, damaged_own_file_is_not_overwritten_unless_the_sets_change) {
    const std::string bytes = utf8_to_gbk("<<<好组\r\n和值 z_hz\r\n" + set_with_entries("大组", 201));
    write_file_atomic(path("save/selfzbcollect.zbc"), bytes);
    recording_messages rec;
    EXPECT_FALSE(load_own_indicator_sets());
    EXPECT_EQ(indicator_sets.own_count, 0);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_NE(rec.texts()[0].find("自定义指标集文件有误"), std::string::npos);

    // The close path leaves the damaged file alone while nothing changed.
    EXPECT_FALSE(own_indicator_sets_changed());
    // The failed load makes the empty list the state to compare with, so closing sees no change.
    // Without that, closing would replace the user's file with an empty one.
    EXPECT_FALSE(save_own_indicator_sets_if_changed());
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc")), bytes);
    EXPECT_FALSE(file_exists(path("save/selfzbcollect.zbc.bak")));

    // Once the user adds a set it is saved, and the damaged file is kept beside it.
    indicator_sets.add_own_set("新组").add("z_hz", "和值");
    EXPECT_TRUE(own_indicator_sets_changed());
    EXPECT_TRUE(save_own_indicator_sets_if_changed());
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc.bak")), bytes);
    // Only the new set is in the file. 好组 was not taken over from the damaged file and survives in
    // the .bak alone.
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc")), utf8_to_gbk("<<<新组\r\n和值    z_hz\r\n"));
    // A save makes the saved sets the new state to compare with, so a second close would write
    // nothing.
    EXPECT_FALSE(own_indicator_sets_changed());
}

TEST_F(indicator_set_files, missing_own_file_is_written_on_close_so_it_is_reported_once) {
    recording_messages rec;
    EXPECT_FALSE(load_own_indicator_sets());
    EXPECT_TRUE(rec.saw("缺少自定义指标集的相关文件。"));
    // Unlike a damaged file, a missing one counts as a change even with no sets, so an empty file
    // is created.
    EXPECT_TRUE(save_own_indicator_sets_if_changed());
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc")), "");
    rec.clear();
    // An empty file is valid: it loads as no sets, without a message, and leaves nothing to save.
    EXPECT_TRUE(load_own_indicator_sets());
    EXPECT_TRUE(rec.log.empty());
    EXPECT_FALSE(save_own_indicator_sets_if_changed());
}

TEST_F(indicator_set_files, changed_tracks_edits_since_the_last_load_or_save) {
    write_gbk("save/selfzbcollect.zbc", "<<<组\r\n和值 z_hz\r\n");
    ASSERT_TRUE(load_own_indicator_sets());
    EXPECT_FALSE(own_indicator_sets_changed());
    // The edit goes straight into the global and no call marks it as a change, so the check has to
    // compare contents. That is why putting the old caption back makes it false again.
    indicator_sets.own_sets[0].entries[0].caption = "和";
    EXPECT_TRUE(own_indicator_sets_changed());
    indicator_sets.own_sets[0].entries[0].caption = "和值";
    EXPECT_FALSE(own_indicator_sets_changed());
    indicator_sets.own_count = 0;  // the manager deleted the set
    // Only the count dropped and the set still lies in own_sets, so both the comparison and the
    // save must go by own_count.
    EXPECT_TRUE(own_indicator_sets_changed());
    EXPECT_TRUE(save_own_indicator_sets_if_changed());
    EXPECT_EQ(read_file_bytes(path("save/selfzbcollect.zbc")), "");
    EXPECT_FALSE(own_indicator_sets_changed());
}

TEST_F(indicator_set_files, count_beyond_the_array_is_a_range_error_on_save) {
    indicator_sets.own_sets.clear();
    // Claims one set while the array holds none. The error has to come before the file is created,
    // since none may exist afterwards.
    indicator_sets.own_count = 1;
    EXPECT_THROW(save_own_indicator_sets(), range_error);
    EXPECT_FALSE(file_exists(path("save/selfzbcollect.zbc")));
}

// Gives the deletion tests a program folder whose save and database folders show that nothing
// beside the target was removed.
class folder_tree : public program_folder_test {};

TEST_F(folder_tree, nested_folders_leave_nothing_behind) {
    namespace fs = std::filesystem;
    const fs::path root = path("updt");
    // Mixes depth, an empty folder and a hidden name, because a folder can be removed only after
    // everything inside it is gone.
    fs::create_directories(root / "a" / "b" / "c");
    fs::create_directories(root / "empty");
    for (const auto& f : {root / "x.dll", root / "a" / "y.txt", root / "a" / "b" / "c" / ".hidden"})
        std::ofstream(f) << "x";
    fs::permissions(root / "a" / "y.txt", fs::perms::owner_read);  // read-only files go too
    delete_folder_tree(path("updt"));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(path("save")));
}

TEST_F(folder_tree, links_are_removed_not_followed) {
    namespace fs = std::filesystem;
    fs::create_directories(path("outside"));
    std::ofstream(path("outside/keep.txt")) << "keep";
    fs::create_directories(path("updt"));
    // One link leads to a folder and one to a file. Only the links may go; following the folder
    // link would delete keep.txt.
    fs::create_directory_symlink(path("outside"), path("updt/link"));
    fs::create_symlink(path("outside/keep.txt"), path("updt/file_link"));
    delete_folder_tree(path("updt\\"));  // a '\' counts as '/'
    EXPECT_FALSE(fs::exists(path("updt")));
    EXPECT_EQ(read_file_bytes(path("outside/keep.txt")), "keep");
}

TEST_F(folder_tree, missing_empty_or_root_paths_do_nothing) {
    delete_folder_tree(path("nothing"));
    delete_folder_tree("");
    // This is the root of the file system, and "\\" means the same once a backslash counts as a
    // slash. Both must be turned away before any deletion starts, or the test would remove files
    // of the machine it runs on.
    delete_folder_tree("/");
    delete_folder_tree("\\");
    EXPECT_TRUE(std::filesystem::exists(path("database")));
}
