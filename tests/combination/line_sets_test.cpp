// 交集运算: the four ways of combining files with duplicate lines, what counts as an equal line, the
// dialog's file list, a missing file, and the result handed to the bet list only
// when every line reads.
#include <filesystem>
#include <string>
#include <vector>

#include "combination/line_sets.h"
#include "combination/zh_model.h"
#include "shell/desktop.h"
#include "combination_fixture.h"
#include "scratch_folder.h"
#include "platform/files.h"
#include "support/store/scoped_registration.h"

namespace {

using lines = std::vector<std::string>;

// combine_lines changes its first argument in place. Taking r by value gives it a copy, so the
// same input can be used for several modes.
lines combined(lines r, const lines& b, line_set_mode mode) {
    combine_lines(r, b, mode);
    return r;
}

// Each mode runs twice, a with itself and a with b. The first run shows the duplicate rules most
// plainly: intersection and union give a back with both its "01 02" lines, difference leaves
// nothing, and concatenation gives 4 + 4 = 8 lines.
TEST(line_sets, the_four_ways_keep_their_growth_and_duplicate_rules) {
    const lines a{"01 02", "03 04", "01 02", "05 06"};
    const lines b{"03 04", "07 08", "07 08", "01 02"};
    struct row {
        line_set_mode mode;
        lines self;   // a with a
        lines other;  // a with b
    };
    const row table[] = {
        {line_set_mode::intersection, a, {"01 02", "03 04", "01 02"}},
        // R grows as lines are added: b's repeated line is added once; R's own duplicates stay.
        {line_set_mode::union_of, a, {"01 02", "03 04", "01 02", "05 06", "07 08"}},
        {line_set_mode::difference, {}, {"05 06"}},
        {line_set_mode::concatenation,
         {"01 02", "03 04", "01 02", "05 06", "01 02", "03 04", "01 02", "05 06"},
         {"01 02", "03 04", "01 02", "05 06", "03 04", "07 08", "07 08", "01 02"}},
    };
    for (const row& t : table) {
        // Adds the number of the mode to a failure message, since the expectations below are
        // shared by all rows of the table.
        SCOPED_TRACE(static_cast<int>(t.mode));
        EXPECT_EQ(combined(a, a, t.mode), t.self);
        EXPECT_EQ(combined(a, b, t.mode), t.other);
    }
    EXPECT_EQ(combined({"x"}, {"x"}, line_set_mode::union_of), lines{"x"});
    EXPECT_EQ(combined({"x"}, {"x"}, line_set_mode::concatenation), (lines{"x", "x"}));
}

TEST(line_sets, letters_match_in_any_case_and_blanks_count) {
    // The trailing blank makes "ab 01 " a different line, so it drops out. A match keeps the
    // spelling of the first list: "Ab 01", not "aB 01".
    EXPECT_EQ(combined({"Ab 01", "ab 01 ", "甲乙"}, {"aB 01", "甲乙"}, line_set_mode::intersection),
              (lines{"Ab 01", "甲乙"}));
    // "AB" and "aB" both equal the "Ab" already there; only "ab " with its blank is new.
    EXPECT_EQ(combined({"Ab"}, {"AB", "ab ", "aB"}, line_set_mode::union_of), (lines{"Ab", "ab "}));
    // An empty line is compared like any other: a single one in the second list removes both from
    // the first.
    EXPECT_EQ(combined({"", "a", ""}, {""}, line_set_mode::difference), lines{"a"});
}

TEST(line_sets, the_file_list_moves_entries_and_keeps_them_selected) {
    line_set_state s;
    s.add("a");
    s.add("b");
    s.add("c");
    // The index is passed by reference and follows the entry as it moves, so repeated calls keep
    // pushing the same file. Here "c" goes from 2 up to 0 and back to 2.
    int selected = 2;
    s.move_up(selected);
    EXPECT_EQ(s.files, (lines{"a", "c", "b"}));
    EXPECT_EQ(selected, 1);
    s.move_up(selected);
    s.move_up(selected);  // the first stays first
    EXPECT_EQ(s.files, (lines{"c", "a", "b"}));
    EXPECT_EQ(selected, 0);
    s.move_down(selected);
    s.move_down(selected);
    s.move_down(selected);  // the last stays last
    EXPECT_EQ(s.files, (lines{"a", "b", "c"}));
    EXPECT_EQ(selected, 2);
    // -1 stands for no selection, and move_up, modify and remove all leave the list alone for it.
    // The two calls with a real index then turn a, b, c into a, x, c and finally x, c.
    selected = -1;
    s.move_up(selected);
    s.modify(-1, "x");
    s.remove(-1);
    s.modify(1, "x");
    s.remove(0);
    EXPECT_EQ(s.files, (lines{"x", "c"}));
}

class line_set_files_test : public combination_fixture {
protected:
    // Returns the full path, so the result can be handed straight to line_set_state::add.
    std::string write(const std::string& name, const std::string& text) {
        write_file_atomic(files(name), text);
        return files(name);
    }
    std::vector<std::string> sounds;
    scratch_folder files;
    // Records the names of sounds in place of playing them. The lambda writes to sounds, so this
    // member must stay declared after it: members are destroyed in reverse order, and the slot has
    // to go before the vector.
    scoped_slot<std::function<void(const std::string&)>> sound{desktop().play_sound,
                                                               [this](const std::string& s) { sounds.push_back(s); }};
};

TEST_F(line_set_files_test, files_combine_in_list_order_and_a_missing_one_changes_nothing) {
    line_set_state s;
    // The two files differ in form on purpose: one has CRLF line ends and a repeated line, the
    // other has a bare LF and no line end after its last line. Both must split into the same kind
    // of lines. No mode is set, so the first start runs the default, an intersection.
    s.add(write("a.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n01 02 03 04 05 06\r\n"));
    s.add(write("b.txt", "01 02 03 04 05 06\n13 14 15 16 17 18"));
    s.start();
    EXPECT_EQ(s.result, (lines{"01 02 03 04 05 06", "01 02 03 04 05 06"}));
    EXPECT_EQ(s.count_label, "注数：2");
    s.mode = line_set_mode::union_of;
    s.start();
    // The three lines of a.txt, its duplicate included, plus the one line that only b.txt has.
    EXPECT_EQ(s.result.size(), 4u);

    // The missing file goes between two good ones, so a.txt comes first in the list. The result
    // and the label must still be those of the run before.
    s.files.insert(s.files.begin() + 1, files("missing.txt"));
    s.start();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"文件" + files("missing.txt") + "不存在！"});
    EXPECT_EQ(s.result.size(), 4u);
    EXPECT_EQ(s.count_label, "注数：4");

    // A folder is no file.
    messages.clear();
    std::filesystem::create_directories(files("folder.txt"));
    s.files = {files("folder.txt")};
    s.start();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"文件" + files("folder.txt") + "不存在！"});
}

TEST_F(line_set_files_test, the_result_becomes_the_bet_list_only_when_every_line_reads) {
    use_ssq();
    zh_model model;
    // Switched on beforehand so that the 0 expected after the transfer proves that the transfer
    // switches it off.
    model.set_show_hit_column(1);
    // Blanks and commas both separate numbers, and what follows the sixth number is ignored, as
    // "extra" shows. The bets go into the one-based combo_list, with the unused bytes of the eight
    // left at 0.
    EXPECT_TRUE(transfer_line_result(model, {"01 02 03 04 05 06", "07,08,09,10,11,33 extra"}));
    ASSERT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{7, 8, 9, 10, 11, 33, 0, 0}));
    EXPECT_EQ(model.controls().l_zhgl_tzresult, "投注结果：共2注");
    EXPECT_EQ(model.cur_page(), 1);
    EXPECT_EQ(model.show_hit_column(), 0);
    EXPECT_EQ(model.results_loaded(), 1);
    EXPECT_TRUE(model.controls().b_contfilter_enabled);
    EXPECT_EQ(sounds, std::vector<std::string>{"sound/chimes.wav"});

    // The bad line is named by its number, and the bets read before it are dropped with the rest.
    EXPECT_FALSE(transfer_line_result(model, {"13 14 15 16 17 18", "01 02 03"}));
    // Six fields are not enough; each must also be a number, and "0x" is not.
    EXPECT_FALSE(transfer_line_result(model, {"01 02 0x 04 05 06"}));
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{"第2行号码组有误，请正确填入", "第1行号码组有误，请正确填入"}));
    // Count and contents are checked together, because a refused transfer must leave the earlier
    // bets themselves in place and not just as many of them.
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[1].bytes, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 0, 0}));

    use_three_digits();
    // In the three-digit game the digits stand without separators: "907" becomes 9, 0, 7.
    EXPECT_TRUE(transfer_line_result(model, {"907", "123 456"}));  // one bet a line: the first
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[2].bytes, (std::array<uint8_t, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
    messages.clear();
    EXPECT_FALSE(transfer_line_result(model, {"555", "666", "7a7"}));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"第3行号码组有误，请正确填入"});
    EXPECT_EQ(combo_count, 2);
    EXPECT_EQ(combo_list[1].bytes, (std::array<uint8_t, 8>{9, 0, 7, 0, 0, 0, 0, 0}));
}

}  // namespace
