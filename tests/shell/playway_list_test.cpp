// The play-way dialog without its widgets: the list file, the split of an entry, the list buttons
// with their messages, and what "确定" accepts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/lottery_types.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/playway_list.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// playway_entries() hands out a reference to one list shared by the whole process, which the tests
// below assign to and swap in. Each test therefore starts by copying the list and ends by putting
// the copy back; without that, entries loaded from one test's folder would still be there for the
// next.
class playway_list_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        saved_ = playway_entries();
    }
    void TearDown() override {
        playway_entries() = saved_;
        program_folder_test::TearDown();
    }
    std::vector<std::string> saved_;
    recording_messages rec;
};

TEST_F(playway_list_test, the_first_load_creates_the_file_with_the_original_play_way_of_the_current_type) {
    const int main_before = type_main_count, extra_before = type_extra_count;
    // Six main and one extra position must come out as "123456+7": the numbering runs on across
    // the plus sign instead of starting again at 1.
    type_main_count = 6;
    type_extra_count = 1;
    load_playway_list();
    // The two counts are globals that the fixture does not save, so the test puts them back
    // itself, directly after the load that reads them.
    type_main_count = main_before;
    type_extra_count = extra_before;
    EXPECT_EQ(read_file_bytes(path("save/cpplaywayset.cps")), utf8_to_gbk("原始玩法      123456+7") + "\r\n");
    EXPECT_EQ(playway_entries(), (std::vector<std::string>{"原始玩法      123456+7"}));
}

TEST_F(playway_list_test, an_existing_file_is_read_and_written_back_in_list_order) {
    // The last line has no line end and must still be read as an entry. The file holds GBK with
    // CRLF, while the list in memory is UTF-8.
    write_file_atomic(path("save/cpplaywayset.cps"), utf8_to_gbk("前区      12345\r\n后区      67\nA 1"));
    load_playway_list();
    EXPECT_EQ(playway_entries(), (std::vector<std::string>{"前区      12345", "后区      67", "A 1"}));
    // Swapping the first and last entries in memory shows that saving follows the order of the
    // list and not that of the file. The entry that had no line end gets one on the way out.
    std::swap(playway_entries()[0], playway_entries()[2]);
    save_playway_list();
    EXPECT_EQ(read_file_bytes(path("save/cpplaywayset.cps")),
              utf8_to_gbk("A 1\r\n后区      67\r\n前区      12345\r\n"));
}

TEST(playway_entry, splits_at_the_first_blank) {
    const struct {
        const char* entry;
        const char* name;
        const char* site;
    } cases[] = {
        {"原始玩法      123456", "原始玩法", "123456"},
        {"前区 玩法      123", "前区", "玩法      123"},  // a blank in the name moves the rest into the positions
        {"123456+7", "", "123456+7"},
        {" 12", "", "12"},
    };
    // The run of blanks after the name belongs to neither part, so six blanks leave "123456"
    // without leading ones. With no blank at all the text counts as positions and the name is
    // empty; a blank at the very start gives an empty name too.
    for (const auto& c : cases) {
        const playway_parts p = split_playway_entry(c.entry);
        EXPECT_EQ(p.name, c.name) << c.entry;
        EXPECT_EQ(p.site, c.site) << c.entry;
    }
}

class playway_model_test : public ::testing::Test {
protected:
    std::vector<std::string> entries{"原始玩法      123456", "前五      12345", "蓝球      7"};
    // The model works on the fixture's own vector, which is why the tests can read its edits from
    // entries. It must stay declared after entries, because members are initialised in the order
    // of their declaration.
    playway_dialog_model model{entries};
    recording_messages rec;
};

TEST_F(playway_model_test, the_current_positions_select_their_entry) {
    // The match is made on the positions part alone: "12345" is found in the second entry, index
    // 1, and the name edit is then filled from that entry.
    model.start({"12345"});
    EXPECT_EQ(model.selected(), 1);
    EXPECT_EQ(model.name, "前五");
    EXPECT_EQ(model.site, "12345");
}

TEST_F(playway_model_test, positions_without_an_entry_go_into_the_edit_alone) {
    // A name set beforehand shows that a start without a match leaves the name edit alone and does
    // not clear it.
    model.name = "旧名";
    model.start({"135"});
    EXPECT_EQ(model.selected(), -1);
    EXPECT_EQ(model.name, "旧名");
    EXPECT_EQ(model.site, "135");
}

TEST_F(playway_model_test, list_buttons_without_a_selection_say_so_and_change_nothing) {
    const std::vector<std::string> before = entries;
    EXPECT_FALSE(model.modify());
    EXPECT_FALSE(model.remove());
    EXPECT_FALSE(model.move_up());
    EXPECT_FALSE(model.move_down());
    // One message for each refused call, in the order of the calls, so a button that used another
    // button's text would show here.
    EXPECT_EQ(rec.texts(),
              (std::vector<std::string>{"请先在左边列表中选中要修改的条目！", "请先在左边列表中选中要删除的条目！",
                                        "请先在左边列表中选中要上移的条目！", "请先在左边列表中选中要下移的条目！"}));
    EXPECT_EQ(entries, before);
}

TEST_F(playway_model_test, moving_keeps_the_entry_selected_and_stops_at_the_ends) {
    model.select(0);
    // Moving up from index 0 returns true without a message, although nothing moves. False is kept
    // for the case of no selection.
    EXPECT_TRUE(model.move_up());
    EXPECT_EQ(entries[0], "原始玩法      123456");
    EXPECT_TRUE(model.move_down());
    EXPECT_EQ(entries[1], "原始玩法      123456");
    EXPECT_EQ(model.selected(), 1);
    // The entry goes from index 1 to 2 here. The call after it finds it in last place, leaves the
    // order alone and still returns true.
    EXPECT_TRUE(model.move_down());
    EXPECT_TRUE(model.move_down());  // last already
    EXPECT_EQ(entries, (std::vector<std::string>{"前五      12345", "蓝球      7", "原始玩法      123456"}));
    EXPECT_EQ(model.selected(), 2);
    EXPECT_TRUE(rec.texts().empty());
}

TEST_F(playway_model_test, add_modify_and_delete_join_the_trimmed_edits_with_six_blanks) {
    model.name = "  后三 ";
    model.site = " 456 ";
    model.add();
    EXPECT_EQ(entries.back(), "后三      456");
    // Adding does not select the new entry, so modify and remove need a select first.
    EXPECT_EQ(model.selected(), -1);
    model.select(0);
    // Only the positions are set. The name in the modified entry comes from select(0), which
    // replaced the "  后三 " typed earlier.
    model.site = "1234";
    EXPECT_TRUE(model.modify());
    EXPECT_EQ(entries[0], "原始玩法      1234");
    EXPECT_TRUE(model.remove());
    // Three entries at the start, one added and one removed make three again. The removal also
    // clears the selection, so a second remove cannot hit the entry that moved up.
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "前五      12345");
    EXPECT_EQ(model.selected(), -1);
}

TEST_F(playway_model_test, ok_needs_positions_that_a_rebuild_can_use) {
    const struct {
        const char* site;
        const char* message;  // empty: accepted
    } cases[] = {
        {"   ", "数据位置文本框内不能为空!"},
        {"", "数据位置文本框内不能为空!"},
        {"12a", playway_bad_site_text},
        {"12345678", playway_bad_site_text},
        {"1+2+3", playway_bad_site_text},
        {" 123456+7 ", ""},
        {"7", ""},
    };
    for (const auto& c : cases) {
        // The recorded texts pile up, so they are dropped before each case; otherwise an accepted
        // case would show the message of the one before it.
        rec.clear();
        model.site = c.site;
        EXPECT_EQ(model.accept(), std::string(c.message).empty()) << c.site;
        EXPECT_EQ(rec.texts(),
                  std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.site;
    }
    model.name = " 名 ";
    model.site = " 123456+7 ";
    // The blanks around the positions are cut off in the result, so a caller gets them ready for
    // use.
    EXPECT_EQ(model.result().site, "123456+7");
    EXPECT_EQ(model.result().name, " 名 ");  // the name is taken as the user left it
}

}  // namespace
